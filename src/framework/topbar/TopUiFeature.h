#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Makes the top bar over each restaurant that is entered; it goes with the restaurant.
class TopUiFeature final : public ecs::Feature
{
public:
    explicit TopUiFeature(Contexts& contexts);
};

} // namespace brindle
