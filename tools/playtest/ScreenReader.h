#pragma once

#include "engine/Engine.h"
#include "engine/math/Vectors.h"

#include <string>
#include <vector>

namespace brindle::playtest
{

// A button as a player sees it: where to tap it, in pixels from the top left of the screen.
struct VisibleButton
{
    std::string Name;
    std::string Text;
    int X = 0;
    int Y = 0;
    bool Enabled = true;
    Weak<SceneObject> Object;
};

struct VisibleScreen
{
    std::vector<std::string> Texts;
    std::vector<VisibleButton> Buttons;
};

// Pixels from the top left, as in a screenshot, and the engine's screen points from the bottom left: the centre of
// a pixel, so that a pixel read from a screen answer taps inside what it was read from.
Vector2 PixelToScreen(Vector2Int pixel, Vector2Int screenSize);
Vector2Int ScreenToPixel(Vector2 point, Vector2Int screenSize);

// Reads what the interface shows: the texts that can be seen and the buttons that a tap can reach, both in reading
// order (top to bottom, then left to right). A button is an interface object with an enabled click handler; one
// covered everywhere by something else (behind a popup) is left out, since no tap reaches it.
VisibleScreen ReadScreen(Engine& engine);

// Whether a tap at the point (screen points from the bottom left) would press a button of the interface rather than
// reach what lies under it.
bool TakenByInterface(Engine& engine, Vector2 point);

// Where a tap reaches the object through the interface's hit test, if anywhere.
std::optional<Vector2> TapPoint(Engine& engine, SceneObject& object);

} // namespace brindle::playtest
