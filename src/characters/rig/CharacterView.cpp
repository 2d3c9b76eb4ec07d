#include "characters/rig/CharacterView.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "generated/Contexts.h"
#include "model/config/RestaurantConfig.h"

#include <stdexcept>

namespace brindle
{

SceneObject& CharacterView::VisualObject() const
{
    SceneObject* visual = Visual.Get();
    if (!visual)
        throw std::logic_error("CharacterView has no Visual");
    return *visual;
}

void CharacterView::OnCreated()
{
    auto& engine = Engine();
    _motion.Prepare(engine, *this, VisualObject());
}

void CharacterView::Setup()
{
    GameEntity& e = Entity();
    e.AddEvalPointListener(Weak<IEvalPointListener>(this));
    e.AddPathListener(Weak<IPathListener>(this));
    e.AddPathDistanceListener(Weak<IPathDistanceListener>(this));
    e.AddPathCompleteListener(Weak<IPathCompleteListener>(this));
    e.AddSpeedListener(Weak<ISpeedListener>(this));
    e.AddParentListener(Weak<IParentListener>(this));
    e.AddParentRemovedListener(Weak<IParentRemovedListener>(this));
    GameContext& game = LinkedContexts().game;
    _motion.Bouncy = game.hasRestaurantConfig() && game.restaurantConfig().Value->UseBouncyCharacters;
    VisualObject().SetLocalPosition(Vector3{0.0f});
    auto& engine = Engine();
    _motion.Prepare(engine, *this, VisualObject());
    _motion.Idle();
    if (e.hasSpeed())
        _motion.Speed = e.speed().Value;
}

void CharacterView::Cleanup()
{
    GameEntity& e = Entity();
    if (e.IsEnabled())
    {
        e.RemoveEvalPointListener(*this);
        e.RemovePathListener(*this);
        e.RemovePathDistanceListener(*this);
        e.RemovePathCompleteListener(*this);
        e.RemoveSpeedListener(*this);
        e.RemoveParentListener(*this);
        e.RemoveParentRemovedListener(*this);
    }
    _motion.Stop();
    GameEntityView::Cleanup();
}

void CharacterView::OnEvalPoint(GameEntity& e, const EvalPoint& value)
{
    if (e.isRailRiding())
        return;
    auto& engine = Engine();
    _motion.Follow(Object(), value, e.isPathComplete(), engine.Time().DeltaTime());
}

void CharacterView::OnPathDistance(GameEntity& e, float value)
{
    if (!e.isRailRiding())
        _motion.Walked(value);
}

void CharacterView::OnParent(GameEntity&, const Weak<SceneObject>& value)
{
    SceneObject* parent = value.Get();
    if (!parent)
        return;
    Object().SetParent(parent);
    Object().SetLocalPose(Vector3{0.0f}, NoRotation);
    _motion.StopTurning();
    VisualObject().SetLocalRotation(NoRotation);
}

void CharacterView::OnParentRemoved(GameEntity&)
{
    const Quaternion facing = Object().Rotation();
    Object().SetParent(nullptr);
    Object().SetRotation(NoRotation);
    VisualObject().SetRotation(facing);
}

} // namespace brindle
