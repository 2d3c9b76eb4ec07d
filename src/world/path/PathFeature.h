#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Moves everything that has a path by the frame's scaled time, writes its pose, and marks the frame in which it
// passes the end. Features later in the frame react to PathComplete in that same frame.
class PathFeature final : public ecs::Feature
{
public:
    // Its frame time is that of the engine the contexts run in.
    explicit PathFeature(Contexts& contexts);
};

} // namespace brindle
