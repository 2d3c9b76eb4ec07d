#pragma once

#include "engine/io/WebRequests.h"

#include <memory>

namespace brindle::playtest
{

// The machine's network as the local provider "network": "online" sends requests as the program does, "offline"
// answers each one with a connection error at the next frame, as a machine without network would.
class SwitchableNetwork final : public IWebRequests
{
public:
    explicit SwitchableNetwork(std::unique_ptr<IWebRequests> online);

    void SetOnline(bool online) { _isOnline = online; }
    bool IsOnline() const { return _isOnline; }

    // Each side counts its ids from 1: ours are odd for requests sent online and even for those sent offline.
    int Get(std::string url, std::chrono::milliseconds timeout, Callback done) override;
    // Requests keep the side they were sent through, so that one sent online still answers after going offline.
    void Cancel(int request) override;
    void Poll() override;
    bool IsNetworkReachable() const override { return _isOnline && _online->IsNetworkReachable(); }

private:
    std::unique_ptr<IWebRequests> _online;
    OfflineWebRequests _offline;
    bool _isOnline = true;
};

} // namespace brindle::playtest
