#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// The device settings the game asks for at start: a screen that never sleeps, no running in the background, 60 frames a
// second without vertical sync, and one pointer at a time.
class DeviceFeature final : public ecs::Feature
{
public:
    explicit DeviceFeature(Contexts& contexts);
};

} // namespace brindle
