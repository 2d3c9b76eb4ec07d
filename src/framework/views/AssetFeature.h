#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Makes the legacy views that Game entities ask for with Asset or AssetRef, after the game's features in the frame
// that asked, so that the views' listeners hear that frame's change events.
class AssetFeature final : public ecs::Feature
{
public:
    explicit AssetFeature(Contexts& contexts);
};

} // namespace brindle
