#pragma once

#include "model/DateTime.h"
#include "model/savegame/RecordFields.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brindle
{

// The stored and opened chests of one chest type.
struct EquipmentChestSavegame
{
    int ChestId = 0;
    int Count = 0;
    int OpenedCount = 0;

    static constexpr auto Fields()
    {
        return std::tuple{Field("ChestId", &EquipmentChestSavegame::ChestId),
                          Field("Count", &EquipmentChestSavegame::Count),
                          Field("OpenedCount", &EquipmentChestSavegame::OpenedCount)};
    }
};

// One owned equipment item; its entity holds this very object and writes through it.
struct EquipmentItemSavegame
{
    // The item's resource path in the catalogue.
    std::string EquipmentItemId;
    int Level = 0;
    int Xp = 0;
    bool IsEquipped = false;
    bool HasNotification = false;

    static constexpr auto Fields()
    {
        return std::tuple{Field("EquipmentItemId", &EquipmentItemSavegame::EquipmentItemId),
                          Field("Level", &EquipmentItemSavegame::Level), Field("Xp", &EquipmentItemSavegame::Xp),
                          Field("IsEquipped", &EquipmentItemSavegame::IsEquipped),
                          Field("HasNotification", &EquipmentItemSavegame::HasNotification)};
    }
};

// A character who can be invited, by name and configuration id.
struct CharacterInviteSavegameEntry
{
    std::string Name;
    int Id = 0;

    static constexpr auto Fields()
    {
        return std::tuple{Field("Name", &CharacterInviteSavegameEntry::Name),
                          Field("Id", &CharacterInviteSavegameEntry::Id)};
    }
};

// The current or last invite.
struct CharacterInviteSkillSavegame
{
    DateTime EndDateUtc = ZeroDate;
    std::shared_ptr<CharacterInviteSavegameEntry> CurrentInviteCharacter;
    bool IsActive = false;

    static constexpr auto Fields()
    {
        return std::tuple{Field("EndDateUtc", &CharacterInviteSkillSavegame::EndDateUtc),
                          Field("CurrentInviteCharacter", &CharacterInviteSkillSavegame::CurrentInviteCharacter),
                          Field("IsActive", &CharacterInviteSkillSavegame::IsActive)};
    }
};

// The invite feature's state.
struct CharacterInviteSavegame
{
    bool InviteFeatureIsUnlocked = false;
    // Null before the first invite.
    std::shared_ptr<brindle::CharacterInviteSkillSavegame> CharacterInviteSkillSavegame;
    std::vector<std::shared_ptr<CharacterInviteSavegameEntry>> CurrentInviteCharacterList;
    // Whole seconds.
    std::int64_t StoredIdleInviteDuration = 0;

    static constexpr auto Fields()
    {
        return std::tuple{Field("InviteFeatureIsUnlocked", &CharacterInviteSavegame::InviteFeatureIsUnlocked),
                          Field("CharacterInviteSkillSavegame", &CharacterInviteSavegame::CharacterInviteSkillSavegame),
                          Field("CurrentInviteCharacterList", &CharacterInviteSavegame::CurrentInviteCharacterList),
                          Field("StoredIdleInviteDuration", &CharacterInviteSavegame::StoredIdleInviteDuration)};
    }
};

// Everything the character feature keeps: chests, owned items, the tutorial step, the name and the invites.
struct CharacterSavegame
{
    std::vector<std::shared_ptr<EquipmentChestSavegame>> EquipmentChestSavegames;
    std::vector<std::shared_ptr<EquipmentItemSavegame>> EquipmentItemSavegames;
    // -1 before the tutorial started.
    int CharacterTutorialStep = 0;
    std::string PlayerCharacterName;
    std::shared_ptr<brindle::CharacterInviteSavegame> CharacterInviteSavegame;

    static constexpr auto Fields()
    {
        return std::tuple{Field("EquipmentChestSavegames", &CharacterSavegame::EquipmentChestSavegames),
                          Field("EquipmentItemSavegames", &CharacterSavegame::EquipmentItemSavegames),
                          Field("CharacterTutorialStep", &CharacterSavegame::CharacterTutorialStep),
                          Field("PlayerCharacterName", &CharacterSavegame::PlayerCharacterName),
                          Field("CharacterInviteSavegame", &CharacterSavegame::CharacterInviteSavegame)};
    }
};

} // namespace brindle
