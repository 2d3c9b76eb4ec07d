#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// The popup queue, in its place among the game's features; and the order of open panels, which it puts into the
// AfterGame barrier so that it numbers every panel opened by the game's features in the frame.
class GameUiFeature final : public ecs::Feature
{
public:
    explicit GameUiFeature(Contexts& contexts);
};

} // namespace brindle
