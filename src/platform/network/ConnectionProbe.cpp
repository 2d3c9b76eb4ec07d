/*
 * Answers connectivity checks from the local outcome or from a web request. Check stores an entry
 * under a fresh id, and the request's callback or a later OnFrameStart settles it through Finish.
 * Finish looks the entry up by id, so a check cancelled in the meantime is not found and stays
 * unanswered.
 */
#include "platform/network/ConnectionProbe.h"

#include "engine/io/SettingsStore.h"
#include "engine/io/WebRequests.h"

#include <algorithm>

namespace brindle
{

ConnectionProbe::ConnectionProbe(IWebRequests* web, SettingsStore& settings) : _web(web), _settings(settings) {}

bool ConnectionProbe::SetOutcome(std::string_view word)
{
    if (word != "online" && word != "offline")
        return false;
    _online = word == "online";
    return true;
}

std::string ConnectionProbe::ProbeAddress() const
{
    return _settings.GetString(ProbeAddressKey);
}

bool ConnectionProbe::IsNetworkReachable() const
{
    if (!_online)
        return false;
    // An empty address counts as reachable without asking _web, which may be null.
    return ProbeAddress().empty() || (_web && _web->IsNetworkReachable());
}

int ConnectionProbe::Check(Weak<Trackable> owner, std::function<void(bool connected)> done)
{
    const int id = ++_lastId;
    PendingCheck check{id, std::move(owner), std::move(done)};
    const std::string address = ProbeAddress();
    // Settled here but told at a frame start: offline gives false, online with an empty address
    // gives true. Past this test _web is not null, since a set address is reachable only through
    // it.
    if (!IsNetworkReachable() || address.empty())
        check.Answer = IsNetworkReachable();
    else
        check.Request =
            _web->Get(address, Timeout, [this, id](const WebResponse& response) { Finish(id, response.Succeeded()); });
    _checks.push_back(std::move(check));
    return id;
}

void ConnectionProbe::Cancel(int check)
{
    for (auto it = _checks.begin(); it != _checks.end(); ++it)
        if (it->Id == check)
        {
            if (it->Request)
                _web->Cancel(it->Request);
            _checks.erase(it);
            return;
        }
}

void ConnectionProbe::Finish(int id, bool connected)
{
    const auto it = std::find_if(_checks.begin(), _checks.end(), [id](const PendingCheck& c) { return c.Id == id; });
    if (it == _checks.end())
        return;
    // Taken out before Done runs, because Done may call Check or Cancel and so change _checks.
    PendingCheck check = std::move(*it);
    _checks.erase(it);
    if (check.Owner && check.Done)
        check.Done(connected);
}

void ConnectionProbe::OnFrameStart()
{
    // Goes first, so that a gone owner's request is cancelled and not left running.
    std::erase_if(_checks, [this](const PendingCheck& check) {
        if (check.Owner)
            return false;
        if (check.Request)
            _web->Cancel(check.Request);
        return true;
    });
    // Kept between frames: answering may start or cancel other checks.
    _answered.clear();
    for (const PendingCheck& check : _checks)
        if (check.Answer)
            _answered.emplace_back(check.Id, *check.Answer);
    for (const auto& [id, connected] : _answered)
        Finish(id, connected);
}

} // namespace brindle
