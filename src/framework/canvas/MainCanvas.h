#pragma once

#include "engine/core/Weak.h"
#include "framework/views/EntityView.h"
#include "generated/GameListeners.h"
#include "generated/UiListeners.h"

#include <string_view>

namespace brindle
{

class Canvas;
class RectTransform;
class SceneObject;

// The view of the one canvas that every interface view lives on. The template "MainCanvas" binds itself to a new Ui
// entity when it is made.
class MainCanvas final : public UiEntityView
{
public:
    static constexpr std::string_view TemplateName = "MainCanvas";

    Weak<Canvas> UiScaler;

protected:
    void Setup() override;
};

// Keeps the interface clear of the device's notch and home indicator: its container, the Ui context's
// SafeAreaParent, is where interface views are made. While an ad banner is wanted, the banner's room is shown.
class SafeAreaView final : public UiEntityView,
                           public IAnySafeAreaListener,
                           public IAnyShowBannerListener,
                           public IAnyShowBannerRemovedListener
{
public:
    static constexpr std::string_view TemplateName = "SafeArea";

    Weak<RectTransform> SafeArea;
    Weak<SceneObject> SafeAreaParent;
    Weak<SceneObject> BannerSafeArea;

    void OnAnySafeArea(UiEntity& entity, float topPadding, float bottomPadding) override;
    void OnAnyShowBanner(GameEntity& entity) override;
    void OnAnyShowBannerRemoved(GameEntity& entity) override;

protected:
    void Setup() override;

private:
    void UpdateSafeArea();
    void UpdateBanner();
};

void BuildMainCanvas(SceneObject& root);
void BuildSafeArea(SceneObject& root);

} // namespace brindle
