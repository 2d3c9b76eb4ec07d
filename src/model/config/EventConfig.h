#pragma once

#include "engine/scene/Template.h"
#include "model/config/LazyRef.h"
#include "model/config/RestaurantConfig.h"

namespace brindle
{

// One kind of weekly event: its restaurant and the overlay that flies the player there and back.
class EventConfig
{
public:
    LazyRef<RestaurantConfig> Restaurant;
    Template OverlayView;
};

} // namespace brindle
