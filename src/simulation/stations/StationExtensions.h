#pragma once

#include "engine/math/Vectors.h"
#include "model/StationExtensions.h"

namespace brindle
{

class Contexts;
class GameContext;
class GameEntity;

// What the rest of the game asks of the stations; HighestStation and StationReachedLevel, which the economy asks too,
// are in model/StationExtensions.h.
namespace StationExtensions
{
// A new slot of the station: the machine's tile, facing the tile where its worker stands.
GameEntity& CreateStationSlot(Contexts& contexts, GameEntity& station, Vector2Int position, Vector2Int direction);
// True also when the restaurant has no station.
bool AllStationsUnlocked(GameContext& context);
bool AllStationsMaxed(GameContext& context);
// The highest index of an unlocked station, or 0.
int HighestUnlockedStation(GameContext& context);
// Selects or deselects the station and every slot of it.
void SetSelected(GameEntity& station, bool value);
} // namespace StationExtensions

} // namespace brindle
