#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// The start-up's systems: the logger, the privacy consent, the ad network's privacy setting and the ad mediation
// start, and the flag that ends the start-up once the consent is given and the mediation is ready.
class InitSystems final : public ecs::Feature
{
public:
    explicit InitSystems(Contexts& contexts);
};

} // namespace brindle
