#pragma once

#include "engine/math/Color.h"
#include "model/AssetRef.h"

#include <vector>

namespace brindle
{

class Sprite; // a picture for the interface

// The icons and colours of the event badge tiers.
class IEventBadgeConfig
{
public:
    virtual ~IEventBadgeConfig() = default;

    virtual const std::vector<AssetRef<Sprite>>& BadgeTierIcons() const = 0;
    virtual const std::vector<Color>& BadgeTierColors() const = 0;
    virtual const std::vector<Color>& BadgeTierTextColors() const = 0;
};

} // namespace brindle
