#pragma once

#include "engine/scene/Template.h"

namespace brindle
{

// One kind of transport that brings customers: the view it arrives in and how long its arrival and departure take.
class TransportConfig
{
public:
    brindle::Template Template;
    // Seconds from its spawn until it stands at its slot, and from full until it has gone.
    float TimeToArriveAfterSpawn = 4.0f;
    float TimeToDepartureAfterFull = 4.0f;
};

} // namespace brindle
