#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;
class Engine;

// Moves everything that has a path by the frame's scaled time, writes its pose, and marks the frame in which it
// passes the end. Features later in the frame react to PathComplete in that same frame.
class PathFeature final : public ecs::Feature
{
public:
    PathFeature(Contexts& contexts, Engine& engine);
};

} // namespace brindle
