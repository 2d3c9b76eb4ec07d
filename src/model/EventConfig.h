#pragma once

#include "engine/scene/Template.h"
#include "model/LazyRef.h"
#include "model/RestaurantConfig.h"

namespace brindle
{

// One kind of weekly event: its restaurant and the overlay that flies the player there and back.
struct EventConfig
{
    LazyRef<RestaurantConfig> Restaurant;
    Template OverlayView;
};

} // namespace brindle
