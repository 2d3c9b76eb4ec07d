#pragma once

#include "engine/math/Vectors.h"

namespace brindle
{

// Where the game's picture goes in a window, in pixels from the window's top left.
struct Letterbox
{
    Vector2Int Origin{};
    Vector2Int Size{};

    // The largest rectangle of the aspect that fits the area, centred, with bars on two sides where the shapes differ.
    static Letterbox Fit(Vector2Int area, Vector2Int aspect);

    // A window point (scaled from window points to pixels by the caller) in the game's screen pixels: origin bottom
    // left, y up. Points in the bars lie outside 0 to Size.
    Vector2 ToScreen(Vector2 windowPixels) const;

    bool operator==(const Letterbox&) const = default;
};

// The starting window: the largest size of exactly the aspect that takes up at most `share` of the usable display.
Vector2Int StartingWindowSize(Vector2Int usableDisplay, Vector2Int aspect, float share = 0.9f);

} // namespace brindle
