#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Writes the player's settings to disk as the app pauses.
class SettingsStoreFeature final : public ecs::Feature
{
public:
    explicit SettingsStoreFeature(Contexts& contexts);
};

} // namespace brindle
