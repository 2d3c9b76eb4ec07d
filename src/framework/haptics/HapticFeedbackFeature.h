#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Vibrations from Audio entities that carry HapticFeedback, played on the device unless haptics are muted; keeps the
// mute switch in the settings. A request lasts one frame, played or not.
class HapticFeedbackFeature final : public ecs::Feature
{
public:
    explicit HapticFeedbackFeature(Contexts& contexts);
};

} // namespace brindle
