#include "game/RunningGame.h"

#include "app/Game.h"
#include "app/SceneRoot.h"
#include "app/startup/GDPRManager.h"
#include "app/startup/GdprPopup.h"
#include "app/startup/LoadingScreenView.h"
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

} // namespace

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
