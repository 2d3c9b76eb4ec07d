#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Sound effects and music from Audio entities: keeps the two mute switches in the settings, plays one-shot requests
// (an entity with AudioClip and perhaps Volume) on one shared source, and turns play lists into music sources that
// play their clips one after another.
class AudioFeature final : public ecs::Feature
{
public:
    explicit AudioFeature(Contexts& contexts);
};

} // namespace brindle
