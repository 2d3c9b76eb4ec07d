#include "app/RestaurantScreen.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/views/EntityViewProxy.h"

namespace brindle
{

void RestaurantUiPanelView::Setup()
{
    Object().SetActive(false);
    // The features' entities are made later in the entry frame than this panel: the buttons bind once it is over.
    Binding().Play(Engine().Tweens().DelayedCall(0.0f, [this] {
        if (!IsBound())
            return;
        Contexts& contexts = LinkedContexts();
        Buttons.Upgrades->Setup(contexts);
        Buttons.Skills->Setup(contexts);
        Buttons.Boost->Setup(contexts);
        Buttons.Buy->Setup(contexts);
        Object().SetActive(true);
    }));
}

void RestaurantUiPanelView::Cleanup()
{
    Buttons.Upgrades->Cleanup();
    Buttons.Skills->Cleanup();
    Buttons.Boost->Cleanup();
    Buttons.Buy->Cleanup();
    GameEntityView::Cleanup();
}

void BuildRestaurantUiView(SceneObject& root)
{
    root.Add<GameEntityViewProxy>();
    auto& view = root.Add<RestaurantUiPanelView>();
    if (!root.Get<RectTransform>())
        root.Add<RectTransform>();
    root.Require<RectTransform>().FillParent();
    SceneObject& bottom = root.CreateChild("Actions");
    auto& rect = bottom.Add<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, kit::Size::ButtonHeight + kit::Size::Step * 4});
    SceneObject& row = kit::Row(bottom);
    row.Require<RectTransform>().FillParent();
    view.Buttons = BuildProgressionButtons(row);
}

} // namespace brindle
