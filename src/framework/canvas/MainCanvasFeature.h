#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// At start: the safe area's paddings, then the main canvas at the reference resolution with the safe area on it.
class MainCanvasFeature final : public ecs::Feature
{
public:
    explicit MainCanvasFeature(Contexts& contexts);
};

} // namespace brindle
