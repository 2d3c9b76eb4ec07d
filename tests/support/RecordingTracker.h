/*
 * Takes the tracker's place in a test and keeps the currency, progression and unlock calls in
 * three public lists. Each kept call is appended, so a list holds its events in call order, but
 * the order between two lists is lost. The lists grow for the tracker's whole life unless the test
 * clears them.
 */
#pragma once

#include "model/services/ITracker.h"

#include <string>
#include <vector>

namespace brindle::testing
{

// Remembers what the economy reports to analytics: currency received and spent, progress and unlocks. The rest is
// ignored.
class RecordingTracker final : public ITracker
{
public:
    struct CurrencyEvent
    {
        // Kind is "received" or "spent". It alone gives the direction, as the amount is stored
        // just as it was reported.
        std::string Kind, Currency;
        int Amount;
        // The source of received currency, or the sink of spent currency.
        std::string Name;
        // Compares all four fields, so a test can match the whole list against the expected events
        // at once.
        bool operator==(const CurrencyEvent&) const = default;
    };

    void TrackRewardedCantLoad() override {}
    void TrackRewardedNotInitialized() override {}
    void TrackInterstitialImpression() override {}
    void TrackRewardedImpression(const AdDisplayInfo&) override {}
    void TrackRewardedCancelled(const AdDisplayInfo&) override {}
    void TrackRewardedFailedToDisplay(const AdDisplayInfo&) override {}
    void TrackAdRevenuePaid(const AdDisplayInfo&) override {}
    void TrackUserProperty(const std::string&, const std::string&) override {}
    void TrackRemoteConfigActivated() override {}
    void TrackFirstOpenTime(DateTime) override {}
    void TrackInAppPurchase(const IStoreProduct&) override {}
    void TrackEventRestaurantProgress(const EventRestaurantProgressData&) override {}
    void TrackCurrencyReceived(const std::string& currency, int amount, const std::string& source) override
    {
        Currency.push_back({"received", currency, amount, source});
    }
    void TrackCurrencySpent(const std::string& currency, int amount, const std::string& sink) override
    {
        Currency.push_back({"spent", currency, amount, sink});
    }
    void TrackProgression(const ProgressEventData& data) override { Progress.push_back(data); }
    void TrackRestaurantUnlocked(int id) override { Unlocked.push_back(id); }

    std::vector<CurrencyEvent> Currency;
    std::vector<ProgressEventData> Progress;
    std::vector<int> Unlocked;
};

} // namespace brindle::testing
