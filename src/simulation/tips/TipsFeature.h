#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Tips: a completed order now and then leaves one on the tip slot nearest its table, piles on one slot add up, and a
// tap pays the pile out as a sale.
class TipsFeature final : public ecs::Feature
{
public:
    explicit TipsFeature(Contexts& contexts);
};

} // namespace brindle
