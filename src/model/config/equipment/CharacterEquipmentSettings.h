#pragma once

#include "engine/math/Color.h"

#include <string>

namespace brindle
{

// The look a character starts with: an item id (or nothing) for each bone, and its colours. An all-zero hair or body
// colour sets no colour.
class CharacterEquipmentSettings
{
public:
    std::string BodyId;
    std::string HeadId;
    std::string HairId;
    std::string HatId;
    std::string HandId;
    std::string ToolId;
    Color BodyColor{0, 0, 0, 0};
    Color SkinColor{1, 1, 1, 1};
    Color HairColor{0, 0, 0, 0};
};

} // namespace brindle
