#pragma once

#include "model/CityConfig.h"
#include "model/EventConfig.h"
#include "model/LazyRef.h"

#include <vector>

namespace brindle
{

// The chain's cities in order, and the events by their type.
class IWorldConfig
{
public:
    virtual ~IWorldConfig() = default;
    virtual const std::vector<LazyRef<CityConfig>>& Cities() const = 0;
    virtual const std::vector<LazyRef<EventConfig>>& Events() const = 0;
};

} // namespace brindle
