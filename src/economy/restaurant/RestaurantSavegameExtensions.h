#pragma once

#include "model/savegame/RestaurantSavegame.h"

#include <optional>
#include <string>

namespace brindle
{

struct BrindlecourtSavegame;
struct Savegame;
class Contexts;
class GameContext;
class ConfigAssets;
class IWorldConfig;

namespace RestaurantSavegameExtensions
{
// The record of the restaurant being played: the event's in an event, else the chain's. Needs the game mode.
RestaurantSavegame& GetCurrentRestaurantSavegame(GameContext& context);
// Whether the current record is the live restaurant's. It is not once the next restaurant has been bought and the
// one being left still runs behind the overlay: then what the live restaurant does must not reach the record.
bool IsLiveRestaurantSavegame(GameContext& context);
// Why a loaded game cannot be played in this world: a restaurant that the world does not have. Nothing when it
// can. The savegame refuses such a file, so that it is kept and the backup is tried.
std::optional<std::string> FindUnknownRestaurant(const IWorldConfig& world, ConfigAssets& assets,
                                                 const BrindlecourtSavegame& savegame);
// The same for a savegame just read, in the world of the contexts' configuration.
std::optional<std::string> FindUnknownRestaurant(Contexts& contexts, const Savegame& savegame);
} // namespace RestaurantSavegameExtensions

} // namespace brindle
