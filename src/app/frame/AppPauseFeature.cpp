#include "app/frame/AppPauseFeature.h"

#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"

#include <fmt/format.h>

namespace brindle
{
namespace
{

std::string_view KindName(AppPauseType kind)
{
    switch (kind)
    {
    case AppPauseType::User: return "User";
    case AppPauseType::Ad: return "Ad";
    case AppPauseType::Shop: return "Shop";
    }
    return "Unknown";
}

// Logs the kind of the pause that just ended and removes it. It runs after the timers' correction on resume, which
// still reads the kind.
class AppPauseRemoveSystem final : public ecs::ReactiveSystem<AppEntity>
{
public:
    explicit AppPauseRemoveSystem(Contexts& contexts)
        : ReactiveSystem(contexts.app, AppMatcher::AppPaused().Removed()), _contexts(contexts)
    {}

private:
    bool Filter(const AppEntity& e) const override { return !e.isAppPaused() && _contexts.app.hasAppPauseType(); }

    void Execute(AppEntity&) override
    {
        AppContext& app = _contexts.app;
        if (!app.hasAppPauseType())
            return;
        EngineOf(_contexts).Console().Log(
            fmt::format("<color=yellow><b>AppPause: {}</b></color>", KindName(app.appPauseType().Value)));
        app.RemoveAppPauseType();
    }

    Contexts& _contexts;
};

// Records why the app paused: an ad while a video plays, the shop while a purchase is processing, else the player.
class AppPauseSystem final : public ecs::ReactiveSystem<AppEntity>
{
public:
    explicit AppPauseSystem(Contexts& contexts)
        : ReactiveSystem(contexts.app, AppMatcher::AppPaused().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const AppEntity& e) const override { return e.isAppPaused(); }
    void Execute(AppEntity&) override { _contexts.app.ReplaceAppPauseType(GetPauseType()); }

    AppPauseType GetPauseType() const
    {
        GameContext& game = _contexts.game;
        if (game.isRewardedVideoPlaying() || game.isInterstitialVideoPlaying())
            return AppPauseType::Ad;
        if (game.isIapPurchaseProcessing())
            return AppPauseType::Shop;
        return AppPauseType::User;
    }

    Contexts& _contexts;
};

} // namespace

AppPauseFeature::AppPauseFeature(Contexts& contexts) : Feature("AppPauseFeature")
{
    Add<AppPauseRemoveSystem>(contexts);
    Add<AppPauseSystem>(contexts);
}

} // namespace brindle
