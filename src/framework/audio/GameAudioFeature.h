#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// The live restaurant's music: its tune starts once the restaurant is entered and open, and stops when it is left.
class GameAudioFeature final : public ecs::Feature
{
public:
    explicit GameAudioFeature(Contexts& contexts);
};

} // namespace brindle
