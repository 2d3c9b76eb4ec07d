#pragma once

#include "model/AssetRef.h"
#include "model/config/EquipmentItemConfig.h"
#include "model/config/equipment/InviteCharacter.h"

#include <string>
#include <vector>

namespace brindle
{

class Sprite;

// One character of the invite catalogue. Its Id is its position in the catalogue.
struct InviteCharacterData
{
    int Id = 0;
    int ChestScore = 0;
    AssetRef<Sprite> Icon;
    std::vector<InviteCharacterEquipmentData> Equipment;

    InviteCharacter ToCharacter(std::string name) const
    {
        return InviteCharacter{Id, ChestScore, Icon, std::move(name), Equipment};
    }
};

// Who can be invited to help, for how long, and how the idle invites are drawn.
struct CharacterInviteConfig
{
    CharacterEquipmentSettings InviteCharacterDefaults;
    std::vector<InviteCharacterData> InviteCharacters;
    // Seconds.
    int CharacterInviteDuration = 0;
    // Seconds.
    int CharacterInviteCooldown = 0;
    std::vector<std::string> Names;
    // Hours offline that must be exceeded.
    int CharacterInviteIdleTime = 1;
    int MaxInvitesCount = 6;
    float NoInvitesProbability = 0.2f;
};

} // namespace brindle
