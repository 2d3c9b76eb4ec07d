/*
 * Covers the screen while the game loads and fades away once it can be played. BuildLoadingScreen
 * creates the background and a column with logo, title and caption, and gives the view its fade
 * group. Initialize, which needs that group, registers the view as a listener on an App entity;
 * the event starts the fade, and the end of the fade switches the object off.
 */
#include "app/startup/LoadingScreenView.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"

namespace brindle
{

void LoadingScreenView::Initialize(Contexts& contexts)
{
    // An entity of the view's own, made to carry the listener.
    _linkedEntity = &contexts.app.CreateEntity();
    _linkedEntity->AddAnyAppSystemsInitializedListener(Weak<IAnyAppSystemsInitializedListener>(this));
    FadeGroup->SetAlpha(1.0f);
    // Nothing here clears this again, so taps stay blocked during the fade until the object is
    // switched off.
    FadeGroup->BlocksRaycasts = true;
}

void LoadingScreenView::OnAnyAppSystemsInitialized(AppEntity&)
{
    // The moment the game can be played, which is what a launch is timed to; the fade follows.
    Engine().Console().Log("[Loading] The game is ready to play");
    Engine()
        .Tweens()
        .Fade(*FadeGroup, 0.0f, FadeSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([view = Weak<LoadingScreenView>(this)] {
            // The view may be gone before the fade ends, and the weak handle then gives null.
            if (LoadingScreenView* live = view.Get())
                live->Object().SetActive(false);
        });
}

namespace
{

// Adds the RectTransform at once, because the callers go on to Require it.
SceneObject& Box(SceneObject& parent, const char* name)
{
    SceneObject& object = parent.CreateChild(name);
    object.Add<RectTransform>();
    return object;
}

// Returns the text so that the caller can give its object a layout height.
Text& Caption(SceneObject& parent, const char* name, const char* text, float size, Color tint)
{
    SceneObject& object = Box(parent, name);
    auto& caption = object.Add<Text>();
    caption.SetText(text);
    caption.SetSize(size);
    caption.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    caption.SetWrap(false);
    kit::SetTextColour(caption, tint);
    return caption;
}

} // namespace

void BuildLoadingScreen(SceneObject& root)
{
    auto& view = root.Add<LoadingScreenView>();
    root.Require<RectTransform>().FillParent();
    view.FadeGroup = root.Add<CanvasGroup>();

    // Opaque and taking every tap, over the whole screen.
    SceneObject& back = Box(root, "Background");
    back.Require<RectTransform>().FillParent();
    back.Add<UiImage>().SetTint(kit::Palette::Header);

    SceneObject& column = Box(root, "Column");
    auto& rect = column.Require<RectTransform>();
    rect.SetSizeDelta({900, 900});
    rect.SetAnchoredPosition({0, 120});
    auto& layout = column.Add<ColumnLayout>();
    layout.Spacing = kit::Size::Step * 3;
    layout.ChildAlignment = {0.5f, 0.5f};
    // The column sets its children's heights from their preferred ones: 432 for the logo, 168 for
    // the title and 60 for the caption make 660, which leaves 240 of the 900 for the two gaps.
    layout.ControlChildWidth = layout.ControlChildHeight = layout.ExpandChildWidth = true;

    SceneObject& badge = Box(column, "Logo");
    badge.Require<RectTransform>().SetSizeDelta({432, 432});
    // Repeats the height set above, since the column controls the heights of its children.
    badge.Add<LayoutElement>().PreferredHeight = 432;
    auto& logo = badge.Add<UiImage>();
    logo.SetSprite(GameAssets::Of(root.Engine()).Sprite("ui/logo.svg"));
    // The column also stretches its children's width beyond the logo's 432, so the picture has to
    // keep its own proportions.
    logo.SetPreserveAspect(true);
    logo.SetRaycastTarget(false);

    Caption(column, "Title", "Brindlecourt", 132, kit::Palette::White).Object().Add<LayoutElement>().PreferredHeight =
        168;
    Caption(column, "Caption", "Warming up the kitchen…", kit::Size::Text, kit::Palette::Panel)
        .Object()
        .Add<LayoutElement>()
        .PreferredHeight = 60;
}

} // namespace brindle
