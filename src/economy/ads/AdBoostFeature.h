#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// The sales boost of a rewarded video: each video adds time up to a cap, the end date survives restarts and
// restaurant changes, and while it runs the boost multiplies the restaurant's sales.
class AdBoostFeature final : public ecs::Feature
{
public:
    explicit AdBoostFeature(Contexts& contexts);
};

} // namespace brindle
