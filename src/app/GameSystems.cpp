#include "app/GameSystems.h"

#include "app/RestaurantScreen.h"
#include "app/Version.h"
#include "characters/CharacterFeature.h"
#include "characters/chests/ChestExtensions.h"
#include "economy/ads/AdBoostFeature.h"
#include "economy/ads/AdTicketsFeature.h"
#include "economy/balancing/BalancingFeature.h"
#include "economy/currency/CurrencyFeature.h"
#include "economy/idle/IdleCashFeature.h"
#include "economy/idle/OfflineFeature.h"
#include "economy/level/LevelFeature.h"
#include "economy/progress/ProgressTrackingFeature.h"
#include "economy/restaurant/RestaurantFeature.h"
#include "economy/restaurant/RestaurantSavegameExtensions.h"
#include "economy/restaurantbuy/RestaurantBuyFeature.h"
#include "economy/skills/ActiveSkillsFeature.h"
#include "economy/stats/StatTreeFeature.h"
#include "economy/upgrades/RestaurantUpgradesFeature.h"
#include "framework/audio/GameAudioFeature.h"
#include "framework/camera/CameraFeature.h"
#include "framework/popups/GameUiFeature.h"
#include "framework/rateus/RateUsFeature.h"
#include "framework/topbar/TopUiFeature.h"
#include "generated/Contexts.h"
#include "liveops/city/CityFeature.h"
#include "liveops/eventbadges/EventBadgeFeature.h"
#include "liveops/events/EventFeature.h"
#include "liveops/gamemode/GameModeFeature.h"
#include "liveops/gift/RewardedGiftFeature.h"
#include "liveops/rewards/RewardFeature.h"
#include "liveops/shop/ShopFeature.h"
#include "model/StationExtensions.h"
#include "model/time/DateTimeProvider.h"
#include "simulation/customers/CustomerFeature.h"
#include "simulation/customers/CustomerSlotFeature.h"
#include "simulation/input/InputFeature.h"
#include "simulation/orders/OrderFeature.h"
#include "simulation/stations/StationFeature.h"
#include "simulation/tasks/TaskFeature.h"
#include "simulation/tips/TipsFeature.h"
#include "simulation/transports/TransportsFeature.h"
#include "simulation/workers/WorkerFeature.h"
#include "world/areas/AreaFeature.h"
#include "world/path/PathFeature.h"
#include "world/walkable/WalkableTilesFeature.h"

namespace brindle
{

// Each feature has its fixed place; a place whose feature is not in this build keeps its number and name, so that
// the feature slots in where it belongs.
GameSystems::GameSystems(Contexts& contexts) : Feature("GameSystems")
{
    Add<InputFeature>(contexts);                    //  1: touch input and clickables
    Add<CameraFeature>(contexts, RestaurantRoom()); //  2: the camera rig and its framing of the camera bounds
    Add<EventFeature>(contexts);                    //  3: weekly events; puts the fly-overlay set-up into AfterGame
    Add<GameModeFeature>(contexts);                 //  4: game mode save and load, after the events it reads
    //  5: restaurant unlock, enter, exit, clean-up; puts clean-up and decorations into AfterGame
    Add<RestaurantFeature>(contexts, DateTimeProvider::UtcNow);
    Add<OfflineFeature>(contexts); //  6: offline time
    //  7: cash and gems; puts sale, buy and price removal into BeforeGame, affordability and the sale boost into
    //  AfterGame
    Add<CurrencyFeature>(contexts);
    Add<LevelFeature>(contexts); //  8: puts level-up, upgrade and max level into BeforeGame, after the currency's
    Add<CityFeature>(contexts, DateTimeProvider::UtcNow); //  9: flying on to the next city
    Add<StatTreeFeature>(contexts);                       // 10
    Add<ActiveSkillsFeature>(contexts);                   // 11
    Add<CharacterFeature>(contexts); // 12: after the stat tree and skills, so that equipment counts in this frame
    Add<GameCameraFeature>(contexts, RestaurantRoom()); // 13: scrolling the restaurant
    Add<BalancingFeature>(contexts);                    // 14: puts the start-cash increase into AfterGame
    // 15: the areas' workers, locks, sub-areas and rails, kept in the restaurant's record
    Add<AreaFeature>(contexts, [&game = contexts.game]() -> RestaurantSavegame& {
        return RestaurantSavegameExtensions::GetCurrentRestaurantSavegame(game);
    });
    Add<PathFeature>(contexts);  // 16: everything that moves, before whoever reacts to an arrival
    Add<TopUiFeature>(contexts); // 17: the top bar over each restaurant entered
    // 18: before the customers, whose clean-up reads who boarded
    Add<TransportsFeature>(contexts);
    Add<AdTicketsFeature>(contexts);                               // 19
    Add<AdBoostFeature>(contexts);                                 // 20
    Add<RestaurantUpgradesFeature>(contexts);                      // 21
    Add<StatsCalculateFeature>(contexts);                          // 22
    Add<RestaurantBuyFeature>(contexts, DateTimeProvider::UtcNow); // 23
    Add<GameAudioFeature>(contexts);                               // 24: the restaurant's music
    Add<GiftBoxFeature>(contexts);        // 25: a tapped gift opens before the stations see the tap
    Add<StationFeature>(contexts);        // 26
    Add<StationUpgradeFeature>(contexts); // 27
    Add<WalkableTilesFeature>(contexts);  // 28
    Add<CustomerSlotFeature>(contexts);   // 29
    Add<TaskFeature>(contexts);           // 30
    Add<OrderFeature>(contexts);          // 31
    Add<TipsFeature>(contexts);           // 32
    Add<WorkerFeature>(contexts);         // 33
    Add<CustomerFeature>(contexts);       // 34
    Add<ItemFeature>(contexts);           // 35
    Add<RewardedGiftFeature>(contexts);   // 36: the visitor with a gift for an ad, after the ad tickets it asks
    Add<IdleCashFeature>(contexts);       // 37
    Add<ShopFeature>(contexts);           // 38: before the rewards, which grant what it sells in the same frame
    Add<EventBadgeFeature>(contexts);     // 39
    // 40: after the shop and the badges, so that a purchase's result, its claims and the grants share a frame
    Add<RewardFeature>(contexts, [](GameContext& game, int chestType) -> GameEntity& {
        return GameContextExtensions::CreateChest(game, chestType, false);
    });
    Add<GameRateUsFeature>(contexts); // 41: asks for a rating at fixed moments, records that the player rated
    Add<GameUiFeature>(contexts);     // 42: the popup stack; puts the open index into AfterGame
    Add<ProgressTrackingFeature>(contexts, GameVersion); // 43
}

} // namespace brindle
