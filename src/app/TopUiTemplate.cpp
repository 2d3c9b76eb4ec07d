#include "app/TopUiTemplate.h"

#include "app/RestaurantScreen.h"
#include "characters/screens/CharacterScreens.h"
#include "economy/stats/TotalProductionBoostView.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "framework/citymap/CityMap.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/settings/SettingsMenu.h"
#include "framework/topbar/TopUiView.h"

namespace brindle
{
namespace
{

// A corner of the bar: anchored at the top of the safe area, a step in from its side.
RectTransform& Corner(SceneObject& object, float side)
{
    auto& rect = object.Require<RectTransform>();
    rect.SetAnchors({side, 1}, {side, 1});
    rect.SetPivot({side, 1});
    rect.SetAnchoredPosition({side < 0.5f ? kit::Size::Step * 3 : -kit::Size::Step * 3, -kit::Size::Step * 3});
    return rect;
}

} // namespace

void BuildTopUiView(SceneObject& root)
{
    auto& rect = root.Get<RectTransform>() ? *root.Get<RectTransform>() : root.Add<RectTransform>();
    rect.FillParent();
    auto& bar = root.Add<TopUiViewOld>();

    // The buttons of the restaurant make way while a panel of the game is open.
    SceneObject& buttons = root.CreateChild("Buttons");
    buttons.Add<RectTransform>().FillParent();
    buttons.Add<HideOnGameAnyOpenView>();

    BeveledViewButton& map =
        kit::IconButton(buttons, "Map", "ui/icons/map.svg", kit::Tone::Info, kit::Size::ButtonHeight);
    Corner(map.Object(), 0);
    map.Object().Add<MapOpenView>().Button = map;
    BeveledViewButton& settings =
        kit::IconButton(buttons, "Settings", "ui/icons/settings.svg", kit::Tone::Plain, kit::Size::ButtonHeight);
    Corner(settings.Object(), 1);
    settings.Object().Add<OpenSettingsView>().Button = settings;

    // The cook's equipment, the stored chests and the invite, down the left side under the map.
    SceneObject& character = buttons.CreateChild("Character");
    auto& characterRect = character.Add<RectTransform>();
    characterRect.SetAnchors({0, 1}, {0, 1});
    characterRect.SetPivot({0, 1});
    characterRect.SetSizeDelta({kit::Size::ButtonHeight * 1.2f, kit::Size::ButtonHeight * 4.4f});
    characterRect.SetAnchoredPosition({kit::Size::Step * 3, -kit::Size::Step * 6 - kit::Size::ButtonHeight});
    auto& characterColumn = character.Add<ColumnLayout>();
    characterColumn.Spacing = kit::Size::Step * 2;
    characterColumn.ChildAlignment = {0.5f, 1.0f};
    BuildCharacterButtons(character);
    // The buttons show and hide themselves, so the column as a whole steps aside for a station's panel over it.
    StepAsideForStationPopup(root, {Weak<SceneObject>(&character)});

    // The sale bonus under the cash at the top centre.
    SceneObject& boost = root.CreateChild("Boost");
    auto& boostRect = boost.Add<RectTransform>();
    boostRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    boostRect.SetPivot({0.5f, 1});
    boostRect.SetSizeDelta({240, 72});
    boostRect.SetAnchoredPosition({0, -kit::Size::Step * 16});
    auto& boostText = boost.Add<TotalProductionBoostView>();
    SceneObject& pill = boost.CreateChild("Badge");
    pill.Add<RectTransform>().FillParent();
    auto& pillImage = pill.Add<UiImage>();
    pillImage.SetRounded(36);
    pillImage.SetTint(kit::Palette::Cash);
    pillImage.SetRaycastTarget(false);
    boostText.Badge = Weak<SceneObject>(&pill);
    SceneObject& label = boost.CreateChild("Label");
    label.Add<RectTransform>().FillParent();
    auto& text = label.Add<Text>();
    text.SetSize(kit::Size::Text);
    text.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    text.SetWrap(false);
    kit::SetTextColour(text, kit::Palette::Ink);
    boostText.ProductionBoostText = text;

    BeveledViewButton& close = kit::CloseButton(root);
    Corner(close.Object(), 1);
    bar.CloseButton = close;
}

} // namespace brindle
