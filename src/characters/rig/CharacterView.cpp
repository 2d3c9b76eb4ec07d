/*
 * Adds rail riding and parenting to the walking base. While the entity rides a rail, path poses
 * and distances are dropped here, before they reach the motion. The facing normally sits on the
 * visual and not on the view's own object, so attaching clears it and detaching moves the parent's
 * rotation over to it.
 */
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
    // StartWalking prepares the motion again in Setup, which makes no second wobble while this one
    // is active.
    _motion.Prepare(engine, *this, VisualObject());
}

void CharacterView::Setup()
{
    GameEntity& e = Entity();
    GameContext& game = LinkedContexts().game;
    _motion.Bouncy = game.hasRestaurantConfig() && game.restaurantConfig().Value->UseBouncyCharacters;
    StartWalking(&VisualObject());
    e.AddParentListener(Weak<IParentListener>(this));
    e.AddParentRemovedListener(Weak<IParentRemovedListener>(this));
}

void CharacterView::Cleanup()
{
    GameEntity& e = Entity();
    if (e.IsEnabled())
    {
        e.RemoveParentListener(*this);
        e.RemoveParentRemovedListener(*this);
    }
    StopWalking();
    GameEntityView::Cleanup();
}

void CharacterView::OnEvalPoint(GameEntity& e, const EvalPoint& value)
{
    if (!e.isRailRiding())
        WalkingView::OnEvalPoint(e, value);
}

void CharacterView::OnPathDistance(GameEntity& e, float value)
{
    if (!e.isRailRiding())
        WalkingView::OnPathDistance(e, value);
}

void CharacterView::OnParent(GameEntity&, const Weak<SceneObject>& value)
{
    SceneObject* parent = value.Get();
    // With no parent object to attach to, the pose stays as it is.
    if (!parent)
        return;
    Object().SetParent(parent);
    Object().SetLocalPose(Vector3{0.0f}, NoRotation);
    // A turn still running would go on rotating the visual after the reset below.
    _motion.StopTurning();
    VisualObject().SetLocalRotation(NoRotation);
}

void CharacterView::OnParentRemoved(GameEntity&)
{
    // Read before detaching, while it still includes the parent's rotation.
    const Quaternion facing = Object().Rotation();
    Object().SetParent(nullptr);
    Object().SetRotation(NoRotation);
    VisualObject().SetRotation(facing);
}

} // namespace brindle
