#pragma once

#include "engine/render/Image.h"
#include "model/layout/RestaurantLayoutConfig.h"

namespace brindle
{

class DebugLines;
class SceneObject;

// A picture of a floor plan from above for its author: each area's floor in its own tone, the tiles that bars and
// tables stand on darker, and over it what the markers, the walkable tiles, the sub-areas and the rails draw.
namespace LayoutPicture
{

// The debug drawing of the markers under the root and of the baked layout's tiles and rails.
void DrawGizmos(const SceneObject& root, const RestaurantLayoutConfig& layout, DebugLines& lines);

// Pixels per tile; the picture covers the floor, the lines and a margin.
Image Draw(const SceneObject& root, const RestaurantLayoutConfig& layout, int pixelsPerTile = 32);

} // namespace LayoutPicture

} // namespace brindle
