#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// The drive-through: a road with its waypoints and windows for every area whose floor plan has a lane, and cars
// that queue along it waypoint by waypoint, order at the first window, take their dishes at the second and drive off.
// Part of the customers' feature.
class CarFeature final : public ecs::Feature
{
public:
    explicit CarFeature(Contexts& contexts);
};

} // namespace brindle
