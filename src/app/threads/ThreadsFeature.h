#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// The main-thread dispatcher: work that other threads queue runs early in every frame that is not paused.
class ThreadsFeature final : public ecs::Feature
{
public:
    explicit ThreadsFeature(Contexts& contexts);
};

} // namespace brindle
