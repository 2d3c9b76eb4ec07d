#pragma once

#include "ecs/Systems.h"
#include "engine/core/Weak.h"
#include "engine/scene/Behaviour.h"
#include "model/services/IInternetConnectionService.h"

#include <functional>
#include <memory>
#include <vector>

namespace brindle
{

class Contexts;
class Engine;

// Keeps ConnectedToInternet in step with the device: at start and every 5 seconds of running time.
class InternetConnectionFeature final : public ecs::Feature
{
public:
    explicit InternetConnectionFeature(Contexts& contexts);
};

// Lives on the scene object "ConnectionManager" and runs the probes, so that they end with it.
class PlatformInternetConnectionWrapper final : public Behaviour
{
public:
    static PlatformInternetConnectionWrapper& Instance(brindle::Engine& engine);

    // Answers hasConnection once, in a later frame; never when caller, if one is given, has gone by then.
    void CheckConnection(std::function<void(bool)> hasConnection, Weak<Trackable> caller = {});
    void OnDestroyed() override;

private:
    struct Check
    {
        int Token;
        int Probe;
        bool HasCaller;
        Weak<Trackable> Caller;
        std::function<void(bool)> HasConnection;
    };
    void Answer(int token, bool connected);

    // The callbacks wait here rather than in the probe's own, so that a check every few seconds makes nothing new.
    std::vector<Check> _checks;
    int _lastToken = 0;
};

class IInternetConnectionWrapper
{
public:
    virtual ~IInternetConnectionWrapper() = default;
    virtual void CheckInternetConnection(std::function<void(bool)> onChanged) = 0;
};

// A Trackable because the probes outlive a run of the game (they belong to the engine): an answer that comes after
// this wrapper, and the contexts it reports to, have gone is dropped.
class InternetConnectionWrapper final : public IInternetConnectionWrapper, public Trackable
{
public:
    explicit InternetConnectionWrapper(Engine& engine) : _engine(engine) {}
    void CheckInternetConnection(std::function<void(bool)> onChanged) override;

private:
    Engine& _engine;
};

class InternetConnectionService final : public IInternetConnectionService
{
public:
    explicit InternetConnectionService(std::unique_ptr<IInternetConnectionWrapper> wrapper)
        : _wrapper(std::move(wrapper))
    {}
    void CheckInternetConnection(std::function<void(bool)> onConnectionChanged) override
    {
        _wrapper->CheckInternetConnection(std::move(onConnectionChanged));
    }

private:
    std::unique_ptr<IInternetConnectionWrapper> _wrapper;
};

// For the debug options: answers at once with what they set.
class DebugInternetConnectionService final : public IInternetConnectionService
{
public:
    bool IsConnected = true;

    void SetConnectionState(bool state) { IsConnected = state; }
    void CheckInternetConnection(std::function<void(bool)> onConnectionChanged) override
    {
        onConnectionChanged(IsConnected);
    }
};

namespace InternetConnectionServiceFactory
{
std::shared_ptr<IInternetConnectionService> Create(Engine& engine);
std::shared_ptr<DebugInternetConnectionService> CreateDebug();
} // namespace InternetConnectionServiceFactory

// Opens the game's page in the store, to rate it.
namespace RateUsWrapper
{
inline constexpr const char* ApplicationId = "com.zettlewood.morvandine";
void Rate(Engine& engine);
} // namespace RateUsWrapper

} // namespace brindle
