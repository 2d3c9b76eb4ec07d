#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;
class IClock;

// Enters and leaves restaurants: the restaurant entity, its configuration, its record, and the sweep that destroys
// everything of a restaurant that is left. The exit comes first, so an exit and an entry never share a frame.
class RestaurantFeature final : public ecs::Feature
{
public:
    // The clock stamps the records of restaurants entered for the first time.
    RestaurantFeature(Contexts& contexts, const IClock& clock);
};

} // namespace brindle
