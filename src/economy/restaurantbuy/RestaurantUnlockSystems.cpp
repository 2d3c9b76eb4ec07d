/*
 * Turns a RestaurantUnlock into the id of the restaurant to enter, then reports that id. The first
 * system reads the current save record and writes EnterRestaurant; the tracking system reacts to
 * the same trigger and reads the value back, so it has to run second.
 */
#include "economy/restaurantbuy/RestaurantUnlockSystems.h"

#include "economy/restaurant/CityConfigExtensions.h"
#include "economy/restaurant/RestaurantSavegameExtensions.h"
#include "generated/Contexts.h"
#include "model/GameConsole.h"
#include "model/RestaurantExtensions.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "services/tracking/TrackingService.h"

namespace brindle
{

int RestaurantUnlockExtensions::NextRestaurantId(GameContext& context, int restaurantId)
{
    const bool last = CityConfigExtensions::IsLastRestaurant(context, restaurantId);
    GameConsole::Log(std::string("Is Last:") + (last ? "True" : "False"));
    // The last restaurant of city index 2 leads to 2 * BaseCityId + BaseCityId, the base of index
    // 3; any other id just goes up by one.
    return last ? IdHelper::GetCityIdx(restaurantId) * IdHelper::BaseCityId + IdHelper::BaseCityId : restaurantId + 1;
}

RestaurantUnlockSystem::RestaurantUnlockSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game, GameMatcher::RestaurantUnlock().Added()), _game(contexts.game)
{}

bool RestaurantUnlockSystem::Filter(const GameEntity& e) const
{
    return e.isRestaurantUnlock();
}

// The entities are ignored: several unlocks in one pass still set a single id, worked out from the
// save record.
void RestaurantUnlockSystem::Execute(std::span<GameEntity* const>)
{
    const RestaurantSavegame& record = RestaurantSavegameExtensions::GetCurrentRestaurantSavegame(_game);
    // A bought restaurant's record is made at the purchase, so that a game that ends before this moment keeps either
    // the money or the restaurant: that record is not entered yet and names the restaurant to enter.
    const int id = record.EnteredRestaurant ? RestaurantUnlockExtensions::NextRestaurantId(_game, record.RestaurantId)
                                            : record.RestaurantId;
    _game.SetEnterRestaurant(id);
}

RestaurantUnlockTrackingSystem::RestaurantUnlockTrackingSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game, GameMatcher::RestaurantUnlock().Added()), _contexts(contexts)
{}

bool RestaurantUnlockTrackingSystem::Filter(const GameEntity&) const
{
    // Without an EnterRestaurant value or a tracking service nothing passes, so Execute can read
    // both unchecked.
    return _contexts.game.hasEnterRestaurant() && _contexts.service.hasTrackingService();
}

void RestaurantUnlockTrackingSystem::Execute(std::span<GameEntity* const>)
{
    TrackingExtensions::Tracking(_contexts.service).TrackRestaurantUnlocked(_contexts.game.enterRestaurant().Value);
}

} // namespace brindle
