/*
 * Builds the main canvas and the safe area, and keeps the safe area's insets and banner strip in
 * step with the contexts. The listener callbacks ignore their arguments and call UpdateSafeArea or
 * UpdateBanner, which read the current state afresh. Setup uses the same two methods, so first
 * display and later changes cannot differ.
 */
#include "framework/canvas/MainCanvas.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "framework/helpers/UiRectExtensions.h"
#include "framework/kit/Theme.h"
#include "framework/views/ConvertToEntity.h"
#include "framework/views/EntityViewProxy.h"
#include "generated/Contexts.h"

#include <fmt/format.h>

namespace brindle
{
namespace
{

// The room an ad banner takes at the bottom of the screen, in reference units.
constexpr float BannerHeight = 168.0f;

} // namespace

void MainCanvas::Setup()
{
    Entity().isMainCanvas(true);
}

void SafeAreaView::Setup()
{
    UiEntity& entity = Entity();
    entity.AddSafeAreaParent(SafeAreaParent);
    entity.AddAnySafeAreaListener(Weak<IAnySafeAreaListener>(this));
    GameEntity& listeners = Binding().GameListeners(LinkedContexts());
    listeners.AddAnyShowBannerListener(Weak<IAnyShowBannerListener>(this));
    listeners.AddAnyShowBannerRemovedListener(Weak<IAnyShowBannerRemovedListener>(this));
    // The paddings or the banner flag may have been set before this view began to listen, so the
    // present state is applied once by hand.
    UpdateSafeArea();
    UpdateBanner();
}

void SafeAreaView::OnAnySafeArea(UiEntity&, float, float)
{
    UpdateSafeArea();
}

void SafeAreaView::OnAnyShowBanner(GameEntity&)
{
    UpdateBanner();
}

void SafeAreaView::OnAnyShowBannerRemoved(GameEntity&)
{
    UpdateBanner();
}

void SafeAreaView::UpdateSafeArea()
{
    UiContext& ui = LinkedContexts().ui;
    // No safe area set yet counts as no padding.
    const float top = ui.hasSafeArea() ? ui.safeArea().TopPadding : 0.0f;
    const float bottom = ui.hasSafeArea() ? ui.safeArea().BottomPadding : 0.0f;
    UiRectExtensions::SetToFill(*SafeAreaParent);
    auto& engine = Engine();
    engine.Console().Log(fmt::format("SAFE AREA: top{} bottom: {}", top, bottom));
    RectTransform& area = *SafeArea;
    area.SetOffsetMin({area.OffsetMin().x, bottom});
    // The top offset is negative because it is measured upwards from the top anchor: paddings of
    // 80 and 40 give a max y of -80 and a min y of 40.
    area.SetOffsetMax({area.OffsetMax().x, -top});
}

void SafeAreaView::UpdateBanner()
{
    // This shows or hides the strip alone; the container for the interface views keeps its size.
    BannerSafeArea->SetActive(LinkedContexts().game.isShowBanner());
}

void BuildMainCanvas(SceneObject& root)
{
    root.Add<RectTransform>();
    auto& canvas = root.Add<Canvas>();
    root.Add<UiEntityViewProxy>();
    root.Add<MainCanvas>().UiScaler = canvas;
    // Added last, when the view already has its canvas.
    root.Add<ConvertToUiEntity>();
}

void BuildSafeArea(SceneObject& root)
{
    auto& view = root.Add<SafeAreaView>();
    root.Add<UiEntityViewProxy>();
    auto& area = root.Add<RectTransform>();
    area.FillParent();
    view.SafeArea = area;

    SceneObject& container = root.CreateChild("SafeAreaParent");
    container.Add<RectTransform>().FillParent();
    view.SafeAreaParent = container;

    // Where the banner will sit, over the interface's lowest strip.
    SceneObject& banner = root.CreateChild("BannerSafeArea");
    auto& bannerRect = banner.Add<RectTransform>();
    // Anchored across the bottom of the safe area, not of the screen, so the strip stands above
    // the bottom padding. With a pivot at its foot it grows upwards by BannerHeight.
    bannerRect.SetAnchors({0, 0}, {1, 0});
    bannerRect.SetPivot({0.5f, 0});
    bannerRect.SetSizeDelta({0, BannerHeight});
    banner.Add<UiImage>().SetTint(kit::Palette::Ink.WithAlpha(0.85f));
    view.BannerSafeArea = banner;
}

} // namespace brindle
