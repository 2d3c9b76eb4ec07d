#pragma once

#include "framework/views/EntityView.h"
#include "generated/GameListeners.h"

namespace brindle
{

class CharacterAnimator;

// In the Mine event's restaurant a worker swings its pickaxe while it works at a slot, the faster the quicker its
// cooking speed and its station's make it.
class WorkerMiningView final : public GameEntityView, public ICookingListener, public ICookingRemovedListener
{
public:
    Weak<CharacterAnimator> Animator;

    // The swing's speed for these two cooking-speed multipliers: 1 at no bonus, up to 3 at ten times the speed.
    static float SwingSpeed(double workerMultiplier, double stationMultiplier);

    void OnCooking(GameEntity& entity) override;
    void OnCookingRemoved(GameEntity& entity) override;

protected:
    void Setup() override;
    void Cleanup() override;
};

} // namespace brindle
