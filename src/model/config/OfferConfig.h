#pragma once

#include "engine/math/Color.h"
#include "model/AssetRef.h"
#include "model/ComponentTypes.h"
#include "model/config/RewardsConfig.h"

#include <string>

namespace brindle
{

class Sprite;

// One real-money bundle of rewards as the shop shows it; each in-app product is sold by one offer at most.
struct OfferConfig
{
    std::string Name;
    int IapId = 0;
    std::string Badge;
    // Shown as a bubble on the restaurant screen while its countdown runs.
    bool HasBubble = false;
    AssetRef<Sprite> DecorationImage;
    Color BackgroundColor;
    brindle::OfferType OfferType = brindle::OfferType::Normal;
    RewardsConfig Rewards;
};

} // namespace brindle
