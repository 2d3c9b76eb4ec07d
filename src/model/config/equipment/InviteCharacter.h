#pragma once

#include "model/AssetRef.h"

#include <string>
#include <vector>

namespace brindle
{

class Sprite;

// An item that an invited character wears: its id, which is its resource path, and its level.
struct InviteCharacterEquipmentData
{
    std::string Id;
    int Level = 0;
};

// A character who can be invited to work in the restaurant for a while, or who is working there. Shared by value;
// nothing changes one once made.
struct InviteCharacter
{
    int Id = 0;
    int ChestScore = 0;
    AssetRef<Sprite> Icon;
    std::string Name;
    std::vector<InviteCharacterEquipmentData> Equipment;
};

} // namespace brindle
