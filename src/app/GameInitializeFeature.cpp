/*
 * Holds back the building of the game's systems until a flag on the App context opens the gate.
 * Two systems can set that flag, one when both service flags are present and one when a countdown
 * entity loses its timer; a third reacts to it. They never call each other and share nothing but
 * the App context, so whichever opens the gate first, the game is built the same way.
 */
#include "app/GameInitializeFeature.h"

#include "app/GameSystems.h"
#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "generated/Contexts.h"
#include "model/Barrier.h"
#include "model/Runtime.h"

namespace brindle
{
namespace
{

// Opens the gate when its countdown ends before both services are ready, and says which one was late.
class AppSystemsInitializeTimeOutSystem final : public ecs::IInitializeSystem, public ecs::ReactiveSystem<AppEntity>
{
public:
    explicit AppSystemsInitializeTimeOutSystem(Contexts& contexts)
        : ReactiveSystem(contexts.app, AppMatcher::Timer().Removed()), _contexts(contexts)
    {}

    void Initialize() override
    {
        // The countdown is an ordinary entity with a timer, and the flag tells it from other App
        // entities whose timers end.
        AppEntity& timeout = _contexts.app.CreateEntity();
        timeout.isAppSystemsInitializeTimeout(true);
        timeout.AddTimer(GameInitializeFeature::TimeOut);
    }

private:
    bool Filter(const AppEntity& e) const override
    {
        // If the services opened the gate in time, the countdown still ends later but is turned
        // away here, so no error is logged. An entity that has been given a timer again is turned
        // away too.
        return e.isAppSystemsInitializeTimeout() && !_contexts.app.isAppSystemsInitialized() && !e.hasTimer();
    }

    void Execute(AppEntity&) override
    {
        AppContext& app = _contexts.app;
        app.isAppSystemsInitialized(true);
        Console& console = EngineOf(_contexts).Console();
        // The two checks are independent, so two late services give two errors.
        if (!app.isIapFeatureInitialized())
            console.LogError("[APP_INIT_TIMEOUT] IAP not initialized in Time");
        if (!app.isAdFeatureInitialized())
            console.LogError("[APP_INIT_TIMEOUT] Ad not initialized in Time");
    }

    Contexts& _contexts;
};

// Opens the gate once both services are ready.
class AppSystemsInitializedSystem final : public ecs::ReactiveSystem<AppEntity>
{
public:
    explicit AppSystemsInitializedSystem(Contexts& contexts)
        : ReactiveSystem(contexts.app,
                         {AppMatcher::IapFeatureInitialized().Added(), AppMatcher::AdFeatureInitialized().Added()}),
          _contexts(contexts)
    {}

private:
    bool Filter(const AppEntity&) const override
    {
        // Either flag triggers the system, so both are checked: the first service to report is
        // turned away, and the second opens the gate.
        return _contexts.app.isIapFeatureInitialized() && _contexts.app.isAdFeatureInitialized();
    }

    // Takes the whole batch at once, so the flag is set in one go even when both services report
    // together.
    void Execute(std::span<AppEntity* const>) override { _contexts.app.isAppSystemsInitialized(true); }

    Contexts& _contexts;
};

// Builds and initialises the game's features once the gate opens; the flag is never removed, so this happens once.
class GameSystemsCreateSystem final : public ecs::ReactiveSystem<AppEntity>
{
public:
    explicit GameSystemsCreateSystem(Contexts& contexts)
        : ReactiveSystem(contexts.app, AppMatcher::AppSystemsInitialized().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const AppEntity& e) const override { return e.isAppSystemsInitialized(); }

    void Execute(AppEntity&) override
    {
        auto systems = std::make_unique<GameSystems>(_contexts);
        // Initialised before it joins the barrier, so the barrier never holds a list that is not
        // ready to run; if this throws, the list is destroyed and nothing is added.
        systems->Initialize();
        _contexts.app.gameBarrier().Value->Add(std::move(systems));
    }

    Contexts& _contexts;
};

} // namespace

GameInitializeFeature::GameInitializeFeature(Contexts& contexts) : Feature("GameInitializeFeature")
{
    // The two systems that set the flag stand before the one that reacts to it, so that it can
    // build the game in the same pass.
    Add<AppSystemsInitializeTimeOutSystem>(contexts);
    Add<AppSystemsInitializedSystem>(contexts);
    Add<GameSystemsCreateSystem>(contexts);
}

} // namespace brindle
