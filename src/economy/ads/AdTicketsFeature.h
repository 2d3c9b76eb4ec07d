#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// The reward request behind every rewarded button: an entity with AdPlacement asks with TryGetReward and is granted
// Claim, at once for an ad ticket when the player owns one, else after a rewarded video that played to its end.
class AdTicketsFeature final : public ecs::Feature
{
public:
    explicit AdTicketsFeature(Contexts& contexts);
};

} // namespace brindle
