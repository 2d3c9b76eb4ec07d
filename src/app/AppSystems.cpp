#include "app/AppSystems.h"

#include "app/GameInitializeFeature.h"
#include "app/Version.h"
#include "app/config/ConfigInitializeSystem.h"
#include "app/frame/AppPauseFeature.h"
#include "app/frame/DestroyFeature.h"
#include "app/frame/DeviceFeature.h"
#include "app/frame/SanityCheckFeature.h"
#include "app/frame/SettingsStoreFeature.h"
#include "app/logging/LoggingSystems.h"
#include "app/threads/ThreadsFeature.h"
#include "economy/restaurant/RestaurantSavegameExtensions.h"
#include "engine/host/Device.h"
#include "framework/audio/AudioFeature.h"
#include "framework/haptics/HapticFeedbackFeature.h"
#include "framework/timers/DateTimerFeature.h"
#include "framework/timers/RemainingSecondsFeature.h"
#include "framework/timers/TimerFeature.h"
#include "generated/AppCleanupSystems.h"
#include "generated/AppEventSystems.h"
#include "generated/AudioCleanupSystems.h"
#include "generated/AudioEventSystems.h"
#include "generated/Contexts.h"
#include "generated/GameCleanupSystems.h"
#include "generated/GameEventSystems.h"
#include "generated/ServiceCleanupSystems.h"
#include "generated/UiCleanupSystems.h"
#include "generated/UiEventSystems.h"
#include "model/Barrier.h"
#include "model/Runtime.h"
#include "savegame/SavegameFeature.h"

namespace brindle
{

// The barriers exist before any feature is built, since features look them up while they are built. A place whose
// feature is not in this build keeps its number and name, so that the feature slots in where it belongs.
AppSystems::AppSystems(Contexts& contexts)
    : Feature("AppSystems"),
      _beforeGame(std::make_shared<Barrier>("BeforeGameBarrier")),
      _afterGame(std::make_shared<Barrier>("AfterGameBarrier")),
      _game(std::make_shared<Barrier>("GameBarrier")),
      _final(std::make_shared<Barrier>("FinalBarrier"))
{
    AppContext& app = contexts.app;
    app.SetBeforeGameBarrier(_beforeGame);
    app.SetAfterGameBarrier(_afterGame);
    app.SetGameBarrier(_game);
    app.SetFinalBarrier(_final);

    Add<GameInitializeFeature>(contexts); //  1
    Add<ThreadsFeature>(contexts);        //  2
    Add<LoggingDequeueSystem>(contexts);  //  3
    //  4 AnalyticsServiceInitializeSystem: starts the analytics and crash-reporting service
    Add<DeviceFeature>(contexts);          //  5
    Add<ConfigInitializeSystem>(contexts); //  6
    // Loads the savegame, writes it when asked and on its schedule; puts the purchase save, the savegame write and
    // the backup write into the Final barrier.
    SavegameEnvironment savegame = MakeSavegameEnvironment(EngineOf(contexts), GameVersion);
    // The configuration, read in the place before, tells which restaurants a savegame may name.
    savegame.Refuse = [&contexts](const Savegame& loaded) {
        return RestaurantSavegameExtensions::FindUnknownRestaurant(contexts, loaded);
    };
    Add<SavegameFeature>(contexts, std::move(savegame)); //  7
    //  8 MainCanvasFeature: the safe area and the main canvas
    //  9 SocialSdkFeature
    Add<DateTimerFeature>(contexts);        // 10
    Add<TimerFeature>(contexts);            // 11
    Add<RemainingSecondsFeature>(contexts); // 12: whole seconds left, for countdown views
    // 13 AdFeature: rewarded, interstitial and banner ads; flags AdFeatureInitialized
    // 14 TrackingFeature
    // 15 InternetConnectionFeature
    // 16 BlockScreenFeature
    // 17 IapFeature: in-app purchases; flags IapFeatureInitialized
    // 18 RateUsFeature
    Add<SettingsStoreFeature>(contexts); // 19
    Add(*_beforeGame);                   // 20
    Add(*_game);                         // 21
    Add(*_afterGame);                    // 22
    // 23 AssetFeature: loading of view assets
    // 24 PushNotificationsFeature
    Add<AudioFeature>(contexts);          // 25
    Add<HapticFeedbackFeature>(contexts); // 26
    Add<AppPauseFeature>(contexts);       // 27
    Add<GameEventSystems>(contexts);      // 28
    Add<GameCleanupSystems>(contexts);    // 29
    Add<UiEventSystems>(contexts);        // 30
    Add<UiCleanupSystems>(contexts);      // 31
    Add<AudioEventSystems>(contexts);     // 32
    Add<AudioCleanupSystems>(contexts);   // 33
    Add<AppEventSystems>(contexts);       // 34
    Add<AppCleanupSystems>(contexts);     // 35
    Add<ServiceCleanupSystems>(contexts); // the Service context's one-frame requests go with the App's
    Add(*_final);                         // 36
    Add<DestroyFeature>(contexts);        // 37
    Add<SanityCheckFeature>(contexts);    // 38
}

AppSystems::~AppSystems() = default;

} // namespace brindle
