#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Records why the app paused (an ad, the shop or the player) for the pause's extra frame and the first frame after it,
// and logs it on resume.
class AppPauseFeature final : public ecs::Feature
{
public:
    explicit AppPauseFeature(Contexts& contexts);
};

} // namespace brindle
