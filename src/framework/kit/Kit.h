#pragma once

#include "engine/math/Color.h"

#include <string_view>

namespace brindle
{

class Engine;
class SceneObject;
class SimpleButton;
class Text;
class RectTransform;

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

// A box in the inset colour inside a panel, a column that grows with what is put in it.
SceneObject& Inset(SceneObject& parent, std::string_view name);
// The title of a part of a panel, in its own line.
Text& Heading(SceneObject& parent, std::string_view text);
// A large figure, an amount or a count, centred in its own line.
Text& Figure(SceneObject& parent, std::string_view text, const Color& tint);
// A bar of the tone's colour over an inset track; returns its fill, which SetBarFill sizes (0 to 1).
RectTransform& Bar(SceneObject& parent, Tone tone);
void SetBarFill(RectTransform& fill, float fraction);

// Colours a text so that it keeps the colour once it is created (a text takes its style's colour then).
void SetTextColour(Text& text, const Color& colour);

// The face colour of a tone and the darker colour of its lip.
Color FaceColor(Tone tone);
Color LipColor(Tone tone);

} // namespace kit

} // namespace brindle
