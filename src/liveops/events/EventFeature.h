#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// The weekly event: its schedule and lifecycle, the requests to enter and leave its restaurant, its reward tiers and
// its start notification. Puts the fly-overlay set-up into AfterGame.
class EventFeature final : public ecs::Feature
{
public:
    explicit EventFeature(Contexts& contexts);
};

} // namespace brindle
