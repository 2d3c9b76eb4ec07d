#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Keeps each area's walkable tiles (its floor less every tile that something not walkable stands on) and rebuilds
// the route-search grid of every area and sub-area whose tiles change.
class WalkableTilesFeature final : public ecs::Feature
{
public:
    explicit WalkableTilesFeature(Contexts& contexts);
};

} // namespace brindle
