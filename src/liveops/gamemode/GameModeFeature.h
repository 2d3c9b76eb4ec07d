#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Restores the mode of the last session at start while its event still runs, and remembers every change of mode.
class GameModeFeature final : public ecs::Feature
{
public:
    explicit GameModeFeature(Contexts& contexts);
};

} // namespace brindle
