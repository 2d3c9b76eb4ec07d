#pragma once

#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"

#include <vector>

namespace brindle
{

class ParticleSystem;
class SceneObject;

// A car in the drive-through: it follows its path, puffs while it drives, and lends the car entity the anchors over
// its roof where its order bubbles hang.
class CarView final : public EntityViewOld, public IEvalPointListener, public IPathCompleteListener
{
public:
    // At least one per order a car can make.
    std::vector<Weak<SceneObject>> OrderParents;
    Weak<SceneObject> Visual;
    Weak<ParticleSystem> Exhaust;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnEvalPoint(GameEntity& entity, const EvalPoint& pose) override;
    void OnPathComplete(GameEntity& entity) override;
    void OnPoolEnter() override;
    void OnPoolExit() override;
};

// The car's body: successive cars take the car models in turn.
class CarVisual final : public EntityChildView
{
public:
    Weak<SceneObject> CarMeshHolder;

    void Setup(Contexts& contexts, GameEntity& entity) override;

private:
    Weak<SceneObject> _placed;
    int _shown = -1;
};

void BuildCarView(SceneObject& root);

} // namespace brindle
