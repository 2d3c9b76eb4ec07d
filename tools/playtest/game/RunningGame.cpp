#include "game/RunningGame.h"

#include "app/Game.h"
#include "app/SceneRoot.h"
#include "app/startup/GDPRManager.h"
#include "app/startup/GdprPopup.h"
#include "app/startup/LoadingScreenView.h"
#include "economy/currency/CurrencyFeature.h"
#include "engine/scene/SceneObject.h"
#include "framework/buttons/ViewButton.h"
#include "framework/tutorial/TutorialViews.h"
#include "framework/views/EntityViews.h"
#include "game/KitSample.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"

namespace brindle::playtest
{

namespace
{

SceneRoot* RootOf(const Weak<SceneObject>& root)
{
    return root ? root->Get<SceneRoot>() : nullptr;
}

Contexts* ContextsOf(const Weak<SceneObject>& root)
{
    const SceneRoot* scene = RootOf(root);
    return scene ? scene->RunContexts() : nullptr;
}

// A wallet's balance, 0 while it does not exist (before the game has started, or between restaurants for cash).
double Balance(const Weak<SceneObject>& root, CurrencyType currency)
{
    Contexts* contexts = ContextsOf(root);
    if (!contexts)
        return 0.0;
    const GameEntity* wallet = ContextsExtensions::GetEntityWithCurrency(contexts->game, currency);
    return wallet && wallet->hasAmount() ? wallet->amount().Value : 0.0;
}

} // namespace

std::optional<std::string> RunningGame::Restaurant() const
{
    Contexts* contexts = ContextsOf(_root);
    if (!contexts || !contexts->game.hasRestaurantId())
        return std::nullopt;
    return std::to_string(contexts->game.restaurantId().Value);
}

double RunningGame::Cash() const
{
    return Balance(_root, CurrencyType::Cash);
}

double RunningGame::Gems() const
{
    return Balance(_root, CurrencyType::Gems);
}

double RunningGame::Sales() const
{
    Contexts* contexts = ContextsOf(_root);
    return contexts ? SalesPaidSinceLaunch(contexts->app) : 0.0;
}

std::string RunningGame::Mode() const
{
    const SceneRoot* root = RootOf(_root);
    Contexts* contexts = root ? root->RunContexts() : nullptr;
    if (contexts && contexts->game.hasGameMode() && contexts->game.gameMode().Value == GameMode::Event)
        return "Event";
    return "Normal";
}

int RunningGame::Entities() const
{
    const SceneRoot* root = RootOf(_root);
    Contexts* contexts = root ? root->RunContexts() : nullptr;
    if (!contexts)
        return 0;
    return contexts->app.Count() + contexts->audio.Count() + contexts->game.Count() + contexts->init.Count() +
           contexts->input.Count() + contexts->service.Count() + contexts->ui.Count();
}

SceneObject* RunningGame::ConsentButton() const
{
    const SceneRoot* root = RootOf(_root);
    if (!root || !root->GDPRManager)
        return nullptr;
    GdprPopup* popup = root->GDPRManager->GDPRPopup.Get();
    if (!popup || !popup->Object().ActiveInHierarchy() || !popup->SimpleButton)
        return nullptr;
    return &popup->SimpleButton->Object();
}

bool RunningGame::IsLoading() const
{
    const SceneRoot* root = RootOf(_root);
    if (!root)
        return false;
    // Until it has faded out and hidden itself.
    const LoadingScreenView* loading = root->LoadingScreenView.Get();
    return loading && loading->Object().ActiveInHierarchy();
}

bool RunningGame::Show(const std::string& templateName)
{
    const SceneRoot* root = RootOf(_root);
    Contexts* contexts = root ? root->RunContexts() : nullptr;
    if (!contexts || !contexts->ui.hasSafeAreaParent())
        return false;
    // Found first, so that an unknown name leaves no entity behind.
    EngineOf(*contexts).Templates().Find(templateName);
    UiEntity& panel = contexts->ui.CreateEntity();
    UiEntityExtensions::AddViewFromTemplate(*contexts, panel, Template(templateName));
    panel.isOpen(true);
    return true;
}

bool RunningGame::Spotlight(SceneObject& target)
{
    const SceneRoot* root = RootOf(_root);
    Contexts* contexts = root ? root->RunContexts() : nullptr;
    if (!contexts || !contexts->ui.hasSafeAreaParent())
        return false;
    GameEntity& spotlight = SpotLightExtensions::GetSpotlight(*contexts);
    spotlight.ReplaceTransform(Weak<SceneObject>(&target));
    spotlight.isActive(true);
    return true;
}

void StartRunningGame(Engine& engine, const HostPaths& paths)
{
    RegisterTemplate(engine, KitSampleTemplate, BuildKitSample);
    SceneObject& root = StartGame(engine, paths.Assets);
    engine.Install<GameReport>(std::make_unique<RunningGame>(root));
}

} // namespace brindle::playtest
