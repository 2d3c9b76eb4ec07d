#pragma once

#include "characters/rig/WalkingView.h"
#include "generated/GameListeners.h"

namespace brindle
{

// Places a character where its path has taken it, turns it the way it walks, bobs it with every step and lets it
// wobble gently while it stands. A character riding a rail cart is left to the cart.
class CharacterView final : public WalkingView, public IParentListener, public IParentRemovedListener
{
public:
    // The child that carries the rig: scaled, turned and lifted.
    Weak<SceneObject> Visual;

private:
    void OnCreated() override;
    void Setup() override;
    void Cleanup() override;

    void OnEvalPoint(GameEntity& e, const EvalPoint& value) override;
    void OnPathDistance(GameEntity& e, float value) override;
    void OnParent(GameEntity& e, const Weak<SceneObject>& value) override;
    void OnParentRemoved(GameEntity& e) override;

    SceneObject& VisualObject() const;
};

} // namespace brindle
