#pragma once

#include "model/config/LazyRef.h"

#include <vector>

namespace brindle
{

class CityConfig;  // one city: its name, icon, decorations and restaurants
class EventConfig; // one kind of weekly event: its restaurant, rewards and looks

// The cities, their restaurants and the weekly events.
class IWorldConfig
{
public:
    virtual ~IWorldConfig() = default;

    // Main Cities
    virtual const std::vector<LazyRef<CityConfig>>& Cities() const = 0;

    // Events
    virtual const std::vector<LazyRef<EventConfig>>& Events() const = 0;
};

} // namespace brindle
