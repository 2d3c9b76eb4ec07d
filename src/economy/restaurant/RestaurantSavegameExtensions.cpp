/*
 * Picks the record that play is saved to by the game mode, and checks the restaurant ids of a
 * loaded savegame against the world. The check treats ids as indexes: it returns a text for the
 * first one out of range, and nothing when they fit. The overload taking contexts finds the world
 * and the assets, then hands over to the other.
 */
#include "economy/restaurant/RestaurantSavegameExtensions.h"

#include "generated/Contexts.h"
#include "model/GameModeContextExtensions.h"
#include "model/RestaurantExtensions.h"
#include "model/config/CityConfig.h"
#include "model/config/ConfigAssets.h"
#include "model/config/IWorldConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"

#include <fmt/format.h>

#include <stdexcept>

namespace brindle
{

// The reference points into the savegame. Entering another restaurant of the chain puts a new
// record there, so fetch it anew rather than keep it.
RestaurantSavegame& RestaurantSavegameExtensions::GetCurrentRestaurantSavegame(GameContext& context)
{
    BrindlecourtSavegame& savegame = *context.gameSavegame().Value;
    if (!context.hasGameMode())
        throw std::runtime_error("No game mode is set");
    if (GameModeContextExtensions::IsGameMode(context, GameMode::Event))
    {
        if (!savegame.EventSavegame || !savegame.EventSavegame->RestaurantSavegame)
            throw std::runtime_error("No event savegame");
        return *savegame.EventSavegame->RestaurantSavegame;
    }
    return *savegame.RestaurantSavegame;
}

bool RestaurantSavegameExtensions::IsLiveRestaurantSavegame(GameContext& context)
{
    // The id is tested first: with no live restaurant the answer is false, without asking for the
    // record, which throws when no game mode is set.
    return context.hasRestaurantId() &&
           GetCurrentRestaurantSavegame(context).RestaurantId == context.restaurantId().Value;
}

std::optional<std::string> RestaurantSavegameExtensions::FindUnknownRestaurant(const IWorldConfig& world,
                                                                               ConfigAssets& assets,
                                                                               const BrindlecourtSavegame& savegame)
{
    if (!savegame.RestaurantSavegame)
        return "The savegame has no restaurant";
    const int id = savegame.RestaurantSavegame->RestaurantId;
    const int city = IdHelper::GetCityIdx(id);
    // Negative ids and cities past the end must be turned away before the city list is indexed.
    // With three cities, city index 3 stops at the second test.
    if (id < 0 || city >= int(world.Cities().size()) ||
        IdHelper::GetRestaurantIdx(id) >= int(assets.Get(world.Cities()[std::size_t(city)]).Restaurants.size()))
        return fmt::format("The world has no restaurant {}", id);
    if (savegame.EventSavegame && savegame.EventSavegame->RestaurantSavegame)
    {
        const int type = savegame.EventSavegame->RestaurantSavegame->RestaurantId;
        // An event restaurant's id is a plain index into the events: with two events, 0 and 1 pass
        // and 2 is refused.
        if (type < 0 || type >= int(world.Events().size()))
            return fmt::format("The world has no event restaurant {}", type);
    }
    return std::nullopt;
}

std::optional<std::string> RestaurantSavegameExtensions::FindUnknownRestaurant(Contexts& contexts,
                                                                               const Savegame& savegame)
{
    // A file without the game's record has been refused already.
    const auto game =
        savegame.Data ? std::dynamic_pointer_cast<BrindlecourtSavegame>(savegame.Data->GameSavegame) : nullptr;
    if (!game)
        return std::nullopt;
    return FindUnknownRestaurant(*contexts.game.worldConfig().Value, ConfigAssets::Of(contexts), *game);
}

} // namespace brindle
