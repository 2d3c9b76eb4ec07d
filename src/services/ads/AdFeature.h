#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Rewarded ads from request to result, the rewarded-ad state of the reward buttons, the interstitial and the banner.
class AdFeature final : public ecs::Feature
{
public:
    explicit AdFeature(Contexts& contexts);
};

} // namespace brindle
