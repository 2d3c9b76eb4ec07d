#pragma once

#include "engine/math/Vectors.h"

namespace brindle
{

struct RestaurantBounds;

// What the interface over the restaurant keeps of the screen's edges, in reference units of the main canvas: a strip
// along the top and one along the bottom, and a column down each side that reaches this far from the top. The camera
// frames and scrolls the floor so that all of it can be brought into the rest.
struct InterfaceRoom
{
    float Top = 0.0f;
    float Bottom = 0.0f;
    float SideWidth = 0.0f;
    float LeftDepth = 0.0f;
    float RightDepth = 0.0f;
    Vector2 Reference{1080.0f, 1920.0f};

    // Pixels per reference unit, as the main canvas fits the reference into the screen.
    float Scale(Vector2 screen) const;
    // The share of the screen's height between the top and bottom strips.
    float FreeHeight(Vector2 screen) const;
};

// The camera's view of a floor on a screen: the orthographic half height, its scroll range and where it starts.
struct FloorFraming
{
    Bounds Box;
    float OrthoSize = 0.0f;
    float Min = 0.0f;
    float Max = 0.0f;
    float Start = 0.0f;
};

namespace Framing
{
// The orthographic half height that shows the box across the screen's width and between the strips of the interface.
float OrthoSize(Vector3 boxSize, Vector2 screen, const InterfaceRoom& room);
// The framing of a restaurant's floor. Its scroll reaches far enough that every tile, and the sign over the back
// wall, can be brought clear of the interface; where the whole restaurant fits between the strips it starts whole.
FloorFraming ForFloor(const RestaurantBounds& floor, bool chained, Vector2 screen, const InterfaceRoom& room);
} // namespace Framing

} // namespace brindle
