#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Sets the balancing of each restaurant entered and takes it away when the restaurant is left; gives a restaurant
// entered for the first time its starting cash. The starting-cash bonus goes into the after-game barrier.
class BalancingFeature final : public ecs::Feature
{
public:
    explicit BalancingFeature(Contexts& contexts);
};

} // namespace brindle
