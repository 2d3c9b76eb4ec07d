#pragma once

#include "model/layout/RestaurantLayoutConfig.h"

#include <string>
#include <string_view>

namespace brindle
{

// A baked floor plan as its author can read it: one JSON object whose keys are the layout's field names. Tiles, points
// and directions are arrays of their coordinates; worker and transport configurations are named.
namespace LayoutFile
{

std::string Write(const RestaurantLayoutConfig& layout);

} // namespace LayoutFile

} // namespace brindle
