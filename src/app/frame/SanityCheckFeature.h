#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// In development builds, finds entities left without components: Game ones are flagged Destroyed, others destroyed at
// once, each with an error line.
class SanityCheckFeature final : public ecs::Feature
{
public:
    explicit SanityCheckFeature(Contexts& contexts);
};

} // namespace brindle
