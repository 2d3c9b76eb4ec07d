#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// The badges of weekly events: the list unlocked so far, raised by each badge claimed, and the record of every event
// taken part in.
class EventBadgeFeature final : public ecs::Feature
{
public:
    explicit EventBadgeFeature(Contexts& contexts);
};

} // namespace brindle
