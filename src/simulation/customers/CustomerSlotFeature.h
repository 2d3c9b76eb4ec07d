#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Gives every customer's seat the floor tile from which customers step onto it, whenever the floors change.
class CustomerSlotFeature final : public ecs::Feature
{
public:
    explicit CustomerSlotFeature(Contexts& contexts);
};

} // namespace brindle
