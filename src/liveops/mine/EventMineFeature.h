#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// The Mine event's own touch: its workers carry pickaxes that improve with the cooking-speed upgrades of its areas.
class EventMineFeature final : public ecs::Feature
{
public:
    explicit EventMineFeature(Contexts& contexts);
};

} // namespace brindle
