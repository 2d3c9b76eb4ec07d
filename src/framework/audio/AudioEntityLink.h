#pragma once

#include "ecs/Retained.h"
#include "engine/scene/SceneObject.h"
#include "generated/AudioEntity.h"

namespace brindle
{

// What ties a sound source's scene object to its Audio entity: the entity stays allocated while linked.
class AudioEntityLink final : public IEntityLink
{
public:
    explicit AudioEntityLink(AudioEntity& entity) : Entity(entity) {}

    ecs::Retained<AudioEntity> Entity;
};

} // namespace brindle
