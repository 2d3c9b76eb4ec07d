#pragma once

#include "ecs/Systems.h"

namespace brindle
{

// An empty place in the application's feature list into which features put systems while they are built: before,
// around and after the game's features, and at the very end of the frame. Held by an App component.
class Barrier final : public ecs::Feature
{
public:
    explicit Barrier(std::string name) : Feature(std::move(name)) {}
};

} // namespace brindle
