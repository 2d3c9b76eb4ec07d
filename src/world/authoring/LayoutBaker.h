#pragma once

#include "model/layout/RestaurantLayoutConfig.h"

namespace brindle
{

class SceneObject;

// Collects the markers of an editing scene into the layout the game loads.
namespace LayoutBaker
{

// `root` carries RestaurantEdit. Its children with EditorArea are the areas, numbered in sibling order; each area's
// own children are its tiles and furniture, and a sub-area's children its tiles. Sub-areas are numbered across all
// areas in order, and a rail joins the sub-areas that hold its first and last tiles (-1 where none does).
RestaurantLayoutConfig Bake(const SceneObject& root);

} // namespace LayoutBaker

} // namespace brindle
