#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Keeps RemainingSeconds, the whole seconds left of a running Timer, on every Game entity flagged
// ShowRemainingSeconds: replaced only when the number changes, so that countdown views hear once a second, and removed
// when the countdown ends. Runs right after the countdowns.
class RemainingSecondsFeature final : public ecs::Feature
{
public:
    explicit RemainingSecondsFeature(Contexts& contexts);
};

} // namespace brindle
