/*
 * Acts as an ad network on the machine itself: ads load after a delay, a presenter shows them, and
 * registered handlers hear the results. Loading and showing never answer inside the call; the
 * answers queue in PendingAnswers, and OnFrameStart delivers them with the outcome in force at
 * that moment. An ad passes from LoadAd through _ready to ShowAd, and _showing lets only one be up
 * at a time. The start-up report runs beside this with its own flags and its own outcome. Banners
 * are mere records of their settings and whether they are shown.
 */
#include "platform/ads/AdMediation.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <fmt/format.h>

namespace brindle
{

std::string_view AdFormatName(AdFormat format)
{
    switch (format)
    {
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::Banner: return "BANNER";
    case AdFormat::MediumRectangle: return "MREC";
    }
    return "UNKNOWN";
}

std::string AdDisplayInfo::ToString() const
{
    return fmt::format("[AdInfo adUnitId: {}, format: {}, network: {}, placement: {}, creative: {}, revenue: {}]",
                       AdUnitId, AdFormatName(Format), NetworkName, Placement, CreativeId, Revenue);
}

std::string AdError::ToString() const
{
    return fmt::format("[AdError code: {}, message: {}]", Code, Message);
}

LocalAdMediation::LocalAdMediation(Console& console, const Time& time) : _console(console), _time(time) {}

// A word that is not known leaves the outcome as it was. A known one also governs answers already
// queued, since they get the outcome at delivery.
bool LocalAdMediation::SetOutcome(std::string_view word)
{
    const auto outcome = ParseProviderOutcome(word);
    if (outcome)
        _outcome = *outcome;
    return outcome.has_value();
}

void LocalAdMediation::AddRevenuePaidHandler(AdFormat format, RevenueHandler handler)
{
    _revenueHandlers.emplace_back(format, std::move(handler));
}

void LocalAdMediation::AddInitializedHandler(InitializedHandler handler)
{
    _initializedHandlers.push_back(std::move(handler));
}

void LocalAdMediation::Initialize()
{
    if (_key.empty())
    {
        _console.LogError("[Mediation] No SDK key was set: the ad mediation does not start");
        return;
    }
    // Calling again while a report is due does not restart the delay. After the report, another
    // call makes a new one due, which OnFrameStart gives without the delay.
    if (!_reportDue)
    {
        _reportDue = true;
        _startedAt = _time.UnscaledTimeSinceStart();
    }
}

// Queued answers stay and still run: an ad that is loading becomes ready, but the ids it remembers
// no longer lead to anyone.
void LocalAdMediation::ClearHandlers()
{
    _revenueHandlers.clear();
    _initializedHandlers.clear();
    _registrations.clear();
}

int LocalAdMediation::AddAdUnitHandlers(AdFormat format, AdUnitHandlers handlers)
{
    // Ids only rise and are not handed out again after a removal, so an old id in a queued answer
    // cannot reach a newer registration.
    _registrations.emplace(++_lastRegistration, Registration{format, std::move(handlers)});
    return _lastRegistration;
}

void LocalAdMediation::RemoveAdUnitHandlers(int id)
{
    _registrations.erase(id);
}

// Taken at the moment of asking: handlers registered between the request and its answer hear
// nothing of it.
std::vector<int> LocalAdMediation::Asking(AdFormat format) const
{
    std::vector<int> ids;
    for (const auto& [id, registration] : _registrations)
        if (registration.Format == format)
            ids.push_back(id);
    return ids;
}

void LocalAdMediation::Tell(const std::vector<int>& asking, const std::function<void(const AdUnitHandlers&)>& call)
{
    for (int id : asking)
    {
        // Looked up again for each: a handler may remove the others.
        const auto it = _registrations.find(id);
        if (it != _registrations.end())
        {
            // Copied, since a handler may remove its own registration and would otherwise destroy
            // the function that is running.
            const AdUnitHandlers handlers = it->second.Handlers;
            call(handlers);
        }
    }
}

void LocalAdMediation::Answer(double delay, std::function<void(ProviderOutcome)> answer)
{
    // The answers capture this object, so they are tied to _self: once it is gone, PendingAnswers
    // drops them instead of running them.
    _answers.Add(Weak<Trackable>(&_self), _time.UnscaledTimeSinceStart(), delay, std::move(answer));
}

AdDisplayInfo LocalAdMediation::Describe(AdFormat format, const std::string& adUnitId, const std::string& placement)
{
    // Each description takes a new creative number, so the ad reported as loaded and the same
    // unit's ad when shown carry different creative ids.
    return AdDisplayInfo{.AdUnitId = adUnitId,
                         .Format = format,
                         .NetworkName = NetworkName,
                         .Placement = placement,
                         .CreativeId = fmt::format("house-{}", ++_creatives),
                         .Revenue = 0.0};
}

void LocalAdMediation::LoadAd(AdFormat format, const std::string& adUnitId)
{
    const auto asking = Asking(format);
    Answer(LoadDelay, [this, format, adUnitId, asking](ProviderOutcome outcome) {
        if (outcome == ProviderOutcome::Fail)
        {
            // A failed load also takes back the readiness left by an earlier successful one.
            _ready[{format, adUnitId}] = false;
            const AdError error{204, "No fill"};
            Tell(asking, [&](const AdUnitHandlers& h) {
                if (h.LoadFailed)
                    h.LoadFailed(adUnitId, error);
            });
            return;
        }
        // Set before the handlers are told, so that a Loaded handler can call ShowAd at once.
        _ready[{format, adUnitId}] = true;
        const AdDisplayInfo ad = Describe(format, adUnitId, "");
        Tell(asking, [&](const AdUnitHandlers& h) {
            if (h.Loaded)
                h.Loaded(ad);
        });
    });
}

bool LocalAdMediation::IsAdReady(AdFormat format, const std::string& adUnitId) const
{
    const auto it = _ready.find({format, adUnitId});
    return it != _ready.end() && it->second;
}

void LocalAdMediation::ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement)
{
    const auto asking = Asking(format);
    AdDisplayInfo ad = Describe(format, adUnitId, placement);
    const auto fail = [this, asking](const AdDisplayInfo& failed, AdError error) {
        Tell(asking, [&](const AdUnitHandlers& h) {
            if (h.DisplayFailed)
                h.DisplayFailed(error, failed);
        });
    };
    // Refused whatever the outcome is set to, though silence still delays the news. When another
    // ad is up, the unit keeps its readiness and can be shown later.
    if (!IsAdReady(format, adUnitId) || _showing)
    {
        Answer(0.0, [ad, fail](ProviderOutcome) { fail(ad, AdError{-23, "No ad is ready to show"}); });
        return;
    }
    // Used up by the request, not by the display: a second request for the unit fails until it is
    // loaded again, and so does one after a display that failed.
    _ready[{format, adUnitId}] = false;
    // The game is suspended after the frame that asked, not inside it.
    Answer(0.0, [this, ad, asking, fail](ProviderOutcome outcome) {
        // _showing is checked again because it is set only here: two ready units asked for in one
        // frame both pass the first check, and the second must fail now.
        if (outcome == ProviderOutcome::Fail || !_presenter || _showing)
        {
            fail(ad, AdError{-24, _presenter ? "The ad could not be shown" : "Nothing can show ads"});
            return;
        }
        // Set before the presenter and the handlers run, so that an ad asked for from a Displayed
        // handler is refused.
        _showing = ad;
        _presenter->Show(ad, AdSeconds, [this, ad, asking](bool watchedToEnd) {
            // The close button is pressed during a frame: the game hears of it at the start of the next.
            Answer(0.0, [this, ad, asking, watchedToEnd](ProviderOutcome) {
                // The reward comes before Hidden, so a game that goes on at Hidden already has it.
                // A rewarded ad closed early gives Hidden alone.
                if (watchedToEnd && ad.Format == AdFormat::Rewarded)
                    Tell(asking, [&](const AdUnitHandlers& h) {
                        if (h.RewardReceived)
                            h.RewardReceived(ad);
                    });
                Tell(asking, [&](const AdUnitHandlers& h) {
                    if (h.Hidden)
                        h.Hidden(ad);
                });
                // Cleared after the Hidden handlers: a ShowAd made inside one still finds this ad
                // up and is refused.
                _showing.reset();
                if (_presenter)
                    _presenter->Dismiss();
            });
        });
        // Displayed precedes Hidden even if the presenter finishes at once, because the closing is
        // queued for a later delivery.
        Tell(asking, [&](const AdUnitHandlers& h) {
            if (h.Displayed)
                h.Displayed(ad);
        });
        PayRevenue(ad);
    });
}

void LocalAdMediation::CreateBanner(const std::string& adUnitId, BannerPlacement placement)
{
    // Creates the record or moves an existing one, which keeps its colour and whether it is shown.
    // Setting a colour creates a record too, while ShowBanner and HideBanner ignore a unit that
    // has none.
    _banners[adUnitId].Placement = placement;
}

void LocalAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, Color color)
{
    _banners[adUnitId].Background = color;
}

void LocalAdMediation::ShowBanner(const std::string& adUnitId)
{
    if (auto it = _banners.find(adUnitId); it != _banners.end())
        it->second.Shown = true;
}

void LocalAdMediation::HideBanner(const std::string& adUnitId)
{
    if (auto it = _banners.find(adUnitId); it != _banners.end())
        it->second.Shown = false;
}

bool LocalAdMediation::IsBannerShown(const std::string& adUnitId) const
{
    const auto it = _banners.find(adUnitId);
    return it != _banners.end() && it->second.Shown;
}

std::vector<std::string> LocalAdMediation::DebuggerLines() const
{
    // Indexed by the value of the outcome, so the words must stay in the order of ProviderOutcome.
    constexpr const char* outcomes[] = {"ok", "fail", "silent"};
    std::vector<std::string> lines;
    lines.push_back(fmt::format("Network: {}", NetworkName));
    lines.push_back(fmt::format("SDK key: {}", _key.empty() ? "missing" : "set"));
    lines.push_back(fmt::format("Initialized: {}", _initialized ? "yes" : "no"));
    lines.push_back(fmt::format("Ads answer: {}", outcomes[int(_outcome)]));
    for (const auto& [unit, ready] : _ready)
        lines.push_back(fmt::format("{} {}: {}", AdFormatName(unit.first), unit.second, ready ? "ready" : "not ready"));
    for (const auto& [unit, banner] : _banners)
        lines.push_back(fmt::format("Banner {}: {}", unit, banner.Shown ? "shown" : "hidden"));
    return lines;
}

void LocalAdMediation::ShowMediationDebugger()
{
    // Without a presenter the same lines go to the console.
    if (_presenter)
        _presenter->ShowDebugger(DebuggerLines());
    else
        for (const std::string& line : DebuggerLines())
            _console.Log(line);
}

void LocalAdMediation::PayRevenue(const AdDisplayInfo& adInfo)
{
    // A copy: a handler may register or clear others.
    const auto handlers = _revenueHandlers;
    for (const auto& [format, handler] : handlers)
        if (format == adInfo.Format)
            handler(adInfo.AdUnitId, adInfo);
}

int LocalAdMediation::RevenueHandlerCount(AdFormat format) const
{
    return int(std::count_if(_revenueHandlers.begin(), _revenueHandlers.end(),
                             [format](const auto& entry) { return entry.first == format; }));
}

void LocalAdMediation::OnFrameStart()
{
    // Runs before the start-up report, so ad answers that are due arrive even while the start is
    // held back.
    _answers.Deliver(_time.UnscaledTimeSinceStart(), _outcome);
    // The ads' outcome has no say here: loading the game waits for the start.
    if (!_reportDue || _startOutcome == Outcome::Silent)
        return;
    // Started once already, it answers a second start at once.
    if (!_initialized && _time.UnscaledTimeSinceStart() - _startedAt < ReadyDelay)
        return;
    _initialized = true;
    // Both flags are settled before the handlers run: one that calls Initialize again makes a new
    // report due for the next frame, which clearing the flag afterwards would lose.
    _reportDue = false;
    // Copied, since a handler may add others or clear them all; one added during the report waits
    // for the next.
    const auto handlers = _initializedHandlers;
    for (const auto& handler : handlers)
        handler(MediationConfiguration{.CountryCode = "ZZ"});
}

} // namespace brindle
