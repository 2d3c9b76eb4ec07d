/*
 * Declares the tracker that game code talks to and the three it is made of, all behind the
 * ITracker interface, so a caller need not know which service an event ends up in. TrackingService
 * owns the other three and calls them in turn. Those keep no event data, just a reference to the
 * console or service they write to. Create builds the set, and Tracking fetches it from the
 * service context once TrackingFeature has put it there.
 */
#pragma once

#include "model/services/ITracker.h"

#include <array>
#include <memory>

namespace brindle
{

// Forward declarations are enough, since this header uses these types only by reference; the
// source file includes what it needs to call them.
class Console;
class Contexts;
class IAnalytics;
class IAttribution;
class ServiceContext;

// Hands every call, unchanged, to the debug, analytics and attribution trackers in that order. An error from one
// ends the call: the trackers after it hear nothing of it.
class TrackingService final : public ITracker
{
public:
    // Takes ownership of the three trackers. None may be null, and their order in the array is the
    // order in which they hear each event.
    explicit TrackingService(std::array<std::unique_ptr<ITracker>, 3> trackers) : _tracker(std::move(trackers)) {}

    void TrackRewardedCantLoad() override;
    void TrackRewardedNotInitialized() override;
    void TrackInterstitialImpression() override;
    void TrackRewardedImpression(const AdDisplayInfo& adInfo) override;
    void TrackRewardedCancelled(const AdDisplayInfo& adInfo) override;
    void TrackRewardedFailedToDisplay(const AdDisplayInfo& adInfo) override;
    void TrackAdRevenuePaid(const AdDisplayInfo& adInfo) override;
    void TrackUserProperty(const std::string& propertyName, const std::string& value) override;
    void TrackRemoteConfigActivated() override;
    void TrackFirstOpenTime(DateTime time) override;
    void TrackInAppPurchase(const IStoreProduct& product) override;
    void TrackCurrencyReceived(const std::string& currencyName, int amount, const std::string& sourceName) override;
    void TrackCurrencySpent(const std::string& currencyName, int amount, const std::string& sinkName) override;
    void TrackEventRestaurantProgress(const EventRestaurantProgressData& restaurantProgressData) override;
    void TrackProgression(const ProgressEventData& data) override;
    void TrackRestaurantUnlocked(int id) override;

private:
    // The body is in the source file, not here, which works because the members that call it are
    // defined there too.
    template <class Call>
    void ForEach(Call&& call);

    // No method changes the array after construction. A fourth tracker means a new size here, in
    // the constructor and in Create.
    std::array<std::unique_ptr<ITracker>, 3> _tracker;
};

// Writes each event to the console after "[Tracking]: ", and refuses progress data that cannot be.
class DebugTracker final : public ITracker
{
public:
    explicit DebugTracker(Console& console) : _console(console) {}

    void TrackRewardedCantLoad() override;
    void TrackRewardedNotInitialized() override;
    void TrackInterstitialImpression() override;
    void TrackRewardedImpression(const AdDisplayInfo& adInfo) override;
    void TrackRewardedCancelled(const AdDisplayInfo& adInfo) override;
    void TrackRewardedFailedToDisplay(const AdDisplayInfo& adInfo) override;
    void TrackAdRevenuePaid(const AdDisplayInfo& adInfo) override;
    void TrackUserProperty(const std::string& propertyName, const std::string& value) override;
    void TrackRemoteConfigActivated() override;
    void TrackFirstOpenTime(DateTime time) override;
    void TrackInAppPurchase(const IStoreProduct& product) override;
    void TrackCurrencyReceived(const std::string& currencyName, int amount, const std::string& sourceName) override;
    void TrackCurrencySpent(const std::string& currencyName, int amount, const std::string& sinkName) override;
    void TrackEventRestaurantProgress(const EventRestaurantProgressData& restaurantProgressData) override;
    // Throws std::invalid_argument for a negative restaurant or station id, or when unlocked and
    // maxed are both set. The other two trackers send progress data as they get it.
    void TrackProgression(const ProgressEventData& data) override;
    void TrackRestaurantUnlocked(int id) override;

private:
    // Every line this tracker prints passes through here, which is what gives them all the same
    // prefix.
    void Write(std::string_view text);

    // Not owned; the console has to outlive the tracker.
    Console& _console;
};

// Sends the events to the analytics service.
class AnalyticsTracker final : public ITracker
{
public:
    // The event name for paid ad revenue. Impressions are logged under separate names from
    // TrackingEvents, so one ad can lead to two events.
    static constexpr const char* AdImpression = "ad_impression";
    // Public along with the next constant, because DebugTracker prints both from outside the
    // class.
    static constexpr const char* RemoteConfigActivationEvent = "zq_remote_config_activated";
    // Names a user property, not an event: it goes to SetUserProperty, with the tick count as its
    // value.
    static constexpr const char* FirstOpenTimeUserProperty = "zq_first_open_time";

    explicit AnalyticsTracker(IAnalytics& analytics) : _analytics(analytics) {}

    void TrackRewardedCantLoad() override;
    void TrackRewardedNotInitialized() override;
    void TrackInterstitialImpression() override;
    void TrackRewardedImpression(const AdDisplayInfo& adInfo) override;
    void TrackRewardedCancelled(const AdDisplayInfo& adInfo) override;
    void TrackRewardedFailedToDisplay(const AdDisplayInfo& adInfo) override;
    void TrackAdRevenuePaid(const AdDisplayInfo& adInfo) override;
    void TrackUserProperty(const std::string& propertyName, const std::string& value) override;
    void TrackRemoteConfigActivated() override;
    void TrackFirstOpenTime(DateTime time) override;
    void TrackInAppPurchase(const IStoreProduct& product) override;
    void TrackCurrencyReceived(const std::string& currencyName, int amount, const std::string& sourceName) override;
    void TrackCurrencySpent(const std::string& currencyName, int amount, const std::string& sinkName) override;
    void TrackEventRestaurantProgress(const EventRestaurantProgressData& restaurantProgressData) override;
    void TrackProgression(const ProgressEventData& data) override;
    void TrackRestaurantUnlocked(int id) override;

private:
    // A reference cannot be pointed elsewhere, so a tracker stays with one service for life.
    IAnalytics& _analytics;
};

// Sends the events, ad revenue and purchases to the attribution service.
class AttributionTracker final : public ITracker
{
public:
    // Event parameters reach this service as strings, numbers and flags included; the ad revenue
    // amount and the purchased product are passed on unconverted.
    explicit AttributionTracker(IAttribution& attribution) : _attribution(attribution) {}

    void TrackRewardedCantLoad() override;
    void TrackRewardedNotInitialized() override;
    void TrackInterstitialImpression() override;
    void TrackRewardedImpression(const AdDisplayInfo& adInfo) override;
    void TrackRewardedCancelled(const AdDisplayInfo& adInfo) override;
    void TrackRewardedFailedToDisplay(const AdDisplayInfo& adInfo) override;
    void TrackAdRevenuePaid(const AdDisplayInfo& adInfo) override;
    void TrackUserProperty(const std::string& propertyName, const std::string& value) override;
    void TrackRemoteConfigActivated() override;
    void TrackFirstOpenTime(DateTime time) override;
    // The one place where a purchase is reported to a service, since AnalyticsTracker ignores
    // purchases.
    void TrackInAppPurchase(const IStoreProduct& product) override;
    void TrackCurrencyReceived(const std::string& currencyName, int amount, const std::string& sourceName) override;
    void TrackCurrencySpent(const std::string& currencyName, int amount, const std::string& sinkName) override;
    void TrackEventRestaurantProgress(const EventRestaurantProgressData& restaurantProgressData) override;
    void TrackProgression(const ProgressEventData& data) override;
    void TrackRestaurantUnlocked(int id) override;

private:
    // Not owned, like the analytics reference above; the service has to outlive the tracker.
    IAttribution& _attribution;
};

namespace TrackingServiceFactory
{
// The fan-out over the debug tracker and the trackers of the engine's analytics and attribution services.
std::shared_ptr<ITracker> Create(Contexts& contexts);
} // namespace TrackingServiceFactory

namespace TrackingExtensions
{
// The tracker; throws when the tracking feature has not started.
ITracker& Tracking(ServiceContext& serviceContext);
} // namespace TrackingExtensions

} // namespace brindle
