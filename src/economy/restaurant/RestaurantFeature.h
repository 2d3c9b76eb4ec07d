#pragma once

#include "ecs/Systems.h"
#include "model/DateTime.h"

#include <functional>

namespace brindle
{

class Contexts;

// Enters and leaves restaurants: the restaurant entity, its configuration, its record, and the sweep that destroys
// everything of a restaurant that is left. The exit comes first, so an exit and an entry never share a frame.
class RestaurantFeature final : public ecs::Feature
{
public:
    // The game's clock in UTC, debug offset included: it stamps the records of restaurants entered afresh.
    RestaurantFeature(Contexts& contexts, std::function<DateTime()> utcNow);
};

} // namespace brindle
