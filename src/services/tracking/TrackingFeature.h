#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Sets up the tracker in the first initialise pass, so that it exists before any ad or purchase event.
class TrackingFeature final : public ecs::Feature
{
public:
    explicit TrackingFeature(Contexts& contexts);
};

} // namespace brindle
