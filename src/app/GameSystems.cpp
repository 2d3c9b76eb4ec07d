#include "app/GameSystems.h"

#include "app/Version.h"
#include "economy/ads/AdBoostFeature.h"
#include "economy/ads/AdTicketsFeature.h"
#include "economy/balancing/BalancingFeature.h"
#include "economy/currency/CurrencyFeature.h"
#include "economy/idle/IdleCashFeature.h"
#include "economy/idle/OfflineFeature.h"
#include "economy/level/LevelFeature.h"
#include "economy/progress/ProgressTrackingFeature.h"
#include "economy/restaurant/RestaurantFeature.h"
#include "economy/restaurantbuy/RestaurantBuyFeature.h"
#include "economy/skills/ActiveSkillsFeature.h"
#include "economy/stats/StatTreeFeature.h"
#include "economy/upgrades/RestaurantUpgradesFeature.h"
#include "framework/audio/GameAudioFeature.h"
#include "framework/rateus/RateUsFeature.h"
#include "generated/Contexts.h"
#include "liveops/gamemode/GameModeFeature.h"
#include "model/time/DateTimeProvider.h"

namespace brindle
{

// Each feature has its fixed place; a place whose feature is not in this build keeps its number and name, so that
// the feature slots in where it belongs.
GameSystems::GameSystems(Contexts& contexts) : Feature("GameSystems")
{
    //  1 InputFeature: touch input and clickables
    //  2 CameraFeature: camera bounds
    //  3 EventFeature: weekly events; puts the fly-overlay set-up into AfterGame
    Add<GameModeFeature>(contexts); //  4: game mode save and load, after the events it reads
    //  5: restaurant unlock, enter, exit, clean-up; puts clean-up and decorations into AfterGame
    Add<RestaurantFeature>(contexts, DateTimeProvider::UtcNow);
    Add<OfflineFeature>(contexts); //  6: offline time
    //  7: cash and gems; puts sale, buy and price removal into BeforeGame, affordability and the sale boost into
    //  AfterGame
    Add<CurrencyFeature>(contexts);
    Add<LevelFeature>(contexts); //  8: puts level-up, upgrade and max level into BeforeGame, after the currency's
    //  9 CityFeature
    Add<StatTreeFeature>(contexts);     // 10
    Add<ActiveSkillsFeature>(contexts); // 11
    // 12 CharacterFeature
    // 13 GameCameraFeature
    Add<BalancingFeature>(contexts); // 14: puts the start-cash increase into AfterGame
    // 15 AreaFeature
    // 16 PathFeature
    // 17 TopUiFeature
    // 18 TransportsFeature: before the customers, whose clean-up reads who boarded
    Add<AdTicketsFeature>(contexts);                               // 19
    Add<AdBoostFeature>(contexts);                                 // 20
    Add<RestaurantUpgradesFeature>(contexts);                      // 21
    Add<StatsCalculateFeature>(contexts);                          // 22
    Add<RestaurantBuyFeature>(contexts, DateTimeProvider::UtcNow); // 23
    Add<GameAudioFeature>(contexts);                               // 24: the restaurant's music
    // 25 GiftBoxFeature
    // 26 StationFeature
    // 27 StationUpgradeFeature
    // 28 WalkableTilesFeature
    // 29 CustomerSlotFeature
    // 30 TaskFeature
    // 31 OrderFeature
    // 32 TipsFeature
    // 33 WorkerFeature
    // 34 CustomerFeature
    // 35 ItemFeature
    // 36 RewardedGiftFeature
    Add<IdleCashFeature>(contexts); // 37
    // 38 ShopFeature
    // 39 EventBadgeFeature
    // 40 RewardFeature
    Add<GameRateUsFeature>(contexts); // 41: asks for a rating at fixed moments, records that the player rated
    // 42 GameUiFeature: the popup stack; puts the open index into AfterGame
    Add<ProgressTrackingFeature>(contexts, GameVersion); // 43
}

} // namespace brindle
