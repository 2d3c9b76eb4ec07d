#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace brindle
{

// The stations' tier colours and stars.
class IStationConfig
{
public:
    virtual ~IStationConfig() = default;

    virtual const std::vector<Color>& TierColors() const = 0;
    virtual int MaxStarCount() const = 0;
};

} // namespace brindle
