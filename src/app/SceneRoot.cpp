#include "app/SceneRoot.h"

#include "app/AppController.h"
#include "app/AppSystems.h"
#include "app/ApplicationMemoryHelper.h"
#include "app/init/InitController.h"
#include "app/startup/GDPRManager.h"
#include "app/startup/GdprPopup.h"
#include "app/startup/LoadingScreenView.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "generated/Contexts.h"
#include "model/Barrier.h"
#include "model/Logger.h"
#include "model/Runtime.h"
#include "model/time/DateTimeProvider.h"
#include "platform/ads/AdMediation.h"

namespace brindle
{
namespace
{

// The consent popup stands above the loading screen, which stands above everything the game shows.
constexpr int LoadingScreenSortOrder = 800;
constexpr int ConsentSortOrder = 900;

} // namespace

SceneRoot::SceneRoot() = default;
SceneRoot::~SceneRoot() = default;

void SceneRoot::OnCreated()
{
    auto& engine = Engine();
    // A run starts from contexts of its own, with ids from 0.
    Contexts::DestroySharedInstance();
    _contexts = &Contexts::sharedInstance();
    _binding = std::make_unique<EngineBinding>(*_contexts, engine);
    DateTimeProvider::Use(engine.Clock(), engine.TimeZone());
    _contexts->ResetEntityIds();
    _contexts->AddEntityIdEventHandlers();

    _contexts->init.CreateEntity().AddAnyInitCompleteListener(Weak<IAnyInitCompleteListener>(this));

    auto init = std::make_unique<InitController>(*_contexts);
    init->Initialize();
    GDPRManager->Initialize(*_contexts);
    LoadingScreenView->Initialize(*_contexts);
    _contextController = std::move(init);
    engine.SetRoot(Weak<IRoot>(this));
}

void SceneRoot::OnFrame()
{
    if (!_suspended)
        Update();
}

void SceneRoot::Suspend(bool suspended)
{
    if (suspended == _suspended)
        return;
    // The pause's own frame still runs, so that it records the pause and writes the game.
    if (suspended)
        OnPause(true);
    _suspended = suspended;
    if (!suspended)
        OnPause(false);
}

void SceneRoot::Update()
{
    if (!_contextController)
        return;
    struct Updating
    {
        SceneRoot& Root;
        explicit Updating(SceneRoot& root) : Root(root) { ++Root._updating; }
        ~Updating()
        {
            if (--Root._updating == 0)
                Root._replaced.clear();
        }
    } updating(*this);
    _contextController->OnUpdate();
}

void SceneRoot::OnPause(bool paused)
{
    if (!_contexts)
        return;
    if (_contextController)
        _contextController->OnPause(paused);
    // One more frame at once, in which the game saves and records the pause.
    if (paused)
        Update();
}

void SceneRoot::OnQuit()
{
    if (_contextController)
        _contextController->OnTeardown();
}

void SceneRoot::OnAnyInitComplete(InitEntity&)
{
    auto app = std::make_unique<AppController>(*_contexts);
    app->Initialize();
    _contextController->OnTeardown();
    // The init controller is still running the pass that called this.
    _replaced.push_back(std::move(_contextController));
    _contextController = std::move(app);
}

void SceneRoot::OnDestroyed()
{
    End();
}

// Ends the run: the feature lists go first, while every context they watch still stands, then the contexts.
void SceneRoot::End()
{
    if (!_contexts)
        return;
    auto& engine = Engine();
    if (engine.Find<IAdMediation>())
        engine.Get<IAdMediation>().ClearHandlers();

    // The lists held by App components are taken out first, so that none of them dies inside a context's own
    // destruction of its entities.
    AppContext& app = _contexts->app;
    std::vector<std::shared_ptr<ecs::ISystem>> lists;
    if (app.hasAppSystems())
    {
        lists.push_back(app.appSystems().value);
        app.RemoveAppSystems();
    }
    if (app.hasBeforeGameBarrier())
    {
        lists.push_back(app.beforeGameBarrier().Value);
        app.RemoveBeforeGameBarrier();
    }
    if (app.hasGameBarrier())
    {
        lists.push_back(app.gameBarrier().Value);
        app.RemoveGameBarrier();
    }
    if (app.hasAfterGameBarrier())
    {
        lists.push_back(app.afterGameBarrier().Value);
        app.RemoveAfterGameBarrier();
    }
    if (app.hasFinalBarrier())
    {
        lists.push_back(app.finalBarrier().Value);
        app.RemoveFinalBarrier();
    }
    _replaced.clear();
    _contextController.reset();
    lists.clear();

    // The run's logger writes into its contexts.
    Logger::SetLogger(nullptr);
    _contexts->Reset();
    _binding.reset();
    DateTimeProvider::Reset();
    _contexts = nullptr;
    Contexts::DestroySharedInstance();
}

void BuildSceneRoot(SceneObject& root)
{
    root.Add<ApplicationMemoryHelper>();
    SceneObject& loading = root.CreateChild("LoadingScreen");
    loading.Add<Canvas>().SortOrder = LoadingScreenSortOrder;
    SceneObject& loadingScreen = loading.CreateChild("Screen");
    loadingScreen.Add<RectTransform>();
    BuildLoadingScreen(loadingScreen);

    SceneObject& consent = root.CreateChild("Consent");
    consent.Add<Canvas>().SortOrder = ConsentSortOrder;
    auto& manager = consent.Add<brindle::GDPRManager>();
    SceneObject& popup = consent.CreateChild("Popup");
    popup.Add<RectTransform>();
    BuildGdprPopup(popup);
    manager.GDPRPopup = popup.Require<GdprPopup>();

    // Added last, so that the screens it starts have been created when it starts.
    auto& view = root.Add<SceneRoot>();
    view.LoadingScreenView = loadingScreen.Require<brindle::LoadingScreenView>();
    view.GDPRManager = manager;
}

} // namespace brindle
