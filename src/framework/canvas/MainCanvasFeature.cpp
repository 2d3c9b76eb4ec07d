#include "framework/canvas/MainCanvasFeature.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "framework/canvas/MainCanvas.h"
#include "framework/canvas/UiContextExtensions.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"
#include "model/config/IMainCanvasConfig.h"

#include <stdexcept>

namespace brindle
{
namespace
{

Vector2 ReferenceResolution(Contexts& contexts)
{
    GameContext& game = contexts.game;
    if (game.hasMainCanvasConfig() && game.mainCanvasConfig().Value)
        return game.mainCanvasConfig().Value->ReferenceResolution();
    return {1080.0f, 1920.0f};
}

// The device's unsafe margins at the top and the bottom, in reference units, once a run.
class SafeAreaSystem final : public ecs::IInitializeSystem
{
public:
    explicit SafeAreaSystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override
    {
        const Screen& screen = EngineOf(_contexts).Screen();
        const float height = float(screen.Size.y);
        const float reference = ReferenceResolution(_contexts).y;
        const float top = (height - (screen.SafeArea.Y + screen.SafeArea.Height)) / height * reference;
        const float bottom = screen.SafeArea.Y / height * reference;
        _contexts.ui.ReplaceSafeArea(top, bottom);
    }

private:
    Contexts& _contexts;
};

// Scales the main canvas to the reference resolution and puts the safe area on it. A run whose scene has no main
// canvas gets one from its template.
class MainCanvasInitializeSystem final : public ecs::IInitializeSystem, public ecs::ITearDownSystem
{
public:
    explicit MainCanvasInitializeSystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override
    {
        Engine& engine = EngineOf(_contexts);
        RegisterTemplate(engine, MainCanvas::TemplateName, BuildMainCanvas);
        RegisterTemplate(engine, SafeAreaView::TemplateName, BuildSafeArea);
        if (!_contexts.ui.isMainCanvas())
            _made = engine.Scene().Instantiate(Template(MainCanvas::TemplateName));
        UiEntity* entity = _contexts.ui.mainCanvasEntity();
        if (!entity || !entity->hasViewObjectLink() || !entity->viewObjectLink().Value)
            throw std::logic_error("The main canvas has no view");
        SceneObject& object = *entity->viewObjectLink().Value;
        MainCanvas& view = object.Require<MainCanvas>();
        view.UiScaler->ReferenceResolution = ReferenceResolution(_contexts);
        UiContextExtensions::CreateSafeArea(_contexts, object);
    }

    // A canvas made for this run goes with it, and the next run makes its own.
    void TearDown() override
    {
        if (SceneObject* canvas = _made.Get())
            canvas->Destroy();
    }
    // Also when the run ends without a quit, and at once: the views on it hold the run's entities and pictures.
    ~MainCanvasInitializeSystem() override
    {
        if (SceneObject* canvas = _made.Get())
            canvas->DestroyImmediate();
    }

private:
    Contexts& _contexts;
    Weak<SceneObject> _made;
};

} // namespace

MainCanvasFeature::MainCanvasFeature(Contexts& contexts) : Feature("MainCanvasFeature")
{
    Add<SafeAreaSystem>(contexts);
    Add<MainCanvasInitializeSystem>(contexts);
}

} // namespace brindle
