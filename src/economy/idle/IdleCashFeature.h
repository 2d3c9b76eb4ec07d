#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;
class GameContext;

// What the restaurant earned while away: its idle production rate, the idle cash that stored away time is worth,
// the popup that offers it, its plain or rewarded collection, and the reminder scheduled while the game is paused.
class IdleCashFeature final : public ecs::Feature
{
public:
    explicit IdleCashFeature(Contexts& contexts);
};

namespace IdleCashCalculator
{
// Cash a second from the unlocked stations: each station's dish value over its base preparation time, times the
// idle multiplier; 0 without a station.
double CalculateIdleCashProduction(GameContext& context);
} // namespace IdleCashCalculator

} // namespace brindle
