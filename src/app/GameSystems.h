#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// The game's own feature list, built once the purchase and ad services are ready (or have taken too long) and run
// inside the Game barrier. Its order is the design: a feature sees in the same frame what the features before it set.
class GameSystems final : public ecs::Feature
{
public:
    explicit GameSystems(Contexts& contexts);
};

} // namespace brindle
