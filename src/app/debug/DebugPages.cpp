/*
 * Builds the pages of the debug panel and the start-up steps around them. Page constructors
 * register named actions and values whose lambdas act on the engine, the contexts or the debug
 * services when they are called. In development builds CheatInitSystem hands the panel a factory
 * for each page. The clock offset reaches DateTimeProvider from the time page, which applies it on
 * every edit, and from CheatTimeInitSystem; StoredOffset is their common way to read it back from
 * SettingsStore.
 */
#include "app/debug/DebugPages.h"

#include "app/Version.h"
#include "characters/debug/CharacterCheatContainer.h"
#include "economy/currency/CurrencyCheatContainer.h"
#include "economy/progress/ProgressTrackingFeature.h"
#include "economy/stats/StatTypeDebugView.h"
#include "engine/Engine.h"
#include "engine/host/Device.h"
#include "engine/input/Input.h"
#include "engine/io/Clipboard.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "framework/debug/DebugOptions.h"
#include "framework/debug/DebugPanel.h"
#include "framework/ui/DeviceInfo.h"
#include "generated/Contexts.h"
#include "liveops/events/EventCheatContainer.h"
#include "liveops/shop/ShopCheatContainer.h"
#include "model/Runtime.h"
#include "model/time/DateTimeProvider.h"
#include "platform/ads/AdMediation.h"
#include "platform/analytics/Installations.h"
#include "savegame/SavegameEnvironment.h"
#include "savegame/SavegameFactory.h"
#include "savegame/services/SavegameServicesFactory.h"
#include "services/ads/MediationAdWrapper.h"
#include "services/iap/IapService.h"
#include "services/internet/InternetConnectionFeature.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace brindle
{
namespace
{

// Each unit is built on the one before in 64 bits, so a day is 86400 times TicksPerSecond and
// every conversion below rests on that one constant.
constexpr std::int64_t TicksPerMinute = 60 * TimeSpan::TicksPerSecond;
constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
// The longest span the platform's spans hold, in days.
constexpr std::int64_t MaxSpanDays = std::numeric_limits<std::int64_t>::max() / TicksPerDay;

Engine& EngineFor(Contexts& contexts)
{
    return EngineOf(contexts);
}

} // namespace

// Reads the key that SaveToSettingsStore writes. The fallback of 0 means that a deleted key and a
// stored zero look the same to the callers.
TimeSpan DebugPages::StoredOffset(Contexts& contexts)
{
    const float stored = EngineOf(contexts).Get<SettingsStore>().GetFloat(TimeCheatContainer::SettingsKey, 0.0f);
    return TimeSpan{std::int64_t(stored)};
}

// Splits the magnitude into units and puts the sign in front once, so no single part carries a
// minus. A span of 90061 seconds gives 1 day, 1 hour, 1 minute and 1 second and reads
// "1.01:01:01"; its negative reads "-1.01:01:01".
std::string DebugPages::SpanText(TimeSpan span)
{
    const bool negative = span.Ticks < 0;
    // The magnitude, in unsigned ticks so that the shortest span has one too.
    const std::uint64_t ticks = negative ? std::uint64_t(0) - std::uint64_t(span.Ticks) : std::uint64_t(span.Ticks);
    const std::uint64_t days = ticks / TicksPerDay;
    const std::uint64_t fraction = ticks % TimeSpan::TicksPerSecond;
    std::string text = negative ? "-" : "";
    if (days > 0)
        text += fmt::format("{}.", days);
    // Each unit is the whole count of that unit less what the next larger one has taken: 25 hours
    // print as 01 here, with the other 24 in the day part above.
    text += fmt::format("{:02}:{:02}:{:02}", (ticks / TicksPerHour) % 24, (ticks / TicksPerMinute) % 60,
                        (ticks / TimeSpan::TicksPerSecond) % 60);
    // The fraction is padded to seven digits, so 5 leftover ticks read ".0000005"; a span of whole
    // seconds gets no fraction at all.
    if (fraction != 0)
        text += fmt::format(".{:07}", fraction);
    return text;
}

// Registers the page's entries. The lambdas hold this, so the page must outlive its entries. They
// write this->contexts() because the constructor's parameter of the same name hides the accessor.
AppCheatContainer::AppCheatContainer(Contexts& contexts) : AbstractCheatContainer(contexts)
{
    Action("ReloadGame", 10, [this] { Reload(); });
    Action("ClearSettingsStore", 20, [this] {
        auto& settings = EngineFor(this->contexts()).Get<SettingsStore>();
        settings.DeleteAll();
        settings.Save();
    });
    // Drops only the consent key, so the other settings stay, unlike ClearSettingsStore above.
    Action("ResetGDPR", 21, [this] {
        auto& settings = EngineFor(this->contexts()).Get<SettingsStore>();
        settings.DeleteKey("GDPRConsent");
        settings.Save();
    });
    Action("PrintVersion", 30,
           [this] { EngineFor(this->contexts()).Console().Log(std::string("Version ") + GameVersion); });
    Action("CopyDeviceData", 40, [this] {
        if (auto* clipboard = EngineFor(this->contexts()).Find<IClipboard>())
            clipboard->SetText(DeviceData());
    });
    Action("CopyInstallationsId", 45, [this] { CopyInstallationsId(); });
    Number(
        "TimeScale", 100, [this] { return TimeScale(); }, [this](float value) { SetTimeScale(value); }, 0.01f, 10.0f,
        0.2f);
    // The three presets go through SetTimeScale like the number above, so the page shows 0.1, 1 or
    // 5 afterwards.
    Action("SlowTimeScale", 102, [this] { SetTimeScale(0.1f); });
    Action("NormalTimeScale", 103, [this] { SetTimeScale(1.0f); });
    Action("FastTimeScale", 104, [this] { SetTimeScale(5.0f); });
    Integer(
        "TargetFrameRate", 150, [this] { return TargetFrameRate(); }, [this](int value) { SetTargetFrameRate(value); },
        -1.0f, 240.0f);
    // Reads the Device itself rather than _frameRate, so it shows the values in force even when
    // the page has set nothing. Without a Device both lines print 0.
    Action("PrintTargetFrameRate", 151, [this] {
        Engine& engine = EngineFor(this->contexts());
        const Device* device = engine.Find<Device>();
        engine.Console().Log(fmt::format("Device.TargetFrameRate: {}", device ? device->TargetFrameRate : 0));
        engine.Console().Log(fmt::format("Device.VSyncCount: {}", device ? device->VSyncCount : 0));
    });
}

// The token arrives through a callback, possibly after this method has returned. The lambda
// therefore captures the engine and not the page: the page may be gone by then, but the engine
// must still exist. Without an installations service nothing happens.
void AppCheatContainer::CopyInstallationsId()
{
    Engine& engine = EngineFor(contexts());
    auto* installations = engine.Find<IInstallations>();
    if (!installations)
        return;
    // The token goes to the clipboard only, never to the log.
    installations->GetToken(true, [&engine](TaskStatus status, const std::string& token) {
        // A request that failed or was cancelled leaves the clipboard as it was.
        if (status != TaskStatus::RanToCompletion)
            return;
        if (auto* clipboard = engine.Find<IClipboard>())
            clipboard->SetText(token);
    });
}

// Remembers the value for the page, then sets it on the engine's time. TimeScale() returns this
// copy, so a scale changed elsewhere, as by SlomoSystem, does not show here.
void AppCheatContainer::SetTimeScale(float value)
{
    _timeScale = value;
    EngineFor(contexts()).Time().SetTimeScale(value);
    OnPropertyChanged("TimeScale");
}

// The value is remembered and announced even when there is no Device. With one, VSyncCount is set
// to 0 along with the rate and is not put back later.
void AppCheatContainer::SetTargetFrameRate(int value)
{
    _frameRate = value;
    if (Device* device = EngineFor(contexts()).Find<Device>())
    {
        device->TargetFrameRate = value;
        device->VSyncCount = 0;
    }
    OnPropertyChanged("TargetFrameRate");
}

std::string AppCheatContainer::DeviceData() const
{
    std::string text;
    for (const auto& [label, value] : DeviceInfo::Entries(EngineFor(contexts())))
        text += label + ": " + value + " \n";
    return text;
}

// Registers the five parts of the offset through two helpers. The helpers live only during
// construction, while the getters and setters they make are kept, so those capture this and the
// member pointer by value.
TimeCheatContainer::TimeCheatContainer(Contexts& contexts) : AbstractCheatContainer(contexts)
{
    const auto offset = [this](int TimeCheatContainer::*field) {
        return std::pair{[this, field] { return this->*field; },
                         [this, field](int value) {
                             // Writes the field before Apply, since Offset reads all five fields;
                             // each edit thus moves the clock at once.
                             this->*field = value;
                             Apply();
                         }};
    };
    const auto add = [&](const char* name, int sort, int TimeCheatContainer::*field, std::optional<float> min = {},
                         std::optional<float> max = {}) {
        auto [get, set] = offset(field);
        Integer(name, sort, get, set, min, max);
    };
    // Days and years carry no bounds here; Offset rejects a sum that is too long. The other parts
    // may be negative, so day 1 with hour -1 means 23 hours ahead.
    add("DayOffset", 0, &TimeCheatContainer::DayOffset);
    add("HourOffset", 5, &TimeCheatContainer::HourOffset, -23.0f, 23.0f);
    add("MinuteOffset", 6, &TimeCheatContainer::MinuteOffset, -60.0f, 60.0f);
    add("SecondsOffset", 7, &TimeCheatContainer::SecondsOffset, -60.0f, 60.0f);
    add("YearOffset", 10, &TimeCheatContainer::YearOffset);
    Action("SaveToSettingsStore", 100, [this] { SaveToSettingsStore(); });
    Action("ClearFromSettingsStore", 101, [this] { ClearFromSettingsStore(); });
}

// Adds the five fields into one span, with a year counted as 365 days and no leap days: year 1 and
// day 2 make 367 days. Throws std::invalid_argument when the day count is beyond MaxSpanDays.
TimeSpan TimeCheatContainer::Offset() const
{
    // The days as the page's whole numbers add them up, wrapping as they would.
    const auto days = std::int32_t(std::uint32_t(DayOffset) + std::uint32_t(365) * std::uint32_t(YearOffset));
    // Widened before std::abs because the smallest 32-bit number has no positive counterpart in 32
    // bits.
    if (std::abs(std::int64_t(days)) > MaxSpanDays)
        throw std::invalid_argument("The clock offset is longer than a span can be");
    // Each factor is widened before it is multiplied; in 32 bits a single day's ticks would
    // already overflow.
    return TimeSpan{std::int64_t(days) * TicksPerDay + std::int64_t(HourOffset) * TicksPerHour +
                    std::int64_t(MinuteOffset) * TicksPerMinute +
                    std::int64_t(SecondsOffset) * TimeSpan::TicksPerSecond};
}

// Offset is worked out before UseWithOffset is entered, so when it throws, neither the clock nor
// the pause state has changed.
void TimeCheatContainer::Apply()
{
    Engine& engine = EngineFor(contexts());
    DateTimeProvider::UseWithOffset(engine.Clock(), engine.TimeZone(), Offset());
    // As after a pause by the player: the next frame sets every end-dated countdown against the moved clock.
    AppContext& app = appContext();
    // The pause type is set before the flag goes up, so whatever reacts to the pause finds User as
    // its type. The flag always ends as false, even if the app was paused before.
    app.ReplaceAppPauseType(AppPauseType::User);
    app.isAppPaused(true);
    app.isAppPaused(false);
}

// Splits the stored ticks back into fields. A stored -90061 seconds gives -1 for seconds, minutes,
// hours and days alike, which Offset adds up to the same span again.
void TimeCheatContainer::Init()
{
    const std::int64_t ticks = DebugPages::StoredOffset(contexts()).Ticks;
    // Each part is truncated toward zero and keeps the span's sign; the days hold the years.
    SecondsOffset = int((ticks / TimeSpan::TicksPerSecond) % 60);
    // The fields not yet set still hold their old values, so this and the next two calls work with
    // a mixture; the last Apply settles the clock.
    Apply();
    MinuteOffset = int((ticks / TicksPerMinute) % 60);
    Apply();
    HourOffset = int((ticks / TicksPerHour) % 24);
    Apply();
    DayOffset = int(ticks / TicksPerDay);
    Apply();
    // Announced after all four fields are in place, since they were written directly and not
    // through the registered setters.
    OnPropertyChanged("SecondsOffset");
    OnPropertyChanged("MinuteOffset");
    OnPropertyChanged("HourOffset");
    OnPropertyChanged("DayOffset");
}

// Stores only the summed ticks, not the five fields, which is why Init has to divide them up again
// and cannot tell years from days.
void TimeCheatContainer::SaveToSettingsStore()
{
    auto& settings = EngineFor(contexts()).Get<SettingsStore>();
    settings.SetFloat(SettingsKey, float(Offset().Ticks));
    settings.Save();
}

// The key must go before Init runs: Init then reads zero, clears the four fields and applies what
// is left, which is the YearOffset if one is set.
void TimeCheatContainer::ClearFromSettingsStore()
{
    auto& settings = EngineFor(contexts()).Get<SettingsStore>();
    settings.DeleteKey(SettingsKey);
    settings.Save();
    Init();
}

SavegameCheatContainer::SavegameCheatContainer(Contexts& contexts) : AbstractCheatContainer(contexts)
{
    Action("DeleteSavegame", 10, [this] { DeleteSavegame(); });
}

// Replaces the Savegame held by the existing component with a newly created one, then calls
// Reload.
void SavegameCheatContainer::DeleteSavegame()
{
    Engine& engine = EngineFor(contexts());
    SavegameServicesFactory services(MakeSavegameEnvironment(engine, GameVersion));
    // In place and unannounced: the running game goes on with its records, and the next write stores the new root.
    appContext().savegame().Savegame = services.CreateSavegameFactory()->CreateSavegame();
    Reload();
}

// The debug service is made once and kept for the page's life, so IsConnectedToInternet can be set
// before the service is switched on and survives switching back and forth. The real service is
// created anew each time the switch goes off.
InternetConnectionCheatContainer::InternetConnectionCheatContainer(Contexts& contexts)
    : AbstractCheatContainer(contexts), _debugService(InternetConnectionServiceFactory::CreateDebug())
{
    Toggle(
        "UseDebugInternetService", 1, [this] { return _useDebugInternetService; },
        [this](bool value) {
            _useDebugInternetService = value;
            if (value)
                serviceContext().ReplaceInternetConnectionService(_debugService);
            else
                serviceContext().ReplaceInternetConnectionService(
                    InternetConnectionServiceFactory::Create(EngineFor(this->contexts())));
        });
    Toggle(
        "IsConnectedToInternet", 10, [this] { return _debugService->IsConnected; },
        [this](bool value) { _debugService->IsConnected = value; });
}

// Switching creates a new service either way. The result and readiness settings go to
// DebugAdWrapper itself, not to a service instance, so they can be set before the debug service is
// chosen.
AdCheatContainer::AdCheatContainer(Contexts& contexts) : AbstractCheatContainer(contexts)
{
    Toggle(
        "UseDebugAdService", 1, [this] { return _useDebugAdService; },
        [this](bool value) {
            _useDebugAdService = value;
            serviceContext().ReplaceAdService(value ? AdServiceFactory::CreateDebug(this->contexts())
                                                    : AdServiceFactory::Create(this->contexts()));
        });
    // The chosen index is cast straight to RewardedResult, so these labels must stay in the order
    // of that enum: index 3 is shown as "Success".
    Choice(
        "RewardedResult", 10, {"FrameworkNotInitialized", "CantLoadAd", "AdCancelled", "Success"},
        [this] { return _result; },
        [this](int value) {
            _result = value;
            DebugAdWrapper::ShouldGiveReward = RewardedResult(value);
        });
    Toggle(
        "AdsReady", 20, [this] { return _adsReady; },
        [this](bool value) {
            _adsReady = value;
            DebugAdWrapper::SetAdsReady(value);
        });
    Toggle(
        "ToggleBanner", 30, [this] { return _toggleBanner; },
        [this](bool value) {
            _toggleBanner = value;
            gameContext().isShowBanner(value);
        });
    // The service is looked up on each press, so the request goes to whichever one is installed at
    // that moment.
    Action("LoadRewardedAd", 50, [this] {
        if (serviceContext().hasAdService())
            serviceContext().adService().Value->LoadNextRewardedAd();
    });
    // The real network's debugger cannot be closed without a restart, hence the name; the house one has Close.
    Action("OpenMediationDebugger_CautionNeedsRestartToClose", 2000, [this] {
        if (auto* mediation = EngineFor(this->contexts()).Find<IAdMediation>())
            mediation->ShowMediationDebugger();
    });
}

// Works like the ads page: the switch installs a new service, while the initialised flag and the
// restore go to DebugStoreWrapper.
IapCheatContainer::IapCheatContainer(Contexts& contexts) : AbstractCheatContainer(contexts)
{
    Toggle(
        "UseDebugIapService", 1, [this] { return _useDebugIapService; },
        [this](bool value) {
            _useDebugIapService = value;
            serviceContext().ReplaceIapService(value ? IapServiceFactory::CreateDebug(this->contexts())
                                                     : IapServiceFactory::Create(this->contexts()));
        });
    Toggle(
        "IsInitialized", 10, [this] { return _initialized; },
        [this](bool value) {
            _initialized = value;
            DebugStoreWrapper::SetInitialized(value);
        });
    // Changing the number only remembers it; RestorePurchase below reads it when pressed.
    Integer(
        "IapIdToRestore", 20, [this] { return _iapIdToRestore; }, [this](int value) { _iapIdToRestore = value; });
    Action("RestorePurchase", 21, [this] { DebugStoreWrapper::RestorePurchase(this->contexts(), _iapIdToRestore); });
}

MarketingCheatContainer::MarketingCheatContainer(Contexts& contexts) : AbstractCheatContainer(contexts)
{
    Toggle(
        "ToggleUI", 100, [this] { return _mainCanvasActive; },
        [this](bool value) {
            _mainCanvasActive = value;
            // The canvas entity, its link and the linked object can each be absent, so each is
            // checked. The switch keeps its new value even when there was nothing to show or hide.
            UiEntity* canvas = uiContext().mainCanvasEntity();
            if (canvas && canvas->hasViewObjectLink())
                if (SceneObject* object = canvas->viewObjectLink().Value.Get())
                    object->SetActive(value);
        });
}

// Outside development builds it returns before the panel is installed, so no page is registered
// there.
void CheatInitSystem::Initialize()
{
    if (!IsDevelopmentBuild(_contexts))
        return;
    // The factories capture this local reference, which stands for the Contexts object itself.
    // They therefore do not depend on this system staying alive, only on the contexts.
    Contexts& contexts = _contexts;
    DebugOptions& options = InstallDebugPanel(EngineOf(contexts));
    options.Reset();
    options.AddEntry<CurrencyCheatContainer>(std::string(CurrencyCheatContainer::KCategoryName), 1, [&contexts] {
        return std::make_unique<CurrencyCheatContainer>(contexts);
    });
    options.AddEntry<StatCheatContainer>(std::string(StatCheatContainer::KCategoryName), 140,
                                         [&contexts] { return std::make_unique<StatCheatContainer>(contexts); });
    options.AddEntry<RestaurantCheatContainer>(
        "Restaurant", 2, [&contexts] { return std::make_unique<RestaurantCheatContainer>(contexts); });
    options.AddEntry<ShopCheatContainer>(std::string(ShopCheatContainer::KCategoryName), 5,
                                         [&contexts] { return std::make_unique<ShopCheatContainer>(contexts); });
    options.AddEntry<EventCheatContainer>(std::string(EventCheatContainer::KCategoryName), 11,
                                          [&contexts] { return std::make_unique<EventCheatContainer>(contexts); });
    options.AddEntry<AppCheatContainer>("App", 100,
                                        [&contexts] { return std::make_unique<AppCheatContainer>(contexts); });
    options.AddEntry<TimeCheatContainer>("Time", 101,
                                         [&contexts] { return std::make_unique<TimeCheatContainer>(contexts); });
    options.AddEntry<SavegameCheatContainer>(
        "Savegame", 102, [&contexts] { return std::make_unique<SavegameCheatContainer>(contexts); });
    options.AddEntry<InternetConnectionCheatContainer>(
        "Internet", 105, [&contexts] { return std::make_unique<InternetConnectionCheatContainer>(contexts); });
    options.AddEntry<AdCheatContainer>("Ads", 110,
                                       [&contexts] { return std::make_unique<AdCheatContainer>(contexts); });
    options.AddEntry<IapCheatContainer>("IAPs", 120,
                                        [&contexts] { return std::make_unique<IapCheatContainer>(contexts); });
    options.AddEntry<MarketingCheatContainer>(
        "Marketing", 130, [&contexts] { return std::make_unique<MarketingCheatContainer>(contexts); });
    options.AddEntry<CharacterCheatContainer>(std::string(CharacterCheatContainer::KCategoryName), 160, [&contexts] {
        return std::make_unique<CharacterCheatContainer>(contexts);
    });
    // This factory is separate from the "App" entry above. Each call makes a new AppCheatContainer
    // with its own remembered time scale and frame rate.
    options.Init([&contexts] { return std::make_unique<AppCheatContainer>(contexts); });
}

// Takes the offset straight from the settings, so it needs no time page. Zero and negative offsets
// are left alone, though the page itself can apply negative ones. Unlike Apply, it does not touch
// the pause state.
void CheatTimeInitSystem::Initialize()
{
    const TimeSpan offset = DebugPages::StoredOffset(_contexts);
    if (offset.Ticks <= 0)
        return;
    Engine& engine = EngineOf(_contexts);
    engine.Console().LogWarning("YOU CHANGED YOUR TIME " + DebugPages::SpanText(offset));
    DateTimeProvider::UseWithOffset(engine.Clock(), engine.TimeZone(), offset);
}

// Sets the scale on every run, so with no key held it goes back to 1 and replaces a value chosen
// on the app page. With both shift keys down, the left one wins and the scale is 0.1.
void SlomoSystem::Execute()
{
    Engine& engine = EngineOf(_contexts);
    const Input& input = engine.Input();
    engine.Time().SetTimeScale(input.IsKeyDown(Key::LeftShift) ? 0.1f : input.IsKeyDown(Key::RightShift) ? 4.0f : 1.0f);
}

} // namespace brindle
