#include "app/GameSystems.h"

#include "generated/Contexts.h"

namespace brindle
{

// Each feature has its fixed place; a place whose feature is not in this build keeps its number and name, so that
// the feature slots in where it belongs.
GameSystems::GameSystems(Contexts&) : Feature("GameSystems")
{
    //  1 InputFeature: touch input and clickables
    //  2 CameraFeature: camera bounds
    //  3 EventFeature: weekly events; puts the fly-overlay set-up into AfterGame
    //  4 GameModeFeature: game mode save and load, after the events it reads
    //  5 RestaurantFeature: restaurant unlock, enter, exit, clean-up; puts clean-up and decorations into AfterGame
    //  6 OfflineFeature: offline time
    //  7 CurrencyFeature: cash and gems; puts sale, buy and price removal into BeforeGame, affordability and
    //    the sale boost into AfterGame
    //  8 LevelFeature: puts level-up, upgrade and max level into BeforeGame, after the currency's
    //  9 CityFeature
    // 10 StatTreeFeature
    // 11 ActiveSkillsFeature
    // 12 CharacterFeature
    // 13 GameCameraFeature
    // 14 BalancingFeature: puts the start-cash increase into AfterGame
    // 15 AreaFeature
    // 16 PathFeature
    // 17 TopUiFeature
    // 18 TransportsFeature: before the customers, whose clean-up reads who boarded
    // 19 AdTicketsFeature
    // 20 AdBoostFeature
    // 21 RestaurantUpgradesFeature
    // 22 StatsCalculateFeature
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
