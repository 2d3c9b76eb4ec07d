#include "app/GameSystems.h"

#include "characters/CharacterFeature.h"
#include "economy/balancing/BalancingFeature.h"
#include "economy/currency/CurrencyFeature.h"
#include "economy/level/LevelFeature.h"
#include "economy/restaurant/RestaurantFeature.h"
#include "economy/stats/StatTreeFeature.h"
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
    //  6 OfflineFeature: offline time
    //  7: cash and gems; puts sale, buy and price removal into BeforeGame, affordability and the sale boost into
    //  AfterGame
    Add<CurrencyFeature>(contexts);
    Add<LevelFeature>(contexts); //  8: puts level-up, upgrade and max level into BeforeGame, after the currency's
    //  9 CityFeature
    Add<StatTreeFeature>(contexts); // 10
    // 11 ActiveSkillsFeature
    Add<CharacterFeature>(contexts); // 12: after the stat tree and skills, so that equipment counts in this frame
    // 13 GameCameraFeature
    Add<BalancingFeature>(contexts); // 14: puts the start-cash increase into AfterGame
    // 15 AreaFeature
    // 16 PathFeature
    // 17 TopUiFeature
    // 18 TransportsFeature: before the customers, whose clean-up reads who boarded
    // 19 AdTicketsFeature
    // 20 AdBoostFeature
    // 21 RestaurantUpgradesFeature
    Add<StatsCalculateFeature>(contexts); // 22
    // 23 RestaurantBuyFeature
    // 24 GameAudioFeature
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
    // 37 IdleCashFeature
    // 38 ShopFeature
    // 39 EventBadgeFeature
    // 40 RewardFeature
    // 41 GameRateUsFeature
    // 42 GameUiFeature: the popup stack; puts the open index into AfterGame
    // 43 ProgressTrackingFeature
}

} // namespace brindle
