#include "platform/ads/AdMediation.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace brindle
{

LocalAdMediation::LocalAdMediation(Console& console, const Time& time) : _console(console), _time(time) {}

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
    if (_startedAt < 0.0)
        _startedAt = _time.UnscaledTimeSinceStart();
}

void LocalAdMediation::ClearHandlers()
{
    _revenueHandlers.clear();
    _initializedHandlers.clear();
}

void LocalAdMediation::PayRevenue(const AdInfo& adInfo)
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
    if (_initialized || _startedAt < 0.0 || _outcome == Outcome::Silent)
        return;
    if (_time.UnscaledTimeSinceStart() - _startedAt < ReadyDelay)
        return;
    _initialized = true;
    const auto handlers = _initializedHandlers;
    for (const auto& handler : handlers)
        handler(MediationConfiguration{.CountryCode = "ZZ"});
}

} // namespace brindle
