#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Counts down every Timer of the Game and App contexts by the frame time and removes it when it runs out, and starts
// repeating countdowns again with their Cooldown. The removal of Timer is the end that other systems react to.
class TimerFeature final : public ecs::Feature
{
public:
    explicit TimerFeature(Contexts& contexts);
};

} // namespace brindle
