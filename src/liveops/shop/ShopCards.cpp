/*
 * Builds the scene objects that shop cards are made of and hands back references to the part a
 * caller goes on to fill. Row makes the card with its layout, and Texts, Picture and the price
 * buttons add parts under the parent they are given. Sizes are set through layout elements, in
 * steps of the kit, so parts with a fixed width keep it and the text column takes the rest.
 */
#include "liveops/shop/ShopCards.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"

#include <string>

namespace brindle::ShopCards
{

SceneObject& Row(SceneObject& parent, std::string_view name, const Color& tint)
{
    SceneObject& card = parent.CreateChild(std::string(name));
    card.Add<RectTransform>();
    card.Add<LayoutElement>().PreferredHeight = RowHeight;
    auto& face = card.Add<UiImage>();
    face.SetRounded(kit::Size::ButtonCorner);
    face.SetTint(tint);
    // The face takes no raycasts, so it does not catch presses meant for something else.
    face.SetRaycastTarget(false);
    auto& row = card.Add<RowLayout>();
    row.Padding = {kit::Size::Step * 2, kit::Size::Step * 2, kit::Size::Step * 2, kit::Size::Step * 2};
    row.Spacing = kit::Size::Step * 2;
    row.ChildAlignment = {0.0f, 0.5f};
    row.ControlChildWidth = row.ControlChildHeight = true;
    return card;
}

SceneObject& Texts(SceneObject& card)
{
    SceneObject& texts = card.CreateChild("Texts");
    texts.Add<RectTransform>();
    auto& element = texts.Add<LayoutElement>();
    // With no minimum or preferred width and a flexible share of one, long text cannot push the
    // price out of the row.
    element.FlexibleWidth = 1.0f;
    element.MinWidth = element.PreferredWidth = 0.0f;
    // The row's height less its two steps of padding above and two below.
    element.PreferredHeight = RowHeight - kit::Size::Step * 4;
    auto& column = texts.Add<ColumnLayout>();
    column.ChildAlignment = {0.0f, 0.5f};
    column.ControlChildWidth = column.ControlChildHeight = column.ExpandChildWidth = true;
    return texts;
}

Text& Line(SceneObject& parent, std::string_view text, float size, const Color& colour, float height)
{
    SceneObject& object = parent.CreateChild("Line");
    object.Add<RectTransform>();
    object.Add<LayoutElement>().PreferredHeight = height;
    auto& line = object.Add<Text>();
    line.SetText(std::string(text));
    // With wrapping off, a long text shrinks from the given size down to the smallest one instead
    // of breaking into a second line.
    line.SetAutoSize(kit::Size::SmallestText, size);
    line.SetAlign(TextAlign::Left, TextVerticalAlign::Middle);
    line.SetWrap(false);
    kit::SetTextColour(line, colour);
    return line;
}

UiImage& Picture(SceneObject& parent, float size)
{
    UiImage& image = kit::Icon(parent, nullptr, size);
    image.SetPreserveAspect(true);
    return image;
}

BeveledViewButton& PriceButton(SceneObject& parent, std::string_view name, kit::Tone tone)
{
    BeveledViewButton& button = kit::Button(parent, name, tone);
    SceneObject& object = button.Object();
    // Both the rect and the layout element get the size: the first holds under a plain parent, the
    // second where a layout controls its children.
    object.Require<RectTransform>().SetSizeDelta({PriceWidth, kit::Size::ButtonHeight});
    auto& element = object.Require<LayoutElement>();
    element.PreferredWidth = PriceWidth;
    element.PreferredHeight = kit::Size::ButtonHeight;
    return button;
}

BeveledViewButton& CurrencyPriceButton(SceneObject& parent, std::string_view name, kit::Tone tone,
                                       std::shared_ptr<Sprite> currency)
{
    BeveledViewButton& button = PriceButton(parent, name, tone);
    // Relies on the kit's button having a "Face" child with a "Label" in it. The new "Currency"
    // child is later found by that name.
    SceneObject& face = *button.Object().Find("Face");
    constexpr float size = kit::Size::Step * 5;
    SceneObject& icon = face.CreateChild("Currency");
    auto& rect = icon.Add<RectTransform>();
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({size, size});
    rect.SetAnchoredPosition({kit::Size::Step * 2, 0});
    auto& image = icon.Add<UiImage>();
    image.SetSprite(std::move(currency));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    auto& label = face.Find("Label")->Require<RectTransform>();
    // The picture starts two steps in and is five wide, so it ends at seven; the label starts at
    // eight, which leaves a gap of one step.
    label.SetOffsetMin({kit::Size::Step * 3 + size, 0});
    return button;
}

Text& Amount(SceneObject& parent, std::shared_ptr<Sprite> picture, std::string_view text, float width,
             const Color& tint)
{
    SceneObject& pill = parent.CreateChild("Amount");
    pill.Add<RectTransform>().SetSizeDelta({width, kit::Size::Text + kit::Size::Step * 2});
    auto& size = pill.Add<LayoutElement>();
    size.PreferredWidth = width;
    size.PreferredHeight = kit::Size::Text + kit::Size::Step * 2;
    auto& face = pill.Add<UiImage>();
    face.SetRounded(kit::Size::Step * 2);
    face.SetTint(tint);
    face.SetRaycastTarget(false);
    // One step less than the pill's height, so half a step stays free above and below the picture.
    constexpr float iconSize = kit::Size::Text + kit::Size::Step;
    SceneObject& icon = pill.CreateChild("Picture");
    auto& iconRect = icon.Add<RectTransform>();
    iconRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    iconRect.SetPivot({0, 0.5f});
    iconRect.SetSizeDelta({iconSize, iconSize});
    iconRect.SetAnchoredPosition({kit::Size::Step * 0.5f, 0});
    auto& image = icon.Add<UiImage>();
    image.SetSprite(std::move(picture));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    SceneObject& number = pill.CreateChild("Number");
    auto& numberRect = number.Add<RectTransform>();
    numberRect.FillParent();
    // The picture ends half a step past its own width and the number starts a whole step past it,
    // so half a step lies between them.
    numberRect.SetOffsetMin({iconSize + kit::Size::Step, 0});
    numberRect.SetOffsetMax({-kit::Size::Step, 0});
    auto& label = number.Add<Text>();
    label.SetText(std::string(text));
    label.SetAutoSize(kit::Size::SmallestText, kit::Size::Text);
    label.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    label.SetWrap(false);
    kit::SetTextColour(label, kit::Palette::Ink);
    return label;
}

Text& LabelOf(BeveledViewButton& button)
{
    return button.Object().Find("Face/Label")->Require<Text>();
}

} // namespace brindle::ShopCards
