#include "framework/kit/Kit.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/kit/PressLook.h"
#include "framework/kit/Theme.h"

#include <string>

namespace brindle::kit
{
namespace
{

RectTransform& Rect(SceneObject& object)
{
    if (auto* rect = object.Get<RectTransform>())
        return *rect;
    return object.Add<RectTransform>();
}

SceneObject& Part(SceneObject& parent, std::string_view name)
{
    SceneObject& object = parent.CreateChild(std::string(name));
    Rect(object);
    return object;
}

UiImage& Fill(SceneObject& object, const Color& tint, float corner = 0.0f)
{
    auto& image = object.Add<UiImage>();
    if (corner > 0.0f)
        image.SetRounded(corner);
    image.SetTint(tint);
    return image;
}

Text& Label(SceneObject& object, std::string_view text, float size, const Color& tint)
{
    auto& label = object.Add<Text>();
    label.SetText(std::string(text));
    label.SetAutoSize(Size::SmallestText, size);
    label.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    SetTextColour(label, tint);
    return label;
}

// A tone mixed towards the ink, for lips.
Color Darker(const Color& color)
{
    constexpr float ink = 0.3f;
    const Color& i = Palette::Ink;
    return {color.R + (i.R - color.R) * ink, color.G + (i.G - color.G) * ink, color.B + (i.B - color.B) * ink, color.A};
}

} // namespace

void SetTextColour(Text& text, const Color& colour)
{
    TextStyle style = text.Style();
    style.Tint = colour;
    text.SetStyle(style);
}

Color FaceColor(Tone tone)
{
    switch (tone)
    {
    case Tone::Go: return Palette::Go;
    case Tone::Plain: return Palette::Inset;
    case Tone::Info: return Palette::Info;
    case Tone::Warning: return Palette::Warning;
    case Tone::Cash: return Palette::Cash;
    case Tone::Gems: return Palette::Gems;
    }
    return Palette::Inset;
}

Color LipColor(Tone tone)
{
    return Darker(FaceColor(tone));
}

SceneObject& Screen(Engine& engine, std::string_view name, int sortOrder)
{
    SceneObject& canvasObject = engine.Scene().Create(std::string(name));
    auto& canvas = canvasObject.Add<Canvas>();
    canvas.SortOrder = sortOrder;
    SceneObject& safe = Part(canvasObject, "SafeArea");
    safe.Add<SafeArea>();
    return safe;
}

SceneObject& Popup(SceneObject& root, std::string_view title)
{
    Rect(root).FillParent();
    root.Add<CanvasGroup>();

    SceneObject& dim = Part(root, "Dim");
    Rect(dim).FillParent();
    Fill(dim, Palette::Dim);

    SceneObject& panel = Part(root, "Panel");
    Rect(panel).SetSizeDelta({Size::PopupWidth, 600.0f});
    Fill(panel, Palette::Panel, Size::PanelCorner);
    auto& column = panel.Add<ColumnLayout>();
    column.ControlChildWidth = column.ControlChildHeight = column.ExpandChildWidth = true;
    panel.Add<ContentSizeFitter>().Vertical = ContentSizeFitter::Fit::PreferredSize;

    SceneObject& header = Part(panel, "Header");
    header.Add<LayoutElement>().PreferredHeight = Size::HeaderHeight;
    Fill(header, Palette::Header, Size::PanelCorner);
    // The header's lower corners are square where it meets the body.
    SceneObject& square = Part(header, "Square");
    auto& squareRect = Rect(square);
    squareRect.SetAnchors({0, 0}, {1, 0});
    squareRect.SetPivot({0.5f, 0});
    squareRect.SetSizeDelta({0, Size::PanelCorner});
    Fill(square, Palette::Header);
    SceneObject& heading = Part(header, "Title");
    Rect(heading).FillParent();
    Rect(heading).SetOffsetMin({Size::Step * 4, 0});
    Rect(heading).SetOffsetMax({-Size::Step * 4, 0});
    Label(heading, title, Size::Title, Palette::White).SetWrap(false);

    SceneObject& body = Part(panel, "Body");
    auto& content = body.Add<ColumnLayout>();
    content.Padding = {Size::Step * 4, Size::Step * 4, Size::Step * 4, Size::Step * 5};
    content.Spacing = Size::Step * 3;
    content.ChildAlignment = {0.5f, 1.0f};
    content.ControlChildWidth = content.ControlChildHeight = content.ExpandChildWidth = true;
    return body;
}

SceneObject& PopupPanel(SceneObject& root)
{
    return *root.Find("Panel");
}

Text& Paragraph(SceneObject& parent, std::string_view text)
{
    SceneObject& object = Part(parent, "Paragraph");
    auto& paragraph = object.Add<Text>();
    paragraph.SetText(std::string(text));
    paragraph.SetSize(Size::Text);
    paragraph.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    paragraph.SetWrap(true);
    SetTextColour(paragraph, Palette::Ink);
    return paragraph;
}

SceneObject& Row(SceneObject& parent)
{
    SceneObject& row = Part(parent, "Row");
    auto& layout = row.Add<RowLayout>();
    layout.Spacing = Size::Step * 2;
    layout.ChildAlignment = {0.5f, 0.5f};
    layout.ControlChildHeight = true;
    row.Add<LayoutElement>().PreferredHeight = Size::ButtonHeight;
    return row;
}

SimpleButton& Button(SceneObject& parent, std::string_view label, Tone tone)
{
    SceneObject& button = Part(parent, std::string("Button ") + std::string(label));
    Rect(button).SetSizeDelta({480.0f, Size::ButtonHeight});
    auto& element = button.Add<LayoutElement>();
    element.PreferredWidth = 480.0f;
    element.PreferredHeight = Size::ButtonHeight;
    // Takes the taps over the whole button, lip included.
    Fill(button, Palette::White.WithAlpha(0.0f));

    SceneObject& lip = Part(button, "Lip");
    Rect(lip).FillParent();
    Fill(lip, LipColor(tone), Size::ButtonCorner).SetRaycastTarget(false);

    SceneObject& face = Part(button, "Face");
    Fill(face, FaceColor(tone), Size::ButtonCorner).SetRaycastTarget(false);
    SceneObject& text = Part(face, "Label");
    Rect(text).FillParent();
    Rect(text).SetOffsetMin({Size::Step * 2, 0});
    Rect(text).SetOffsetMax({-Size::Step * 2, 0});
    Label(text, label, Size::ButtonText, tone == Tone::Plain ? Palette::Ink : Palette::White).SetWrap(false);

    button.Add<PressLook>(face, Size::ButtonLip);
    return button.Add<SimpleButton>();
}

SceneObject& Inset(SceneObject& parent, std::string_view name)
{
    SceneObject& box = Part(parent, name);
    Fill(box, Palette::Inset, Size::ButtonCorner);
    auto& column = box.Add<ColumnLayout>();
    column.Padding = {Size::Step * 2, Size::Step * 2, Size::Step * 2, Size::Step * 2};
    column.Spacing = Size::Step;
    column.ChildAlignment = {0.5f, 1.0f};
    column.ControlChildWidth = column.ControlChildHeight = column.ExpandChildWidth = true;
    box.Add<ContentSizeFitter>().Vertical = ContentSizeFitter::Fit::PreferredSize;
    return box;
}

Text& Heading(SceneObject& parent, std::string_view text)
{
    SceneObject& object = Part(parent, "Heading");
    object.Add<LayoutElement>().PreferredHeight = Size::ButtonText + Size::Step;
    return Label(object, text, Size::ButtonText, Palette::Ink);
}

Text& Figure(SceneObject& parent, std::string_view text, const Color& tint)
{
    SceneObject& object = Part(parent, "Figure");
    object.Add<LayoutElement>().PreferredHeight = Size::Title + Size::Step * 2;
    return Label(object, text, Size::Title, tint);
}

RectTransform& Bar(SceneObject& parent, Tone tone)
{
    SceneObject& bar = Part(parent, "Bar");
    bar.Add<LayoutElement>().PreferredHeight = Size::Step * 4;
    Fill(bar, Palette::Inset, Size::Step * 2);
    SceneObject& fill = Part(bar, "Fill");
    auto& rect = Rect(fill);
    rect.FillParent();
    Fill(fill, FaceColor(tone), Size::Step * 2).SetRaycastTarget(false);
    SetBarFill(rect, 0.0f);
    return rect;
}

void SetBarFill(RectTransform& fill, float fraction)
{
    fill.SetAnchors({0, 0}, {fraction < 0.0f ? 0.0f : fraction > 1.0f ? 1.0f : fraction, 1});
    fill.SetOffsetMin({0, 0});
    fill.SetOffsetMax({0, 0});
}

} // namespace brindle::kit
