#pragma once

#include "engine/math/Vectors.h"

namespace brindle
{

class GameEntity;

namespace WorkerExtensions
{
// A worker is busy with anything queued or running, while still in its gift box, and while leaving; a resting worker
// is idle. Throws "Entity is not worker" for any other entity.
bool IsBusy(const GameEntity& worker);
// The idle worker of the area for work at the tile: the player's own or an invited character first, or one standing
// on the tile, else the nearest, the earlier in the area's list on a tie. Null when every worker is busy.
GameEntity* TryGetClosestNotBusyWorker(const GameEntity& area, Vector2Int tile);
} // namespace WorkerExtensions

} // namespace brindle
