#pragma once

namespace brindle
{

class GameContext;
class GameEntity;

// What the economy reads of the live restaurant's stations: entities with StationIdx, Level once bought, ItemType and
// MaxLevel.
namespace StationExtensions
{
// The station whose dish comes last in the restaurant's list, or null when there is none.
GameEntity* HighestStation(GameContext& context);
// Whether the station of this index exists and has a Level of at least level (a bought station has level 0 or more).
bool StationReachedLevel(GameContext& context, int stationIdx, int level);
} // namespace StationExtensions

// Chests the player has earned and not yet opened.
namespace GameContextExtensions
{
// A chest of the live restaurant; locked until the player opens it, unless it opens at once.
GameEntity& CreateChest(GameContext& context, int chestType, bool openImmediately);
} // namespace GameContextExtensions

} // namespace brindle
