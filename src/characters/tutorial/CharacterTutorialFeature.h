#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// The character tutorial: wear a found item once the feature opens, and later open an item's upgrade screen. Its
// step lives on the character feature entity and in the character savegame.
class CharacterTutorialFeature final : public ecs::Feature
{
public:
    explicit CharacterTutorialFeature(Contexts& contexts);
};

} // namespace brindle
