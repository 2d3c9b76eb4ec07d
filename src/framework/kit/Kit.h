#pragma once

#include "engine/math/Color.h"
#include "framework/kit/Theme.h"

#include <string_view>

namespace brindle
{

class Engine;
class SceneObject;
class ColoredToggle;
class SimpleButton;
class Text;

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

// A screen of its own, above those with a lower order: a canvas at the top of the scene. Returns its safe area, the
// part of the screen clear of notches and rounded corners; the canvas is its parent.
SceneObject& Screen(Engine& engine, std::string_view name, int sortOrder);

// Makes root a popup: the screen behind it dimmed (and shielded from taps), a panel in the middle with the title in
// its header. Root gets a CanvasGroup that fades the whole popup. Returns the panel's body, a column for the content.
SceneObject& Popup(SceneObject& root, std::string_view title);
// The panel of a popup built into root, which a closing animation scales.
SceneObject& PopupPanel(SceneObject& root);

// A block of text in the body colour, wrapped and centred; it may hold rich text.
Text& Paragraph(SceneObject& parent, std::string_view text);
// A row that centres what is put in it.
SceneObject& Row(SceneObject& parent);
// A button with a label, in the tone's colour, whose face sinks into its lip while pressed.
SimpleButton& Button(SceneObject& parent, std::string_view label, Tone tone);

// A line of a list: the label on the left in an inset strip, and the slot on the right that it returns, for a switch
// or a small button.
SceneObject& SettingRow(SceneObject& parent, std::string_view label);
// A switch in the go colour when on and the disabled colour when off; a tap anywhere on it flips it (the caller wires
// the returned button).
ColoredToggle& Switch(SceneObject& slot, SimpleButton*& button);
// A round button showing an interface symbol (an SVG under assets/), in the tone's colour, with a lip like every
// button. Size is its diameter in reference units.
SimpleButton& IconButton(SceneObject& parent, std::string_view name, std::string_view icon, Tone tone,
                         float size = Size::ButtonHeight);
// A button of which two fit side by side in a popup.
SimpleButton& SmallButton(SceneObject& parent, std::string_view label, Tone tone);

// Colours a text so that it keeps the colour once it is created (a text takes its style's colour then).
void SetTextColour(Text& text, const Color& colour);

// The face colour of a tone and the darker colour of its lip.
Color FaceColor(Tone tone);
Color LipColor(Tone tone);

} // namespace kit

} // namespace brindle
