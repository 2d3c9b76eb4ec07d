#pragma once

#include "ecs/Retained.h"
#include "engine/scene/SceneObject.h"

#include <memory>

namespace brindle
{

// The link from a scene object to the entity its views show: it holds the entity retained, so that the entity is not
// recycled under a view that is still bound to it.
template <class E>
class EntityLink final : public IEntityLink
{
public:
    explicit EntityLink(E& entity) : Entity(entity) {}

    ecs::Retained<E> Entity;
};

// Links the object to the entity; an object that is linked already throws.
template <class E>
void LinkEntity(SceneObject& object, E& entity)
{
    object.Link(std::make_unique<EntityLink<E>>(entity));
}

// The entity an object is linked to, or null; a destroyed entity is still given while the link holds it.
template <class E>
E* LinkedEntity(const SceneObject& object)
{
    const auto* link = dynamic_cast<const EntityLink<E>*>(object.EntityLink());
    return link ? link->Entity.Get() : nullptr;
}

} // namespace brindle
