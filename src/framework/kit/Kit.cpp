/*
 * Builds themed interface parts as trees of scene objects: Part makes a child with a rectangle,
 * Fill gives an object a coloured image, Label adds text that shrinks to fit, and the public
 * builders combine these. The popup builders lay out the tree first and then bind its children to
 * a view by looking them up by name, so the names given here and the paths used in those lookups
 * must change together. Buttons share one face-and-lip construction, which the recolouring code
 * also finds by name. The code keeps no state of its own; what changes later lives in the created
 * objects.
 */
#include "framework/kit/Kit.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/ColoredToggle.h"
#include "framework/kit/TextSprites.h"
#include "framework/kit/Theme.h"
#include "framework/popups/PopupView.h"
#include "framework/views/EntityViewProxy.h"
#include "model/GameAssets.h"

#include <string>

namespace brindle::kit
{
namespace
{

// Reuses a rectangle that is already there and adds one only when it is missing, so the builders
// can call it repeatedly on the same object and reach the same rectangle.
RectTransform& Rect(SceneObject& object)
{
    if (auto* rect = object.Get<RectTransform>())
        return *rect;
    return object.Add<RectTransform>();
}

// Adds a new image on each call, so it is meant to run once per object. A corner of zero leaves
// the image without rounding. The image is returned so that decorative layers can turn off their
// raycast target and let taps through to the part that handles them.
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
    if (auto sheet = TextSprites::Of(object.Engine()))
        label.SetSprites(std::move(sheet));
    label.SetText(std::string(text));
    // The size passed in is the upper limit, not a fixed size: the text may shrink from it down to
    // SmallestText when its rectangle is too small.
    label.SetAutoSize(Size::SmallestText, size);
    label.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    SetTextColour(label, tint);
    return label;
}

// Keeps a switch's knob on the side the switch is on, however it was set.
class SwitchKnob final : public Behaviour
{
public:
    // Held weakly, so the knob does not own the toggle; OnUpdate does nothing once it is gone.
    Weak<Toggle> Switch;

    void Place(bool on)
    {
        _on = on;
        auto& rect = Object().Require<RectTransform>();
        // Anchor and pivot move to the same side, so the offset is measured from the knob's outer
        // edge to the track's end. On gives side 1 and an offset of minus half a step, off gives
        // side 0 and plus half a step: the same gap at both ends.
        const float side = on ? 1.0f : 0.0f;
        rect.SetAnchors({side, 0.5f}, {side, 0.5f});
        rect.SetPivot({side, 0.5f});
        rect.SetAnchoredPosition({on ? -Size::Step * 0.5f : Size::Step * 0.5f, 0});
    }

protected:
    void OnUpdate() override
    {
        // Polls the toggle instead of listening for clicks, which also catches a state set from
        // code. The rectangle is touched only when the state differs from the side last placed.
        if (const Toggle* toggle = Switch.Get(); toggle && toggle->IsOn() != _on)
            Place(toggle->IsOn());
    }

private:
    // The side the knob was last placed on. It has to match the rectangle, or OnUpdate would see
    // no difference and leave the knob where it is; Place keeps the two together.
    bool _on = false;
};

// A tone mixed towards the ink, for lips.
Color Darker(const Color& color)
{
    // The share of the way towards the ink. A channel at 1.0 with an ink channel of 0.2 becomes
    // 1.0 + (0.2 - 1.0) * 0.3 = 0.76. Alpha is taken from the tone unchanged.
    constexpr float ink = 0.3f;
    const Color& i = Palette::Ink;
    return {color.R + (i.R - color.R) * ink, color.G + (i.G - color.G) * ink, color.B + (i.B - color.B) * ink, color.A};
}

} // namespace

SceneObject& Part(SceneObject& parent, std::string_view name)
{
    SceneObject& object = parent.CreateChild(std::string(name));
    Rect(object);
    return object;
}

UiImage& Picture(SceneObject& parent, std::string_view name, float size)
{
    SceneObject& object = Part(parent, name);
    // The size is given twice: as the rectangle's own size for a parent that does not arrange its
    // children, and as the preferred size for a layout that does.
    Rect(object).SetSizeDelta({size, size});
    auto& element = object.Add<LayoutElement>();
    element.PreferredWidth = element.PreferredHeight = size;
    auto& image = object.Add<UiImage>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

Text& WorldLabel(SceneObject& parent, std::string_view name, float size, const Color& tint)
{
    SceneObject& object = parent.CreateChild(std::string(name));
    // Added first: inside a template the canvas's own hooks wait until the template is built.
    auto& rect = object.Add<RectTransform>();
    auto& canvas = object.Add<Canvas>(CanvasSpace::World);
    canvas.FacesCamera = true;
    canvas.KeepsScreenSize = true;
    // Wide enough for a price with its coin; the text is centred on the label's point.
    rect.SetSizeDelta({size * 10.0f, size * 1.6f});
    // The text gets a child of its own that fills the canvas rectangle, so the canvas object can
    // be placed and turned as the label's anchor while the text just follows its bounds.
    SceneObject& line = object.CreateChild("Text");
    line.Add<RectTransform>().FillParent();
    auto& text = line.Add<Text>();
    if (auto sheet = TextSprites::Of(object.Engine()))
        text.SetSprites(std::move(sheet));
    // A fixed size without wrapping, unlike Label: a long text keeps its height and stays on one
    // line instead of shrinking.
    text.SetSize(size);
    text.SetWrap(false);
    text.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    SetTextColour(text, tint);
    // Outline and shadow are proportions of the text size, so the rim looks alike at any size: at
    // size 50 the outline is 4.5 and the shadow drops by 5.
    text.SetOutline(Palette::Ink, size * 0.09f);
    text.SetShadow(Palette::Ink.WithAlpha(0.45f), {0.0f, -size * 0.1f});
    return text;
}

void SetTextColour(Text& text, const Color& colour)
{
    // Works on a copy of the whole style and writes it back with only the tint changed, so the
    // other style settings survive.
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
    // Reached only by a value outside the listed tones, which then looks like Plain. A new tone
    // needs its own case above, or it ends up here too.
    return Palette::Inset;
}

Color LipColor(Tone tone)
{
    return Darker(FaceColor(tone));
}

// Finds the two layers by the names Beveled gives them. A missing layer or image is skipped
// silently, so an object built another way is left as it was, or only partly repainted.
void SetButtonColour(SceneObject& button, const Color& face)
{
    if (SceneObject* part = button.Find("Face"))
        if (UiImage* image = part->Get<UiImage>())
            image->SetTint(face);
    if (SceneObject* part = button.Find("Lip"))
        if (UiImage* image = part->Get<UiImage>())
            image->SetTint(Darker(face));
}

SceneObject& Screen(Engine& engine, std::string_view name, int sortOrder)
{
    SceneObject& canvasObject = engine.Scene().Create(std::string(name));
    auto& canvas = canvasObject.Add<Canvas>();
    canvas.SortOrder = sortOrder;
    // Content goes under this child and not directly on the canvas, so that SafeArea can work on
    // the child's rectangle while the canvas keeps the full screen.
    SceneObject& safe = Part(canvasObject, "SafeArea");
    safe.Add<SafeArea>();
    return safe;
}

// The names Dim, Panel, Header and Corner below, together with Close from CloseButton, form the
// paths that PopupPanel, PopupCloseButton, PopupBackground and BoundPopup look up. Renaming or
// reparenting one of them means changing those lookups as well.
SceneObject& Popup(SceneObject& root, std::string_view title)
{
    Rect(root).FillParent();
    root.Add<CanvasGroup>();

    SceneObject& dim = Part(root, "Dim");
    Rect(dim).FillParent();
    Fill(dim, Palette::Dim);
    // A plain button without the kit's face and lip: the dimmed area should take taps but not look
    // like something to press.
    dim.Add<SimpleButton>();

    SceneObject& panel = Part(root, "Panel");
    // Only the width is meant to last. The 600 is a starting height, which the ContentSizeFitter
    // below replaces with the preferred height of header plus body.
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
    // A strip along the header's bottom edge: the anchors stretch it across the full width, and
    // its height equals the corner radius, just enough to cover both rounded corners.
    squareRect.SetAnchors({0, 0}, {1, 0});
    squareRect.SetPivot({0.5f, 0});
    squareRect.SetSizeDelta({0, Size::PanelCorner});
    Fill(square, Palette::Header);
    // The title keeps clear of the close button on both sides, so that it stays centred, and a long one (a dish's
    // name over its station) shrinks to fit rather than running under the cross.
    SceneObject& heading = Part(header, "Title");
    // The cross takes its own width plus an inset of three steps from the right edge; the fourth
    // step is the gap between it and the title. The same amount is left free on the left.
    const float clear = Size::CloseButton + Size::Step * 4;
    Rect(heading).FillParent();
    Rect(heading).SetOffsetMin({clear, 0});
    Rect(heading).SetOffsetMax({-clear, 0});
    Text& label = Label(heading, title, Size::Title, Palette::White);
    label.SetWrap(false);
    label.SetAutoSize(Size::SmallestText, Size::Title);
    // A holder for the close button. It fixes the place in the header, and switching it off hides
    // the button without touching the button itself.
    SceneObject& corner = Part(header, "Corner");
    auto& cornerRect = Rect(corner);
    cornerRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    cornerRect.SetPivot({1, 0.5f});
    cornerRect.SetSizeDelta({Size::CloseButton, Size::CloseButton});
    cornerRect.SetAnchoredPosition({-Size::Step * 3, 0});
    // CloseButton gives its object a fixed size; filling the holder replaces that, so the holder
    // alone decides size and position.
    CloseButton(corner).Object().Require<RectTransform>().FillParent();

    SceneObject& body = Part(panel, "Body");
    auto& content = body.Add<ColumnLayout>();
    content.Padding = {Size::Step * 4, Size::Step * 4, Size::Step * 4, Size::Step * 5};
    content.Spacing = Size::Step * 3;
    content.ChildAlignment = {0.5f, 1.0f};
    content.ControlChildWidth = content.ControlChildHeight = content.ExpandChildWidth = true;
    return body;
}

// Root must already have been built by Popup, since the result of the lookup is dereferenced
// directly. The same holds for the two accessors below.
SceneObject& PopupPanel(SceneObject& root)
{
    return *root.Find("Panel");
}

BeveledViewButton& PopupCloseButton(SceneObject& root)
{
    return root.Find("Panel/Header/Corner/Close")->Require<BeveledViewButton>();
}

SimpleButton& PopupBackground(SceneObject& root)
{
    return root.Find("Dim")->Require<SimpleButton>();
}

namespace
{

template <class View>
SceneObject& BoundPopup(SceneObject& root, std::string_view title, PopupOptions options, View& view)
{
    // Comes first because the lines after it look up what it creates, starting with the
    // CanvasGroup on root. It is a template so that both popup views can share the wiring; a view
    // type needs the same Parts and Buttons fields that are filled here.
    SceneObject& body = Popup(root, title);
    view.Parts.FadeGroup = root.Require<CanvasGroup>();
    view.Parts.Container = PopupPanel(root);
    view.Parts.UseExternalCloseButton = options.UseExternalCloseButton;
    view.Parts.DestroyOnClose = options.DestroyOnClose;
    // The built-in button is wired even when an external one is used; in that case its holder is
    // merely deactivated further down.
    view.Buttons.CloseButton = PopupCloseButton(root);
    view.Buttons.BackgroundButton = PopupBackground(root);
    view.Buttons.SkipBackgroundClick = options.SkipBackgroundClick;
    if (options.UseExternalCloseButton)
        root.Find("Panel/Header/Corner")->SetActive(false);
    return body;
}

} // namespace

SceneObject& UiPopup(SceneObject& root, std::string_view title, PopupOptions options)
{
    // The proxy is what sets this apart from GamePopup, apart from the view type. The view is
    // created as an argument of the call below, so both components are on root before the popup's
    // children are built.
    root.Add<UiEntityViewProxy>();
    return BoundPopup(root, title, options, root.Add<PopupView>());
}

SceneObject& GamePopup(SceneObject& root, std::string_view title, PopupOptions options)
{
    return BoundPopup(root, title, options, root.Add<PopupViewOld>());
}

Text& Paragraph(SceneObject& parent, std::string_view text)
{
    SceneObject& object = Part(parent, "Paragraph");
    auto& paragraph = object.Add<Text>();
    if (auto sheet = TextSprites::Of(object.Engine()))
        paragraph.SetSprites(std::move(sheet));
    paragraph.SetText(std::string(text));
    // A fixed size with wrapping, where Label would shrink: a longer paragraph grows in height,
    // and the column it stands in makes room for it.
    paragraph.SetSize(Size::Text);
    paragraph.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    paragraph.SetWrap(true);
    SetTextColour(paragraph, Palette::Ink);
    return paragraph;
}

Text& Title(SceneObject& parent, std::string_view text)
{
    SceneObject& object = Part(parent, "Title");
    object.Add<LayoutElement>().PreferredHeight = Size::TitleHeight;
    Text& title = Label(object, text, Size::Heading, Palette::Header);
    // With wrapping off, a heading that is too long shrinks towards SmallestText instead of
    // needing a second line, for which the fixed preferred height has no room.
    title.SetWrap(false);
    return title;
}

SceneObject& Row(SceneObject& parent)
{
    SceneObject& row = Part(parent, "Row");
    auto& layout = row.Add<RowLayout>();
    layout.Spacing = Size::Step * 2;
    layout.ChildAlignment = {0.5f, 0.5f};
    // Only the height is handed to the layout. The children keep their own widths, which is why
    // buttons set the size of their rectangle and not just a preferred width.
    layout.ControlChildHeight = true;
    row.Add<LayoutElement>().PreferredHeight = Size::ButtonHeight;
    return row;
}

namespace
{

// A face on a darker lip, which sinks into the lip while the button is held.
BeveledViewButton& Beveled(SceneObject& button, Tone tone, float corner)
{
    // Takes the taps over the whole button, lip included.
    Fill(button, Palette::White.WithAlpha(0.0f));
    // Covers the whole button, but only the strip that the face leaves free at the bottom is seen.
    // Neither layer takes taps, so these go to the transparent image on the button itself.
    SceneObject& lip = Part(button, "Lip");
    Rect(lip).FillParent();
    Fill(lip, LipColor(tone), corner).SetRaycastTarget(false);

    SceneObject& face = Part(button, "Face");
    auto& faceRect = Rect(face);
    faceRect.FillParent();
    // Raises the face's lower edge by the lip's height. PressOffset below is the same value, so a
    // pressed face travels exactly the height of the visible strip; change the two together.
    faceRect.SetOffsetMin({0, Size::ButtonLip});
    Fill(face, FaceColor(tone), corner).SetRaycastTarget(false);

    auto& view = button.Add<BeveledViewButton>();
    view.AnimatedTransform = faceRect;
    view.Image = face.Require<UiImage>();
    view.PressOffset = Size::ButtonLip;
    return view;
}

} // namespace

BeveledViewButton& Button(SceneObject& parent, std::string_view label, Tone tone)
{
    // The label becomes part of the object's name, so "Play" gives "Button Play". A lookup by name
    // therefore depends on the wording.
    SceneObject& button = Part(parent, std::string("Button ") + std::string(label));
    Rect(button).SetSizeDelta({Size::ButtonWidth, Size::ButtonHeight});
    auto& element = button.Add<LayoutElement>();
    element.PreferredWidth = Size::ButtonWidth;
    element.PreferredHeight = Size::ButtonHeight;
    BeveledViewButton& view = Beveled(button, tone, Size::ButtonCorner);

    // Placed on the face and not on the button, so that the words sink along with the face while
    // it is pressed.
    SceneObject& text = Part(*button.Find("Face"), "Label");
    Rect(text).FillParent();
    Rect(text).SetOffsetMin({Size::Step * 2, 0});
    Rect(text).SetOffsetMax({-Size::Step * 2, 0});
    // Plain has the light inset colour as its face and takes dark text; the other tones take
    // white.
    Label(text, label, Size::ButtonText, tone == Tone::Plain ? Palette::Ink : Palette::White).SetWrap(false);
    return view;
}

BeveledViewButton& CloseButton(SceneObject& parent)
{
    SceneObject& button = Part(parent, "Close");
    Rect(button).SetSizeDelta({Size::CloseButton, Size::CloseButton});
    // A radius of half the side turns the square into a circle.
    BeveledViewButton& view = Beveled(button, Tone::Warning, Size::CloseButton * 0.5f);
    // Two rounded bars crossed.
    for (float angle : {45.0f, -45.0f})
    {
        SceneObject& bar = Part(*button.Find("Face"), "Cross");
        auto& rect = Rect(bar);
        // Half the button wide and one and a half steps thick. The corner radius of 0.75 steps is
        // half that thickness, which makes the ends fully round.
        rect.SetSizeDelta({Size::CloseButton * 0.5f, Size::Step * 1.5f});
        bar.SetLocalEulerAngles({0, 0, angle});
        Fill(bar, Palette::White, Size::Step * 0.75f).SetRaycastTarget(false);
    }
    return view;
}

SceneObject& Inset(SceneObject& parent, std::string_view name)
{
    SceneObject& inset = Part(parent, name);
    Fill(inset, Palette::Inset, Size::ButtonCorner);
    auto& column = inset.Add<ColumnLayout>();
    column.Padding = {Size::Step * 3, Size::Step * 3, Size::Step * 3, Size::Step * 3};
    column.Spacing = Size::Step * 2;
    // The column sets its children's width and height, so what is put in the box needs a preferred
    // height, as the kit's parts supply through a LayoutElement or their text.
    column.ControlChildWidth = column.ControlChildHeight = column.ExpandChildWidth = true;
    return inset;
}

Toggle& Switch(SceneObject& parent, std::string_view label)
{
    SceneObject& row = Part(parent, std::string("Switch ") + std::string(label));
    row.Add<LayoutElement>().PreferredHeight = Size::ButtonHeight;
    SceneObject& text = Part(row, "Label");
    auto& textRect = Rect(text);
    textRect.FillParent();
    // Ends the label two steps before the track, so long words shrink instead of running under the
    // switch.
    textRect.SetOffsetMax({-Size::SwitchWidth - Size::Step * 2, 0});
    Text& words = Label(text, label, Size::Text, Palette::Ink);
    words.SetAlign(TextAlign::Left, TextVerticalAlign::Middle);

    SceneObject& track = Part(row, "Track");
    auto& trackRect = Rect(track);
    trackRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    trackRect.SetPivot({1, 0.5f});
    trackRect.SetSizeDelta({Size::SwitchWidth, Size::SwitchHeight});
    Fill(track, Palette::Disabled, Size::SwitchHeight * 0.5f);
    // The on colour is a second layer over the disabled track. It is handed to the toggle as its
    // mark, so the track itself is not repainted when the state changes.
    SceneObject& mark = Part(track, "On");
    Rect(mark).FillParent();
    UiImage& onImage = Fill(mark, Palette::Go, Size::SwitchHeight * 0.5f);
    onImage.SetRaycastTarget(false);

    SceneObject& knob = Part(track, "Knob");
    // One step less than the track's height, which leaves half a step above and below, the same
    // gap that SwitchKnob keeps at the ends.
    const float size = Size::SwitchHeight - Size::Step;
    Rect(knob).SetSizeDelta({size, size});
    Fill(knob, Palette::White, size * 0.5f).SetRaycastTarget(false);

    auto& toggle = track.Add<Toggle>();
    toggle.SetMark(&onImage);
    auto& slide = knob.Add<SwitchKnob>();
    slide.Switch = toggle;
    // Sets the off position straight away. OnUpdate reacts only to a change, and a switch that
    // starts off shows none, so the knob would otherwise keep its default placement.
    slide.Place(false);
    return toggle;
}

SceneObject& List(SceneObject& parent, float height)
{
    SceneObject& viewport = Part(parent, "List");
    viewport.Add<LayoutElement>().PreferredHeight = height;
    Fill(viewport, Palette::Inset, Size::ButtonCorner);
    viewport.Add<RectMask>();
    SceneObject& content = Part(viewport, "Content");
    auto& contentRect = Rect(content);
    // Stretched along the top edge with the pivot at the top, so the content grows downwards as
    // rows are added and its first row stays at the start of the list.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    // Exactly as wide as the window it scrolls in.
    contentRect.SetSizeDelta({0, contentRect.SizeDelta().y});
    auto& column = content.Add<ColumnLayout>();
    column.Padding = {Size::Step * 2, Size::Step * 2, Size::Step * 2, Size::Step * 2};
    column.Spacing = Size::Step;
    column.ControlChildWidth = column.ControlChildHeight = column.ExpandChildWidth = true;
    // Makes the content as tall as its rows. The viewport keeps the given height, and the
    // difference between the two is what can be scrolled.
    content.Add<ContentSizeFitter>().Vertical = ContentSizeFitter::Fit::PreferredSize;
    auto& scroll = viewport.Add<ScrollView>();
    scroll.Content = contentRect;
    scroll.Vertical = true;
    scroll.Horizontal = false;
    return content;
}

UiImage& Bar(SceneObject& parent, Tone tone)
{
    SceneObject& bar = Part(parent, "Bar");
    bar.Add<LayoutElement>().PreferredHeight = Size::BarHeight;
    Fill(bar, LipColor(Tone::Plain), Size::BarHeight * 0.5f);
    SceneObject& fill = Part(bar, "Fill");
    auto& rect = Rect(fill);
    rect.FillParent();
    // Half a step of the track shows on each side. The fill is thus a full step lower than the
    // bar, and its radius is half of that reduced height, so both have round ends.
    rect.SetOffsetMin({Size::Step * 0.5f, Size::Step * 0.5f});
    rect.SetOffsetMax({-Size::Step * 0.5f, -Size::Step * 0.5f});
    UiImage& image = Fill(fill, FaceColor(tone), (Size::BarHeight - Size::Step) * 0.5f);
    // Progress is shown by cutting the image horizontally, not by resizing the rectangle; it
    // starts empty until an amount is set.
    image.SetFill(FillMethod::Horizontal);
    image.SetFillAmount(0.0f);
    return image;
}

Text& Badge(SceneObject& parent)
{
    SceneObject& badge = Part(parent, "Badge");
    auto& rect = Rect(badge);
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({Size::Badge, Size::Badge});
    // The centre sits one step in from the parent's top right corner, so a badge wider than two
    // steps sticks out over both edges.
    rect.SetAnchoredPosition({-Size::Step, -Size::Step});
    Fill(badge, Palette::Warning, Size::Badge * 0.5f).SetRaycastTarget(false);
    SceneObject& count = Part(badge, "Count");
    Rect(count).FillParent();
    return Label(count, "", Size::SmallestText, Palette::White);
}

// Unlike Picture, this takes its sprite at once and does not ask for the sprite's proportions to
// be kept.
UiImage& Icon(SceneObject& parent, std::shared_ptr<Sprite> sprite, float size)
{
    SceneObject& icon = Part(parent, "Icon");
    Rect(icon).SetSizeDelta({size, size});
    auto& element = icon.Add<LayoutElement>();
    element.PreferredWidth = element.PreferredHeight = size;
    auto& image = icon.Add<UiImage>();
    image.SetSprite(std::move(sprite));
    image.SetRaycastTarget(false);
    return image;
}

SceneObject& SettingRow(SceneObject& parent, std::string_view label)
{
    SceneObject& row = Part(parent, std::string("Row ") + std::string(label));
    // The row is two steps taller than a button and the slot two steps shorter, which leaves two
    // steps free above and below the slot.
    row.Add<LayoutElement>().PreferredHeight = Size::ButtonHeight + Size::Step * 2;
    Fill(row, Palette::Inset, Size::ButtonCorner).SetRaycastTarget(false);
    SceneObject& text = Part(row, "Label");
    auto& textRect = Rect(text);
    textRect.FillParent();
    textRect.SetOffsetMin({Size::Step * 4, 0});
    // The slot takes 18 steps and stands 3 steps in from the right, 21 together; the remaining 3
    // of the 24 separate it from the label.
    textRect.SetOffsetMax({-Size::Step * 24, 0});
    Text& caption = Label(text, label, Size::ButtonText, Palette::Ink);
    caption.SetAlign(TextAlign::Left, TextVerticalAlign::Middle);
    caption.SetWrap(false);
    SceneObject& slot = Part(row, "Slot");
    auto& slotRect = Rect(slot);
    slotRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    slotRect.SetPivot({1, 0.5f});
    slotRect.SetSizeDelta({Size::Step * 18, Size::ButtonHeight - Size::Step * 2});
    slotRect.SetAnchoredPosition({-Size::Step * 3, 0});
    return slot;
}

// Builds the look and a button but does not connect them: a tap does not change the toggle until
// the caller's click handler calls SetState. The button pointer is an output and is overwritten.
ColoredToggle& ColoredSwitch(SceneObject& slot, BeveledViewButton*& button)
{
    constexpr float width = Size::SwitchWidth;
    constexpr float height = Size::SwitchHeight;
    constexpr float knob = height - Size::Step;
    SceneObject& track = Part(slot, "Switch");
    auto& trackRect = Rect(track);
    trackRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    trackRect.SetPivot({1, 0.5f});
    trackRect.SetSizeDelta({width, height});
    UiImage& back = Fill(track, Palette::Disabled, height * 0.5f);
    // The knob's centre travels between the two round ends of the track.
    SceneObject& travel = Part(track, "Travel");
    auto& travelRect = Rect(travel);
    travelRect.FillParent();
    // Leaves a span of track width minus height. ColoredToggle reads this width as the knob's
    // position when on, so a track of 100 by 40 gives 60, and the knob's centre runs from 20 to 80
    // along the track.
    travelRect.SetOffsetMin({height * 0.5f, 0});
    travelRect.SetOffsetMax({-height * 0.5f, 0});
    SceneObject& thumb = Part(travel, "Knob");
    auto& thumbRect = Rect(thumb);
    // Anchored to the left end with a centred pivot, so that position 0 puts the knob's centre
    // exactly on that end. ColoredToggle's positions rely on this.
    thumbRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    thumbRect.SetPivot({0.5f, 0.5f});
    thumbRect.SetSizeDelta({knob, knob});
    Fill(thumb, Palette::White, knob * 0.5f).SetRaycastTarget(false);
    auto& toggle = track.Add<ColoredToggle>();
    toggle.Parent = travelRect;
    toggle.Child = thumbRect;
    toggle.BackgroundImage = back;
    // On first, then off, the order in which ColoredToggle reads them. The track was filled with
    // the disabled colour to match the toggle's initial off state.
    toggle.Colors = {Palette::Go, Palette::Disabled};
    // The track itself is the face: it does not sink, it slides its knob.
    button = &track.Add<BeveledViewButton>();
    return toggle;
}

BeveledViewButton& SmallButton(SceneObject& parent, std::string_view label, Tone tone)
{
    BeveledViewButton& button = Button(parent, label, tone);
    SceneObject& object = button.Object();
    constexpr float width = Size::Step * 32;
    // Button has set both the rectangle and the preferred width, so both are replaced here;
    // otherwise the width would depend on whether the parent's layout controls it.
    Rect(object).SetSizeDelta({width, Size::ButtonHeight});
    object.Require<LayoutElement>().PreferredWidth = width;
    return button;
}

BeveledViewButton& IconButton(SceneObject& parent, std::string_view name, std::string_view icon, Tone tone, float size)
{
    SceneObject& button = Part(parent, name);
    Rect(button).SetSizeDelta({size, size});
    auto& element = button.Add<LayoutElement>();
    element.PreferredWidth = element.PreferredHeight = size;
    BeveledViewButton& view = Beveled(button, tone, size * 0.5f);
    SceneObject& symbol = Part(*button.Find("Face"), "Icon");
    Rect(symbol).FillParent();
    // A margin of a fifth on each side: at size 100 the symbol's area is 60 wide. It is slightly
    // lower than wide, because the face is shorter than the button by the lip.
    Rect(symbol).SetOffsetMin({size * 0.2f, size * 0.2f});
    Rect(symbol).SetOffsetMax({-size * 0.2f, -size * 0.2f});
    auto& image = symbol.Add<UiImage>();
    // The symbol is looked up by name in the assets of the parent's engine, while the colour comes
    // from the tone.
    image.SetSprite(GameAssets::Of(parent.Engine()).Sprite(icon));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return view;
}

Text& Heading(SceneObject& parent, std::string_view text)
{
    SceneObject& object = Part(parent, "Heading");
    // One step more than the largest text size, so a single line fits without shrinking in height.
    object.Add<LayoutElement>().PreferredHeight = Size::ButtonText + Size::Step;
    return Label(object, text, Size::ButtonText, Palette::Ink);
}

CounterParts Counter(SceneObject& parent, std::string_view name, float width)
{
    SceneObject& counter = Part(parent, name);
    Rect(counter).SetSizeDelta({width, Size::CounterHeight});
    auto& element = counter.Add<LayoutElement>();
    element.PreferredWidth = width;
    element.PreferredHeight = Size::CounterHeight;

    // The pill sits on a lip like a button's, so that it reads as part of the same set.
    SceneObject& lip = Part(counter, "Lip");
    Rect(lip).FillParent();
    Fill(lip, Darker(Palette::Panel), Size::CounterHeight * 0.5f).SetRaycastTarget(false);
    SceneObject& face = Part(counter, "Face");
    Rect(face).FillParent();
    // Half the lip of a button, so the pill looks flatter than something that can be pressed; it
    // has no button component.
    Rect(face).SetOffsetMin({0, Size::ButtonLip * 0.5f});
    Fill(face, Palette::Panel, Size::CounterHeight * 0.5f).SetRaycastTarget(false);

    // The symbol is larger than the pill is high and overhangs its left end.
    const float icon = Size::CounterHeight + Size::Step * 2;
    SceneObject& symbol = Part(counter, "Icon");
    auto& symbolRect = Rect(symbol);
    symbolRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    symbolRect.SetPivot({0.5f, 0.5f});
    symbolRect.SetSizeDelta({icon, icon});
    // The face starts half a lip above the bottom, which puts its middle a quarter of a lip above
    // the counter's. The symbol is raised by that much to line up with the pill.
    symbolRect.SetAnchoredPosition({Size::Step * 3, Size::ButtonLip * 0.25f});
    auto& image = symbol.Add<UiImage>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);

    SceneObject& amount = Part(face, "Amount");
    Rect(amount).FillParent();
    // The symbol's centre lies three steps in, and half its width further is its right edge, so
    // the amount begins exactly where the symbol ends.
    Rect(amount).SetOffsetMin({Size::Step * 3 + icon * 0.5f, 0});
    Rect(amount).SetOffsetMax({-Size::Step * 2, 0});
    Text& label = Label(amount, "0", Size::ButtonText, Palette::Ink);
    label.SetWrap(false);
    // The parts are handed out as references into the new objects, so they may be used only as
    // long as the counter exists.
    return {counter, image, label};
}

Text& Figure(SceneObject& parent, std::string_view text, const Color& tint)
{
    SceneObject& object = Part(parent, "Figure");
    object.Add<LayoutElement>().PreferredHeight = Size::Title + Size::Step * 2;
    return Label(object, text, Size::Title, tint);
}

void SetBarFill(UiImage& fill, float fraction)
{
    // An amount outside the range is pulled to the nearest end: 1.3 fills the bar and -0.2 empties
    // it, so callers can pass a raw ratio of progress to goal.
    fill.SetFillAmount(fraction < 0.0f ? 0.0f : fraction > 1.0f ? 1.0f : fraction);
}

} // namespace brindle::kit
