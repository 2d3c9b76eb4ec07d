#pragma once

#include "ecs/Systems.h"
#include "model/DateTime.h"

#include <functional>

namespace brindle
{

class CityConfig;
class Contexts;

// Flying on to the next city from the last restaurant of a city: the feature entity of each visit with its lock and
// badge, the flight's overlay, and the chests and the next city's record granted at the press.
class CityFeature final : public ecs::Feature
{
public:
    // The game's clock in UTC: it stamps the record of the next city's first restaurant.
    CityFeature(Contexts& contexts, std::function<DateTime()> utcNow);
};

namespace CityExtensions
{
// The city after the live restaurant's, or null in the last city.
const CityConfig* NextCity(Contexts& contexts);
} // namespace CityExtensions

} // namespace brindle
