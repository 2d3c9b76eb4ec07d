#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Levels of bought upgradables and their ceiling. Its systems all stand in the before-game barrier, behind the
// currency's, so that the owner of a purchase sees the new level in the same frame.
class LevelFeature final : public ecs::Feature
{
public:
    explicit LevelFeature(Contexts& contexts);
};

} // namespace brindle
