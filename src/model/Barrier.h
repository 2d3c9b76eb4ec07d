#pragma once

#include "ecs/Systems.h"

namespace brindle
{

// A feature that stands at a fixed place in the frame and that other features fill with their systems while they
// are built.
class Barrier final : public ecs::Feature
{
public:
    using Feature::Feature;
};

} // namespace brindle
