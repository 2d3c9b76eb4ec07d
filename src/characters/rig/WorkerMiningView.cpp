/*
 * Turns a worker's cooking state into the animator's mining flag and speed. The listeners report
 * later changes, while Setup itself applies cooking that is already under way. Cleanup goes
 * through OnCookingRemoved, so the animator is left at normal speed and not mining.
 */
#include "characters/rig/WorkerMiningView.h"

#include "characters/rig/CharacterAnimator.h"
#include "economy/stats/StatTreeExtensions.h"
#include "generated/Contexts.h"
#include "model/GameModeContextExtensions.h"

#include <algorithm>

namespace brindle
{

float WorkerMiningView::SwingSpeed(double workerMultiplier, double stationMultiplier)
{
    // Maps the product of both from 1 to 10 linearly onto 1 to 3 and clamps outside that: 2 * 2.75
    // = 5.5 gives 1 + 2 * 0.5 = 2, and a product below 1 still gives 1.
    return float(1.0 + 2.0 * std::clamp((workerMultiplier * stationMultiplier - 1.0) / 9.0, 0.0, 1.0));
}

void WorkerMiningView::Setup()
{
    GameEntity& worker = Entity();
    worker.AddCookingListener(Weak<ICookingListener>(this));
    worker.AddCookingRemovedListener(Weak<ICookingRemovedListener>(this));
    if (worker.isCooking())
        OnCooking(worker);
}

void WorkerMiningView::OnCooking(GameEntity& worker)
{
    CharacterAnimator* animator = Animator.Get();
    GameContext& game = LinkedContexts().game;
    // Both the worker index and the assigned item are read below, so a worker lacking either keeps
    // its animator as it was.
    if (!animator || !GameModeContextExtensions::IsEventType(game, EventTypes::Mine) || !worker.hasWorkerIdx() ||
        !worker.hasAssignedItem())
        return;
    const GameEntity* item = worker.assignedItem().Value.Entity();
    const double workerSpeed = StatTreeExtensions::GetTotalMultiplier(game, StatType::WorkerCookingSpeedMultiplier,
                                                                      StatLayerType::Worker, worker.workerIdx().Value);
    // With no item, or one without a type, the station counts as 1 and the worker's multiplier
    // alone sets the speed.
    const double stationSpeed =
        item && item->hasItemType()
            ? StatTreeExtensions::GetTotalMultiplier(game, StatType::StationCookingSpeedMultiplier,
                                                     StatLayerType::Station, item->itemType().Value)
            : 1.0;
    animator->Speed = SwingSpeed(workerSpeed, stationSpeed);
    animator->SetBool("IsMining", true);
}

void WorkerMiningView::OnCookingRemoved(GameEntity&)
{
    if (CharacterAnimator* animator = Animator.Get())
    {
        animator->Speed = 1.0f;
        animator->SetBool("IsMining", false);
    }
}

void WorkerMiningView::Cleanup()
{
    GameEntity& worker = Entity();
    if (worker.IsEnabled())
    {
        worker.RemoveCookingListener(*this);
        worker.RemoveCookingRemovedListener(*this);
    }
    // Needs no enabled entity: it ignores its argument and touches only the animator.
    OnCookingRemoved(worker);
    GameEntityView::Cleanup();
}

} // namespace brindle
