#pragma once

#include "ecs/Systems.h"
#include "model/DateTime.h"

#include <functional>

namespace brindle
{

class Contexts;

// Buying the next restaurant of the chain: the offer's price, lock, badge and tutorial on the feature entity of each
// visit, the overlay's entity, and the first visit of a restaurant (its chests, its opening panel and the camera that
// starts zoomed out).
class RestaurantBuyFeature final : public ecs::Feature
{
public:
    // The game's clock in UTC: it stamps the record of the restaurant bought.
    RestaurantBuyFeature(Contexts& contexts, std::function<DateTime()> utcNow);
};

} // namespace brindle
