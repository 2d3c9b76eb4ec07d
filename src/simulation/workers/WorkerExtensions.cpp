/*
 * Decides which worker may take a new task. One query tells busy workers from idle ones, and the
 * other uses it to pick a candidate from an area's worker list.
 */
#include "simulation/workers/WorkerExtensions.h"

#include "generated/GameEntity.h"

#include <stdexcept>

namespace brindle
{

bool WorkerExtensions::IsBusy(const GameEntity& worker)
{
    if (!worker.isWorker())
        throw std::runtime_error("Entity is not worker");
    return worker.hasTaskQueue() || worker.hasAssignedTask() || worker.isGift() || worker.isDestroyAfterTaskFinish();
}

GameEntity* WorkerExtensions::TryGetClosestNotBusyWorker(const GameEntity& area, Vector2Int tile)
{
    if (!area.hasWorkers())
        return nullptr;
    GameEntity* best = nullptr;
    int bestDistance = 0;
    for (const GameEntityRef& ref : area.workers().Value)
    {
        GameEntity* worker = ref.Entity();
        if (!worker || worker->isDestroyed() || IsBusy(*worker))
            continue;
        // A worker without a grid position counts as being on the tile, so the next check returns
        // it.
        const Vector2Int at = worker->hasGridPosition() ? worker->gridPosition().Value : tile;
        // The first match in list order ends the search, so list order decides between several
        // such workers.
        if (worker->isPlayerCharacter() || worker->hasInvitedCharacterTag() || at == tile)
            return worker;
        const Vector2Int d = at - tile;
        const int distance = d.x * d.x + d.y * d.y;
        if (!best || distance < bestDistance)
        {
            best = worker;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace brindle
