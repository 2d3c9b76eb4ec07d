/*
 * Fans each game event out to three sinks and gives it the form each sink needs. A call on
 * TrackingService goes through ForEach to the console writer, then the analytics service, then the
 * attribution service. They get the same arguments and turn them into a line of text, typed
 * parameters or string pairs, or drop the event with an empty body. The sinks share event names
 * but no data, so a change to an event's fields has to be made in each of them. Create puts the
 * set together from the engine's services, and Tracking hands it to callers.
 */
#include "services/tracking/TrackingService.h"

#include "engine/Engine.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"
#include "model/services/IIapService.h"
#include "platform/analytics/Analytics.h"
#include "platform/store/Purchasing.h"
#include "services/tracking/TrackingEvents.h"

#include <fmt/format.h>

namespace brindle
{
namespace
{

// The keys differ from those ToAttributionParameters uses for the same fields: AdUnitId goes out
// as ad_unit_name here and as ad_unit_id there, Format as ad_format here and as ad_type there.
// TrackAdRevenuePaid appends to this list, so a field added here shows up in the revenue event as
// well as in the three rewarded events.
std::vector<IAnalytics::Parameter> ToAnalyticsParameters(const AdDisplayInfo& ad)
{
    return {{"ad_platform", std::string(MediationPlatformName)},
            {"ad_source", ad.NetworkName},
            {"ad_unit_name", ad.AdUnitId},
            {"ad_format", std::string(AdFormatName(ad.Format))},
            {"ad_placement", ad.Placement},
            {"ad_creative_id", ad.CreativeId}};
}

// Serves the three rewarded events; ad revenue goes to the attribution service in a struct that
// TrackAdRevenuePaid fills by itself. Being a map, it holds each key once and keeps the pairs
// sorted by key, not in the order written here.
std::map<std::string, std::string> ToAttributionParameters(const AdDisplayInfo& ad)
{
    return {{"ad_platform", MediationPlatformName},
            {"ad_mediation_platform", ad.NetworkName},
            {"ad_unit_id", ad.AdUnitId},
            {"ad_type", std::string(AdFormatName(ad.Format))},
            {"ad_placement_name", ad.Placement},
            {"ad_creative_id", ad.CreativeId}};
}

// The last pair's name is a parameter because currency received names a source and currency spent
// names a sink. With "Gems", 5, "currency_source" and "Shop" the result is "currency_name: Gems,
// currency_amount: 5, currency_source: Shop".
std::string Pairs(const std::string& currencyName, int amount, std::string_view lastName, const std::string& last)
{
    return fmt::format("{}: {}, {}: {}, {}: {}", "currency_name", currencyName, "currency_amount", amount, lastName,
                       last);
}

} // namespace

// Dereferences each slot of the array, so each has to hold a tracker. The lambdas passed in
// capture their arguments by reference, which holds because they are called before ForEach returns
// and are not stored.
template <class Call>
void TrackingService::ForEach(Call&& call)
{
    for (const auto& tracker : _tracker)
        call(*tracker);
}

// None of the forwarders tests anything: whether a sink acts on an event is settled in the sink
// itself. A new event therefore needs a forwarder here and a body in each of the three trackers.
void TrackingService::TrackRewardedCantLoad()
{
    ForEach([&](ITracker& t) { t.TrackRewardedCantLoad(); });
}
void TrackingService::TrackRewardedNotInitialized()
{
    ForEach([&](ITracker& t) { t.TrackRewardedNotInitialized(); });
}
void TrackingService::TrackInterstitialImpression()
{
    ForEach([&](ITracker& t) { t.TrackInterstitialImpression(); });
}
void TrackingService::TrackRewardedImpression(const AdDisplayInfo& adInfo)
{
    ForEach([&](ITracker& t) { t.TrackRewardedImpression(adInfo); });
}
void TrackingService::TrackRewardedCancelled(const AdDisplayInfo& adInfo)
{
    ForEach([&](ITracker& t) { t.TrackRewardedCancelled(adInfo); });
}
void TrackingService::TrackRewardedFailedToDisplay(const AdDisplayInfo& adInfo)
{
    ForEach([&](ITracker& t) { t.TrackRewardedFailedToDisplay(adInfo); });
}
void TrackingService::TrackAdRevenuePaid(const AdDisplayInfo& adInfo)
{
    ForEach([&](ITracker& t) { t.TrackAdRevenuePaid(adInfo); });
}
void TrackingService::TrackUserProperty(const std::string& propertyName, const std::string& value)
{
    ForEach([&](ITracker& t) { t.TrackUserProperty(propertyName, value); });
}
void TrackingService::TrackRemoteConfigActivated()
{
    ForEach([&](ITracker& t) { t.TrackRemoteConfigActivated(); });
}
void TrackingService::TrackFirstOpenTime(DateTime time)
{
    ForEach([&](ITracker& t) { t.TrackFirstOpenTime(time); });
}
void TrackingService::TrackInAppPurchase(const IStoreProduct& product)
{
    ForEach([&](ITracker& t) { t.TrackInAppPurchase(product); });
}
void TrackingService::TrackCurrencyReceived(const std::string& currencyName, int amount, const std::string& sourceName)
{
    ForEach([&](ITracker& t) { t.TrackCurrencyReceived(currencyName, amount, sourceName); });
}
void TrackingService::TrackCurrencySpent(const std::string& currencyName, int amount, const std::string& sinkName)
{
    ForEach([&](ITracker& t) { t.TrackCurrencySpent(currencyName, amount, sinkName); });
}
void TrackingService::TrackEventRestaurantProgress(const EventRestaurantProgressData& restaurantProgressData)
{
    ForEach([&](ITracker& t) { t.TrackEventRestaurantProgress(restaurantProgressData); });
}
// The debug tracker comes first and throws on impossible data, so such data reaches neither the
// analytics nor the attribution service, and the caller gets the exception.
void TrackingService::TrackProgression(const ProgressEventData& data)
{
    ForEach([&](ITracker& t) { t.TrackProgression(data); });
}
void TrackingService::TrackRestaurantUnlocked(int id)
{
    ForEach([&](ITracker& t) { t.TrackRestaurantUnlocked(id); });
}

// The text goes in as an argument, not as the format string, so braces in a product id or a
// property value are printed as they stand.
void DebugTracker::Write(std::string_view text)
{
    _console.Log(fmt::format("[Tracking]: {}", text));
}

void DebugTracker::TrackRewardedCantLoad()
{
    Write(TrackingEvents::RewardedCantLoad);
}
void DebugTracker::TrackRewardedNotInitialized()
{
    Write(TrackingEvents::RewardedNotInitialized);
}
void DebugTracker::TrackInterstitialImpression()
{
    Write(TrackingEvents::InterstitialImpression);
}
void DebugTracker::TrackRewardedImpression(const AdDisplayInfo& adInfo)
{
    Write(fmt::format("{} - {}", TrackingEvents::RewardedImpression, adInfo.ToString()));
}
void DebugTracker::TrackRewardedCancelled(const AdDisplayInfo& adInfo)
{
    Write(fmt::format("{} - {}", TrackingEvents::RewardedCancelled, adInfo.ToString()));
}
void DebugTracker::TrackRewardedFailedToDisplay(const AdDisplayInfo& adInfo)
{
    Write(fmt::format("{} - {}", TrackingEvents::RewardedFailedToDisplay, adInfo.ToString()));
}
void DebugTracker::TrackAdRevenuePaid(const AdDisplayInfo& adInfo)
{
    // The console shows the method's name, not the ad_impression name under which the analytics
    // tracker sends the same call.
    Write(fmt::format("{} - {}", "TrackAdRevenuePaid", adInfo.ToString()));
}
void DebugTracker::TrackUserProperty(const std::string& propertyName, const std::string& value)
{
    Write(fmt::format("TrackUserProperty {}: {}", propertyName, value));
}
void DebugTracker::TrackRemoteConfigActivated()
{
    // Borrows the analytics tracker's constant, so the console shows the very name that is sent.
    Write(AnalyticsTracker::RemoteConfigActivationEvent);
}
void DebugTracker::TrackFirstOpenTime(DateTime time)
{
    // Prints the raw tick count, the same number the analytics tracker stores under this name, so
    // the two can be compared directly.
    Write(fmt::format("{}: {}", AnalyticsTracker::FirstOpenTimeUserProperty, time.Ticks));
}
void DebugTracker::TrackInAppPurchase(const IStoreProduct& product)
{
    Write(fmt::format("InApp Purchase: {}", product.Definition().StoreSpecificId()));
}
void DebugTracker::TrackCurrencyReceived(const std::string& currencyName, int amount, const std::string& sourceName)
{
    Write(fmt::format("{} - {}", TrackingEvents::CurrencyReceived,
                      Pairs(currencyName, amount, "currency_source", sourceName)));
}
void DebugTracker::TrackCurrencySpent(const std::string& currencyName, int amount, const std::string& sinkName)
{
    Write(
        fmt::format("{} - {}", TrackingEvents::CurrencySpent, Pairs(currencyName, amount, "currency_sink", sinkName)));
}
void DebugTracker::TrackEventRestaurantProgress(const EventRestaurantProgressData& data)
{
    Write(fmt::format(" Unlocked Badge id: {} + [Artifact Progress {}]", data.BadgeID, data.ArtifactProgress));
}
// The two flags choose the wording. With RestaurantId 2 and StationId 3, both flags false gives
// "Restaurant 2 Unlocked", IsUnlock alone gives "Restaurant 2 Station 3 Unlocked", and IsMax alone
// gives "Restaurant 2 Station 3 Maxed", in each case after the event name and before the dates and
// versions.
void DebugTracker::TrackProgression(const ProgressEventData& data)
{
    std::string line = fmt::format("{} Restaurant {} ", TrackingEvents::Progress, data.RestaurantId);
    // With neither flag set the event concerns the restaurant as a whole, so the station id is
    // left out of the text. It still has to be zero or more to pass the check at the end.
    if (!data.IsUnlock && !data.IsMax)
        line += "Unlocked ";
    if (data.IsUnlock)
        line += fmt::format("Station {} Unlocked", data.StationId);
    if (data.IsMax)
        line += fmt::format("Station {} Maxed", data.StationId);
    line += fmt::format(" [Current Date {}] [Install Date {}] [Current Version {}] + [Install Version {}] + "
                        "[Artifact Progress {}]",
                        data.CurrentDate, data.InstallDate, data.CurrentVersion, data.InstallVersion,
                        data.ArtifactProgress);
    Write(line);
    // Checking after the write leaves the offending line on the console before the exception goes
    // up. Zero is a valid id; -1 for either id throws, and so does a station reported as unlocked
    // and maxed at once.
    if (data.RestaurantId < 0 || data.StationId < 0 || (data.IsUnlock && data.IsMax))
        throw std::invalid_argument("Faulty log");
}
void DebugTracker::TrackRestaurantUnlocked(int id)
{
    Write(fmt::format("{} {}", TrackingEvents::RestaurantUnlocked, id));
}

void AnalyticsTracker::TrackRewardedCantLoad()
{
    _analytics.LogEvent(TrackingEvents::RewardedCantLoad);
}
void AnalyticsTracker::TrackRewardedNotInitialized()
{
    _analytics.LogEvent(TrackingEvents::RewardedNotInitialized);
}
void AnalyticsTracker::TrackInterstitialImpression()
{
    _analytics.LogEvent(TrackingEvents::InterstitialImpression);
}
void AnalyticsTracker::TrackRewardedImpression(const AdDisplayInfo& adInfo)
{
    _analytics.LogEvent(TrackingEvents::RewardedImpression, ToAnalyticsParameters(adInfo));
}
void AnalyticsTracker::TrackRewardedCancelled(const AdDisplayInfo& adInfo)
{
    _analytics.LogEvent(TrackingEvents::RewardedCancelled, ToAnalyticsParameters(adInfo));
}
void AnalyticsTracker::TrackRewardedFailedToDisplay(const AdDisplayInfo& adInfo)
{
    _analytics.LogEvent(TrackingEvents::RewardedFailedToDisplay, ToAnalyticsParameters(adInfo));
}
void AnalyticsTracker::TrackAdRevenuePaid(const AdDisplayInfo& adInfo)
{
    // Starts from the six parameters the rewarded events carry and adds value and currency, eight
    // in all.
    auto parameters = ToAnalyticsParameters(adInfo);
    parameters.emplace_back("value", adInfo.Revenue);
    // The amount is labelled as US dollars with no conversion, so Revenue has to arrive in that
    // currency. AttributionTracker labels it the same way.
    parameters.emplace_back("currency", std::string("USD"));
    _analytics.LogEvent(AdImpression, parameters);
}
void AnalyticsTracker::TrackUserProperty(const std::string& propertyName, const std::string& value)
{
    _analytics.SetUserProperty(propertyName, value);
}
void AnalyticsTracker::TrackRemoteConfigActivated()
{
    _analytics.LogEvent(RemoteConfigActivationEvent);
}
void AnalyticsTracker::TrackFirstOpenTime(DateTime time)
{
    // Set as a user property, not logged as an event, with the tick count turned into decimal
    // text.
    _analytics.SetUserProperty(FirstOpenTimeUserProperty, std::to_string(time.Ticks));
}
// Purchases are not sent from here: of the three trackers, the debug one prints them and the
// attribution one reports them.
void AnalyticsTracker::TrackInAppPurchase(const IStoreProduct&) {}
void AnalyticsTracker::TrackCurrencyReceived(const std::string& currencyName, int amount, const std::string& sourceName)
{
    // The amount is widened to a 64-bit integer and goes out as a number, while the attribution
    // tracker sends the same amount as text.
    _analytics.LogEvent(
        TrackingEvents::CurrencyReceived,
        {{"currency_name", currencyName}, {"currency_amount", std::int64_t(amount)}, {"currency_source", sourceName}});
}
void AnalyticsTracker::TrackCurrencySpent(const std::string& currencyName, int amount, const std::string& sinkName)
{
    _analytics.LogEvent(
        TrackingEvents::CurrencySpent,
        {{"currency_name", currencyName}, {"currency_amount", std::int64_t(amount)}, {"currency_sink", sinkName}});
}
void AnalyticsTracker::TrackEventRestaurantProgress(const EventRestaurantProgressData& data)
{
    _analytics.LogEvent(TrackingEvents::EventRestaurantProgress,
                        {{"BadgeID", std::int64_t(data.BadgeID)}, {"ArtifactProgress", data.ArtifactProgress}});
}
void AnalyticsTracker::TrackProgression(const ProgressEventData& data)
{
    // The flags go out as the numbers 1 and 0, so a station unlock has IsUnlock 1 and IsMax 0. The
    // nine keys are the same as in AttributionTracker::TrackProgression; renaming one in a single
    // place would make the two services' data differ.
    _analytics.LogEvent(TrackingEvents::Progress, {{"RestaurantId", std::int64_t(data.RestaurantId)},
                                                   {"StationId", std::int64_t(data.StationId)},
                                                   {"IsUnlock", std::int64_t(data.IsUnlock ? 1 : 0)},
                                                   {"IsMax", std::int64_t(data.IsMax ? 1 : 0)},
                                                   {"CurrentDate", data.CurrentDate},
                                                   {"InstallDate", data.InstallDate},
                                                   {"CurrentVersion", data.CurrentVersion},
                                                   {"InstallVersion", data.InstallVersion},
                                                   {"ArtifactProgress", data.ArtifactProgress}});
}
void AnalyticsTracker::TrackRestaurantUnlocked(int id)
{
    _analytics.LogEvent(TrackingEvents::RestaurantUnlocked, "restaurant_id", id);
}

void AttributionTracker::TrackRewardedCantLoad()
{
    _attribution.SendEvent(TrackingEvents::RewardedCantLoad);
}
void AttributionTracker::TrackRewardedNotInitialized()
{
    _attribution.SendEvent(TrackingEvents::RewardedNotInitialized);
}
void AttributionTracker::TrackInterstitialImpression()
{
    _attribution.SendEvent(TrackingEvents::InterstitialImpression);
}
void AttributionTracker::TrackRewardedImpression(const AdDisplayInfo& adInfo)
{
    _attribution.SendEvent(TrackingEvents::RewardedImpression, ToAttributionParameters(adInfo));
}
void AttributionTracker::TrackRewardedCancelled(const AdDisplayInfo& adInfo)
{
    _attribution.SendEvent(TrackingEvents::RewardedCancelled, ToAttributionParameters(adInfo));
}
void AttributionTracker::TrackRewardedFailedToDisplay(const AdDisplayInfo& adInfo)
{
    _attribution.SendEvent(TrackingEvents::RewardedFailedToDisplay, ToAttributionParameters(adInfo));
}
// Revenue goes through ReportAdRevenue, not SendEvent, so it carries no event name from
// TrackingEvents. CreativeId is not among the fields passed, though the rewarded events do send
// it.
void AttributionTracker::TrackAdRevenuePaid(const AdDisplayInfo& adInfo)
{
    _attribution.ReportAdRevenue({.Source = MediationPlatformName,
                                  .Currency = "USD",
                                  .Revenue = adInfo.Revenue,
                                  .AdUnitId = adInfo.AdUnitId,
                                  .AdType = std::string(AdFormatName(adInfo.Format)),
                                  .NetworkName = adInfo.NetworkName,
                                  .PlacementName = adInfo.Placement});
}
// User properties, remote config activation and the first open time end here with no effect; the
// debug and analytics trackers are the ones that act on them.
void AttributionTracker::TrackUserProperty(const std::string&, const std::string&) {}
void AttributionTracker::TrackRemoteConfigActivated() {}
void AttributionTracker::TrackFirstOpenTime(DateTime) {}
void AttributionTracker::TrackInAppPurchase(const IStoreProduct& product)
{
    // The product must have a platform product, because the object behind that pointer is what
    // gets reported.
    _attribution.ReportPurchase(*product.GetPlatformProduct(), false);
}
void AttributionTracker::TrackCurrencyReceived(const std::string& currencyName, int amount,
                                               const std::string& sourceName)
{
    _attribution.SendEvent(TrackingEvents::CurrencyReceived,
                           std::map<std::string, std::string>{{"currency_name", currencyName},
                                                              {"currency_amount", std::to_string(amount)},
                                                              {"currency_source", sourceName}});
}
void AttributionTracker::TrackCurrencySpent(const std::string& currencyName, int amount, const std::string& sinkName)
{
    _attribution.SendEvent(TrackingEvents::CurrencySpent,
                           std::map<std::string, std::string>{{"currency_name", currencyName},
                                                              {"currency_amount", std::to_string(amount)},
                                                              {"currency_sink", sinkName}});
}
void AttributionTracker::TrackEventRestaurantProgress(const EventRestaurantProgressData& data)
{
    // The parameters are a flat list in which each name is followed by its value, so entries have
    // to be added in pairs. Badge 4 gives "BadgeID", "4", "ArtifactProgress" and then the progress
    // text.
    _attribution.SendEvent(
        TrackingEvents::EventRestaurantProgress,
        std::vector<std::string>{"BadgeID", std::to_string(data.BadgeID), "ArtifactProgress", data.ArtifactProgress});
}
void AttributionTracker::TrackProgression(const ProgressEventData& data)
{
    // The values are text throughout, so a station that is maxed is sent with IsUnlock "0" and
    // IsMax "1".
    _attribution.SendEvent(TrackingEvents::Progress,
                           std::map<std::string, std::string>{{"RestaurantId", std::to_string(data.RestaurantId)},
                                                              {"StationId", std::to_string(data.StationId)},
                                                              {"IsUnlock", data.IsUnlock ? "1" : "0"},
                                                              {"IsMax", data.IsMax ? "1" : "0"},
                                                              {"CurrentDate", data.CurrentDate},
                                                              {"InstallDate", data.InstallDate},
                                                              {"CurrentVersion", data.CurrentVersion},
                                                              {"InstallVersion", data.InstallVersion},
                                                              {"ArtifactProgress", data.ArtifactProgress}});
}
void AttributionTracker::TrackRestaurantUnlocked(int id)
{
    // Uses the flat list of name and value, as the restaurant progress event does: id 7 gives
    // "restaurant_id", "7".
    _attribution.SendEvent(TrackingEvents::RestaurantUnlocked,
                           std::vector<std::string>{"restaurant_id", std::to_string(id)});
}

// The debug tracker has to stay in the first slot: ForEach runs in array order, and its check on
// progress data holds back the other two only if it runs before them. The trackers keep references
// to the console and the two services, so these must outlive the returned tracker.
std::shared_ptr<ITracker> TrackingServiceFactory::Create(Contexts& contexts)
{
    Engine& engine = EngineOf(contexts);
    return std::make_shared<TrackingService>(std::array<std::unique_ptr<ITracker>, 3>{
        std::make_unique<DebugTracker>(engine.Console()), std::make_unique<AnalyticsTracker>(engine.Get<IAnalytics>()),
        std::make_unique<AttributionTracker>(engine.Get<IAttribution>())});
}

// Gives a plain reference, which does not keep the tracker alive. The initialise system replaces
// the stored tracker when it runs, so callers should ask again rather than hold on to the result.
ITracker& TrackingExtensions::Tracking(ServiceContext& serviceContext)
{
    return *serviceContext.trackingService().Value;
}

} // namespace brindle
