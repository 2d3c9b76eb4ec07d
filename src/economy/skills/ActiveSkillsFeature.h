#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// The timed boosts that the player aims at one dish: made locked on every entry, unlocked by the restaurant's
// progress, restored from the record, run for their duration, cool down, and while running count as a bonus of the
// chosen dish's station.
class ActiveSkillsFeature final : public ecs::Feature
{
public:
    explicit ActiveSkillsFeature(Contexts& contexts);
};

} // namespace brindle
