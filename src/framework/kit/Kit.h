#pragma once

#include "engine/math/Color.h"
#include "framework/kit/Theme.h"

#include <memory>
#include <string_view>

namespace brindle
{

class BeveledViewButton;
class ColoredToggle;
class Engine;
class SceneObject;
class SimpleButton;
class Sprite;
class Text;
class Toggle;
class UiImage;

// The themed parts that every screen is built from. Each builds into the object it is given and hands back the part
// that the caller fills or wires.
namespace kit
{

// What a button says by its colour.
enum class Tone
{
    Go,
    Plain,
    Info,
    Warning,
    Cash,
    Gems,
};

// How a popup behaves: what closes it, and whether its entity goes when it has closed.
struct PopupOptions
{
    // Only the close button closes it; a tap on the dimmed screen around it does nothing.
    bool SkipBackgroundClick = false;
    // The top bar's close button closes it, and it shows none of its own.
    bool UseExternalCloseButton = false;
    bool DestroyOnClose = false;
};

// A screen of its own, above those with a lower order: a canvas at the top of the scene. Returns its safe area, the
// part of the screen clear of notches and rounded corners; the canvas is its parent.
SceneObject& Screen(Engine& engine, std::string_view name, int sortOrder);

// Makes root a popup: the screen behind it dimmed (and shielded from taps), a panel in the middle with the title in
// its header and a close button. Root gets a CanvasGroup that fades the whole popup. Returns the panel's body, a
// column for the content. Wire it yourself, or use UiPopup or GamePopup.
SceneObject& Popup(SceneObject& root, std::string_view title);
// The panel of a popup built into root, which a closing animation scales.
SceneObject& PopupPanel(SceneObject& root);
// The popup's close button in its header, and the dimmed screen around it, which takes taps.
BeveledViewButton& PopupCloseButton(SceneObject& root);
SimpleButton& PopupBackground(SceneObject& root);

// A popup of a Ui panel, bound to its entity: hidden until the entity has Open, it grows in when opened and shrinks
// away when closed. Returns the body.
SceneObject& UiPopup(SceneObject& root, std::string_view title, PopupOptions options = {});
// The same for a legacy panel, a Game entity that asks for its view with Asset.
SceneObject& GamePopup(SceneObject& root, std::string_view title, PopupOptions options = {});

// A block of text in the body colour, wrapped and centred; it may hold rich text.
Text& Paragraph(SceneObject& parent, std::string_view text);
// A heading inside a panel, in the header's colour.
Text& Title(SceneObject& parent, std::string_view text);
// A row that centres what is put in it.
SceneObject& Row(SceneObject& parent);
// A sunken box in the panel, a column for what belongs together.
SceneObject& Inset(SceneObject& parent, std::string_view name = "Inset");
// A button with a label, in the tone's colour, whose face sinks into its lip while pressed, with the button sounds.
BeveledViewButton& Button(SceneObject& parent, std::string_view label, Tone tone);
// A round button with a cross.
BeveledViewButton& CloseButton(SceneObject& parent);
// A labelled switch, on in the go colour.
Toggle& Switch(SceneObject& parent, std::string_view label);
// A list that scrolls vertically and fills the height it is given; returns the column that its rows go into.
SceneObject& List(SceneObject& parent, float height);
// A progress bar in the tone's colour; returns the fill, whose amount is the progress.
UiImage& Bar(SceneObject& parent, Tone tone);
// A small red count in a circle, for the corner of a button. The count's parent object is the badge: hide it while
// there is no count, or put a NotificationView on it.
Text& Badge(SceneObject& parent);
// A picture of the given size, square.
UiImage& Icon(SceneObject& parent, std::shared_ptr<Sprite> sprite, float size);
// A named child with a rectangle of its own, anchored as a rectangle is by default.
SceneObject& Part(SceneObject& parent, std::string_view name);
// A named square picture of the given size that keeps its sprite's proportions and takes no taps; set its sprite
// later.
UiImage& Picture(SceneObject& parent, std::string_view name, float size);

// A line of a list: the label on the left in an inset strip, and the slot on the right that it returns, for a switch
// or a small button.
SceneObject& SettingRow(SceneObject& parent, std::string_view label);
// A switch in the go colour when on and the disabled colour when off, in a row's slot; the knob slides as it turns.
// A tap anywhere on it clicks the returned button, which the caller wires.
ColoredToggle& ColoredSwitch(SceneObject& slot, BeveledViewButton*& button);
// A button of which two fit side by side in a popup.
BeveledViewButton& SmallButton(SceneObject& parent, std::string_view label, Tone tone);
// A round button showing an interface symbol (an SVG under assets/), in the tone's colour; size is its diameter.
BeveledViewButton& IconButton(SceneObject& parent, std::string_view name, std::string_view icon, Tone tone, float size);

// The title of a part of a panel, in its own line.
Text& Heading(SceneObject& parent, std::string_view text);
// A balance counter: a rounded pill of the given width with a symbol standing out at its left end and the amount
// beside it. The caller fills both.
struct CounterParts
{
    SceneObject& Root;
    UiImage& Icon;
    Text& Amount;
};
CounterParts Counter(SceneObject& parent, std::string_view name, float width);

// A large figure, an amount or a count, centred in its own line.
Text& Figure(SceneObject& parent, std::string_view text, const Color& tint);
// Sets a bar's fill to a fraction, held to 0..1.
void SetBarFill(UiImage& fill, float fraction);

// A line of text over a point of the world (a tip, a sale), facing the camera and as large as the interface's text
// whatever the zoom, in the colour given with an ink rim so that it reads over any floor. The returned text sits on a
// child of a new object called name under parent: that object is the label's canvas, centred on its local origin.
Text& WorldLabel(SceneObject& parent, std::string_view name, float size, const Color& tint);

// Colours a text so that it keeps the colour once it is created (a text takes its style's colour then).
void SetTextColour(Text& text, const Color& colour);

// Repaints a kit button: its face in the colour given (a tone's face colour, or the disabled one) and its lip a shade
// darker.
void SetButtonColour(SceneObject& button, const Color& face);

// The face colour of a tone and the darker colour of its lip.
Color FaceColor(Tone tone);
Color LipColor(Tone tone);

} // namespace kit

} // namespace brindle
