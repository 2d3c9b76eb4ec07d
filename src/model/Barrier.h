#pragma once

#include "ecs/Systems.h"

namespace brindle
{

// A feature that the application's feature list runs at a fixed place in the frame, and into which other features
// insert their systems while they are built.
class Barrier final : public ecs::Feature
{
public:
    using Feature::Feature;
};

} // namespace brindle
