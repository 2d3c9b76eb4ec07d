/*
 * Sends each request to the real side or the offline one and folds that choice into the id, so
 * Cancel can find the right side later: online 3 becomes 5, offline 3 becomes 6.
 */
#include "Network.h"

namespace brindle::playtest
{

SwitchableNetwork::SwitchableNetwork(std::unique_ptr<IWebRequests> online) : _online(std::move(online)) {}

int SwitchableNetwork::Get(std::string url, std::chrono::milliseconds timeout, Callback done)
{
    if (_isOnline)
        return _online->Get(std::move(url), timeout, std::move(done)) * 2 - 1;
    return _offline.Get(std::move(url), timeout, std::move(done)) * 2;
}

void SwitchableNetwork::Cancel(int request)
{
    if (request <= 0)
        return;
    if (request % 2 == 1)
        _online->Cancel((request + 1) / 2);
    else
        _offline.Cancel(request / 2);
}

void SwitchableNetwork::Poll()
{
    // Both sides are polled whatever the switch says, since either may still hold requests.
    _online->Poll();
    _offline.Poll();
}

} // namespace brindle::playtest
