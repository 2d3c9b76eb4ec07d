/*
 * Keeps the game's connected flag up to date and opens the store page for a rating. A system asks
 * the connection service at start and on each run of an endless timer; the request goes on to a
 * component in the scene, which starts a probe and keeps its callback under a token. The answer
 * returns by that token and ends in the game context. The service has to be registered before the
 * first check.
 */
#include "services/internet/InternetConnectionFeature.h"

#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "engine/host/Device.h"
#include "engine/io/Links.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"
#include "platform/network/ConnectionProbe.h"
#include "platform/network/StoreLinks.h"

#include <algorithm>

namespace brindle
{

PlatformInternetConnectionWrapper& PlatformInternetConnectionWrapper::Instance(brindle::Engine& engine)
{
    // Found through the scene by name and not through a static pointer, so after the object is
    // gone the next call creates a new one.
    if (SceneObject* manager = engine.Scene().Find("ConnectionManager"))
        if (auto* wrapper = manager->Get<PlatformInternetConnectionWrapper>())
            return *wrapper;
    return engine.Scene().Create("ConnectionManager").Add<PlatformInternetConnectionWrapper>();
}

void PlatformInternetConnectionWrapper::CheckConnection(std::function<void(bool)> hasConnection, Weak<Trackable> caller)
{
    const int token = ++_lastToken;
    // Noted now because an empty weak pointer later could mean either that no caller was given or
    // that the caller has died. Only the second may silence the answer.
    const bool hasCaller = bool(caller);
    _checks.push_back({token, 0, hasCaller, std::move(caller), std::move(hasConnection)});
    // The probe answers in a later frame, never from within Check.
    _checks.back().Probe = Engine().Get<ConnectionProbe>().Check(
        Weak<Trackable>(this), [this, token](bool connected) { Answer(token, connected); });
}

// If checks 1, 2 and 3 are running and 2 reports a connection, 2's callback gets true, while 1 and
// 3 are cancelled and their callbacks dropped. If 2 reports none, only 2 is removed and the others
// go on.
void PlatformInternetConnectionWrapper::Answer(int token, bool connected)
{
    const auto it = std::find_if(_checks.begin(), _checks.end(), [token](const Check& c) { return c.Token == token; });
    if (it == _checks.end())
        return;
    // Whatever is still needed is taken out of the entry here, since erasing it invalidates the
    // iterator.
    const bool heard = !it->HasCaller || it->Caller;
    std::function<void(bool)> hasConnection = std::move(it->HasConnection);
    _checks.erase(it);
    if (connected)
    {
        // A probe that got through ends every other still running.
        auto& probe = Engine().Get<ConnectionProbe>();
        for (const Check& other : _checks)
            probe.Cancel(other.Probe);
        _checks.clear();
    }
    // Called last, because the callback may start a new check. Run any earlier, that check could
    // be cancelled and cleared with the old ones.
    if (heard)
        hasConnection(connected);
}

void PlatformInternetConnectionWrapper::OnDestroyed()
{
    // Find and not Get, as the probe may already be gone during teardown.
    if (auto* probe = Engine().Find<ConnectionProbe>())
        for (const Check& check : _checks)
            probe->Cancel(check.Probe);
    _checks.clear();
}

void InternetConnectionWrapper::CheckInternetConnection(std::function<void(bool)> onChanged)
{
    // Passing itself as the caller means that the answer is dropped once this wrapper no longer
    // exists.
    PlatformInternetConnectionWrapper::Instance(_engine).CheckConnection(std::move(onChanged), Weak<Trackable>(this));
}

std::shared_ptr<IInternetConnectionService> InternetConnectionServiceFactory::Create(Engine& engine)
{
    return std::make_shared<InternetConnectionService>(std::make_unique<InternetConnectionWrapper>(engine));
}

std::shared_ptr<DebugInternetConnectionService> InternetConnectionServiceFactory::CreateDebug()
{
    return std::make_shared<DebugInternetConnectionService>();
}

void RateUsWrapper::Rate(Engine& engine)
{
    const Device* device = engine.Find<Device>();
    // The store links open the game's page where there is no store app to hand the address to.
    ILinks* links = engine.Find<StoreLinks>();
    if (!links)
        links = &engine.Get<ILinks>();
    if (device && device->Platform == "iOS")
        links->Open("https://apps.apple.com/app/brindlecourt/id6400000000");
    else
        links->Open(std::string("market://details?id=") + ApplicationId);
}

namespace
{

class InternetConnectionFrameworkInitializeSystem final : public ecs::IInitializeSystem
{
public:
    explicit InternetConnectionFrameworkInitializeSystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override
    {
        _contexts.service.ReplaceInternetConnectionService(
            InternetConnectionServiceFactory::Create(EngineOf(_contexts)));
    }

private:
    Contexts& _contexts;
};

// Checks at start and each time the check's endless timer runs out.
class InternetConnectionCheckSystem final : public ecs::ReactiveSystem<AppEntity>, public ecs::IInitializeSystem
{
public:
    static constexpr double Interval = 5.0;

    // The trigger is the removal of any app entity's timer, so Filter has to pick out the check's
    // own entity.
    explicit InternetConnectionCheckSystem(Contexts& contexts)
        : ReactiveSystem(contexts.app, AppMatcher::Timer().Removed()), _contexts(contexts)
    {}

    void Initialize() override
    {
        _contexts.app.isInternetConnectionCheck(true);
        AppEntity& check = *_contexts.app.internetConnectionCheckEntity();
        check.AddTimer(Interval);
        check.isEndless(true);
        // The first check runs at once; otherwise the flag would wait a full interval.
        Check();
    }

private:
    bool Filter(const AppEntity& e) const override { return e.isInternetConnectionCheck(); }
    void Execute(std::span<AppEntity* const>) override { Check(); }

    void Check()
    {
        // The callback captures the contexts and not the system, because the answer comes in a
        // later frame. The service is looked up on each check, so a replaced one is used from the
        // next check on.
        Contexts& contexts = _contexts;
        _contexts.service.internetConnectionService().Value->CheckInternetConnection(
            [&contexts](bool isConnected) { contexts.game.isConnectedToInternet(isConnected); });
    }

    Contexts& _contexts;
};

} // namespace

InternetConnectionFeature::InternetConnectionFeature(Contexts& contexts) : Feature("InternetConnectionFeature")
{
    // Added first, as the check system's Initialize already uses the service that this one
    // registers.
    Add<InternetConnectionFrameworkInitializeSystem>(contexts);
    Add<InternetConnectionCheckSystem>(contexts);
}

} // namespace brindle
