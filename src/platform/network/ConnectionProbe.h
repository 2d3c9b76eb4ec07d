#pragma once

#include "engine/Engine.h"
#include "platform/ProviderOutcomes.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace brindle
{

class IWebRequests;
class SettingsStore;

// Whether the device reaches the internet. The address it probes is the setting ProbeAddressKey: empty, as
// shipped, the answer is local (the outcome "online" or "offline"); set, a GET of it with a time-out answers, as
// long as the outcome is "online" and the machine has a network at all. Answers come at the start of a later frame
// and never to an owner that is gone.
class ConnectionProbe final : public IEngineService, public IOutcomeProvider
{
public:
    static constexpr const char* ProbeAddressKey = "ConnectivityProbeAddress";
    static constexpr std::chrono::milliseconds Timeout{3000};

    // Without web requests a set address cannot be reached: the device counts as offline.
    ConnectionProbe(IWebRequests* web, SettingsStore& settings);

    bool SetOutcome(std::string_view word) override;
    std::vector<std::string> OutcomeWords() const override { return {"online", "offline"}; }
    bool IsOnline() const { return _online; }

    // The platform's reachability query: false when no request could get through.
    bool IsNetworkReachable() const;
    // Sends the probe, or answers locally. Returns an id for Cancel.
    int Check(Weak<Trackable> owner, std::function<void(bool connected)> done);
    void Cancel(int check);
    int PendingCount() const { return int(_checks.size()); }

    void OnFrameStart() override;

private:
    struct PendingCheck
    {
        int Id;
        Weak<Trackable> Owner;
        std::function<void(bool)> Done;
        // The web request's id, or 0 for an answer given locally.
        int Request = 0;
        std::optional<bool> Answer;
    };
    std::string ProbeAddress() const;
    void Finish(int id, bool connected);

    IWebRequests* _web;
    SettingsStore& _settings;
    bool _online = true;
    std::vector<PendingCheck> _checks;
    std::vector<std::pair<int, bool>> _answered;
    int _lastId = 0;
};

} // namespace brindle
