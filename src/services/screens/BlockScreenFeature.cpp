/*
 * At start, one system builds the block screen from a template, links it to a new UI entity and
 * lets its view subscribe to the game's events. The screen goes under the safe-area parent if
 * there is one, otherwise under a canvas made for it. After that the view shows and hides itself.
 */
#include "services/screens/BlockScreenFeature.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"
#include "services/screens/ServiceScreens.h"

namespace brindle
{
namespace
{

class BlockScreenInitializeSystem final : public ecs::IInitializeSystem
{
public:
    explicit BlockScreenInitializeSystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override
    {
        Engine& engine = EngineOf(_contexts);
        // The templates belong to the engine, so the name may already be registered when this
        // runs.
        if (!engine.Templates().Contains(BlockScreenView::TemplateName))
            engine.Templates().Register(BlockScreenView::TemplateName, BuildBlockInputView);
        SceneObject* parent = nullptr;
        if (_contexts.ui.hasSafeAreaParent())
            parent = _contexts.ui.safeAreaParent().Value.Get();
        // Tests the pointer and not the component, because the component's link can be empty too.
        if (!parent)
        {
            // Before the main canvas exists, a canvas of its own over the interface.
            SceneObject& canvas = engine.Scene().Create("BlockScreenCanvas");
            canvas.Add<Canvas>().SortOrder = BlockScreenSortOrder;
            canvas.Add<RectTransform>();
            parent = &canvas;
        }
        SceneObject& view = engine.Scene().Instantiate(BlockScreenView::TemplateName, parent);
        UiEntity& entity = _contexts.ui.CreateEntity();
        entity.AddViewObjectLink(Weak<SceneObject>(&view));
        // Setup ends by hiding the view, so the screen starts out of sight.
        view.Require<BlockScreenView>().Setup(_contexts);
    }

private:
    Contexts& _contexts;
};

} // namespace

BlockScreenFeature::BlockScreenFeature(Contexts& contexts) : Feature("BlockScreenFeature")
{
    Add<BlockScreenInitializeSystem>(contexts);
}

} // namespace brindle
