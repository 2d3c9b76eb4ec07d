#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Countdowns bound to the wall clock: an EndDate becomes a Timer in the next frame, and on resume every such countdown
// is set back to the clock, ended, or (for a pause kind it ignores) given its remaining time by moving its end date.
class DateTimerFeature final : public ecs::Feature
{
public:
    explicit DateTimerFeature(Contexts& contexts);
};

} // namespace brindle
