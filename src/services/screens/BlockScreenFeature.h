#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Makes the block screen once, at start; it shows itself while an ad or a purchase is under way.
class BlockScreenFeature final : public ecs::Feature
{
public:
    explicit BlockScreenFeature(Contexts& contexts);
};

} // namespace brindle
