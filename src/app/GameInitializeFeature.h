#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// The start gate: once the purchase and the ad service both report themselves ready, or 2 seconds have passed, it
// flags the application initialised and builds GameSystems into the Game barrier, which runs in the same frame.
class GameInitializeFeature final : public ecs::Feature
{
public:
    // Seconds the gate waits for the services.
    static constexpr double TimeOut = 2.0;

    explicit GameInitializeFeature(Contexts& contexts);
};

} // namespace brindle
