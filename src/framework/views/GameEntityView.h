#pragma once

#include "ecs/Retained.h"
#include "engine/scene/Behaviour.h"

namespace brindle
{

class Contexts;
class GameEntity;

// Base of the views that show one Game entity. Linking stores the contexts and the entity and runs Setup; releasing
// (the entity is gone, or the view goes back to its pool) runs Cleanup and forgets both.
class GameEntityView : public Behaviour
{
public:
    void Link(Contexts& contexts, GameEntity& entity);
    void Release();

    bool IsLinked() const { return bool(_entity); }

protected:
    virtual void Setup() {}
    virtual void Cleanup() {}

    // Only while linked; throws otherwise.
    GameEntity& Entity() const { return *_entity; }
    Contexts& ContextsRef() const;

private:
    void OnDestroyed() override;

    Contexts* _contexts = nullptr;
    ecs::Retained<GameEntity> _entity;
};

} // namespace brindle

namespace brindle
{

class SceneObject;

// Links every entity view on the object and below it, parents first.
void LinkViews(SceneObject& object, Contexts& contexts, GameEntity& entity);
// Releases them, as when the entity goes or the object returns to its pool.
void ReleaseViews(SceneObject& object);

} // namespace brindle
