/*
 * Takes a savegame to version 14: the skill, event and artifact sections go, tutorial, migration
 * and time sections come in, and gems are paid for the lost artifacts. The helpers take their
 * JsonObject by value but share its node, so their edits land in the savegame. Sections with
 * content to keep or compute from are read into the structs below, changed there and set back.
 * Cards and chests are priced first; when at least one gem is due, the character section is
 * prepared, the currency raised and the amount noted under MigrationsSavegame.
 */
#include "model/savegame/BrindlecourtSavegame.h"
#include "savegame/migrations/Migrations.h"

#include <fmt/format.h>

#include <stdexcept>

namespace brindle
{

// The records as they stood at version 14, kept here so that later changes to the game's records leave this step as
// it was. Keys that a record does not declare are ignored when read, and written back as they are.
struct Migration_14::ArtifactSavegame
{
    // Used just for the error text when the level is too high.
    int ID = 0;
    // Also the number of rows of Costs already paid: level 3 stands for rows 0, 1 and 2.
    int Level = 0;
    // Cards of this artifact held.
    int Count = 0;
    // Part of the version-14 shape; the compensation does not look at it.
    bool New = false;

    // Pairs each key of the savegame with the member that holds it. The strings must go on
    // matching version-14 files, whatever the members are called.
    static constexpr auto Fields()
    {
        return std::tuple{Field("ID", &ArtifactSavegame::ID), Field("Level", &ArtifactSavegame::Level),
                          Field("Count", &ArtifactSavegame::Count), Field("New", &ArtifactSavegame::New)};
    }
};

struct Migration_14::ChestSavegame
{
    // 0 small, 1 big.
    int ChestId = 0;
    // Unopened chests.
    int Count = 0;

    static constexpr auto Fields()
    {
        return std::tuple{Field("ChestId", &ChestSavegame::ChestId), Field("Count", &ChestSavegame::Count)};
    }
};

struct Migration_14::CurrencySavegame
{
    // The compensation adds to this; it starts from 0 when the savegame has no readable currency
    // section.
    double GemAmount = 0.0;

    static constexpr auto Fields() { return std::tuple{Field("GemAmount", &CurrencySavegame::GemAmount)}; }
};

// These chests belong to the character section and are not the artifact chests above, which are
// paid out in gems.
struct Migration_14::EquipmentChestSavegame
{
    int ChestId = 0;
    int Count = 0;
    // EnableCharacterFeature raises a 0 to 1 and keeps any other count.
    int OpenedCount = 0;

    static constexpr auto Fields()
    {
        return std::tuple{Field("ChestId", &EquipmentChestSavegame::ChestId),
                          Field("Count", &EquipmentChestSavegame::Count),
                          Field("OpenedCount", &EquipmentChestSavegame::OpenedCount)};
    }
};

// EnableCharacterFeature fills this record by position, so the order of the members must stay as
// it is, or the granted items get their values in the wrong places.
struct Migration_14::EquipmentItemSavegame
{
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

// The records that only this step knows, at their version-14 shape.
namespace v14
{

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

// The step changes nothing in here: an existing invite section is read and written back with its
// character, and a default character gets a fresh one.
struct CharacterInviteSavegame
{
    bool InviteFeatureIsUnlocked = false;
    // The member has the same name as its type, so the type needs its namespace in front; without
    // it, the name would change its meaning inside the struct, which C++ forbids.
    std::shared_ptr<v14::CharacterInviteSkillSavegame> CharacterInviteSkillSavegame;
    std::optional<std::vector<std::shared_ptr<CharacterInviteSavegameEntry>>> CurrentInviteCharacterList;
    std::int64_t StoredIdleInviteDuration = 0;

    static constexpr auto Fields()
    {
        return std::tuple{Field("InviteFeatureIsUnlocked", &CharacterInviteSavegame::InviteFeatureIsUnlocked),
                          Field("CharacterInviteSkillSavegame", &CharacterInviteSavegame::CharacterInviteSkillSavegame),
                          Field("CurrentInviteCharacterList", &CharacterInviteSavegame::CurrentInviteCharacterList),
                          Field("StoredIdleInviteDuration", &CharacterInviteSavegame::StoredIdleInviteDuration)};
    }
};

struct TutorialSavegame
{
    bool ActiveSkillTutorialComplete = false;

    static constexpr auto Fields()
    {
        return std::tuple{Field("ActiveSkillTutorialComplete", &TutorialSavegame::ActiveSkillTutorialComplete)};
    }
};

struct TimeSavegame
{
    DateTime LastOnlineDateUTC = ZeroDate;

    static constexpr auto Fields() { return std::tuple{Field("LastOnlineDateUTC", &TimeSavegame::LastOnlineDateUTC)}; }
};

} // namespace v14

namespace
{

constexpr const char* Tag = "Migration_14";

// The reference leads to the shared record itself, so a change made through it is seen by every
// holder of the pointer.
template <class T>
T& Present(const std::shared_ptr<T>& record, const char* what)
{
    if (!record)
        throw std::runtime_error(fmt::format("[{}]: {} is null", Tag, what));
    return *record;
}

// Returns the list inside the optional, not a copy, so items added to the result land in the
// record.
template <class T>
T& Present(std::optional<T>& list, const char* what)
{
    if (!list)
        throw std::runtime_error(fmt::format("[{}]: {} is null", Tag, what));
    return *list;
}

} // namespace

struct Migration_14::CharacterSavegame
{
    // Lists that the file holds as null stay null here, as the step must refuse them.
    std::optional<std::vector<std::shared_ptr<EquipmentChestSavegame>>> EquipmentChestSavegames;
    std::optional<std::vector<std::shared_ptr<EquipmentItemSavegame>>> EquipmentItemSavegames;
    // Above 0, EnableCharacterFeature leaves the whole section as it stands.
    int CharacterTutorialStep = 0;
    std::string PlayerCharacterName;
    std::shared_ptr<v14::CharacterInviteSavegame> CharacterInviteSavegame;

    static constexpr auto Fields()
    {
        return std::tuple{Field("EquipmentChestSavegames", &CharacterSavegame::EquipmentChestSavegames),
                          Field("EquipmentItemSavegames", &CharacterSavegame::EquipmentItemSavegames),
                          Field("CharacterTutorialStep", &CharacterSavegame::CharacterTutorialStep),
                          Field("PlayerCharacterName", &CharacterSavegame::PlayerCharacterName),
                          Field("CharacterInviteSavegame", &CharacterSavegame::CharacterInviteSavegame)};
    }
};

// Row i holds the cost of going from level i to level i + 1. The number of rows is also the
// highest level accepted: level 10 uses all ten rows, level 11 is reported as an error.
const std::vector<Migration_14::UpgradeCost> Migration_14::Costs = {
    {0, 40}, {3, 10}, {10, 20}, {15, 30}, {25, 40}, {40, 60}, {60, 80}, {90, 100}, {150, 150}, {200, 200},
};

void Migration_14::Log(const std::string& text) const
{
    if (_services.Console)
        _services.Console->Log(text);
}

JsonObject Migration_14::Migrate(JsonObject savegameJson)
{
    RemoveSkillSavegame(savegameJson);
    AddTutorialSavegame(savegameJson);
    // Must run before the compensation, which notes its amount in MigrationsSavegame: this call
    // puts an empty object there even when the section exists, and would wipe the note.
    AddMigrationSavegame(savegameJson);
    AddTimeSavegame(savegameJson);
    MigrateEvent(savegameJson);

    JsonObject gameSavegame = savegameJson["GameSavegame"];
    if (gameSavegame.Exists("ArtifactsSavegame"))
    {
        // Reads the cards and chests out of the section, so it has to come before the removal.
        CompensateForArtifacts(gameSavegame);
        gameSavegame.Remove("ArtifactsSavegame");
        Log(fmt::format("[{}]: Removed ArtifactsSavegame. Done.", Tag));
    }
    else
        Log(fmt::format("[{}]: No ArtifactsSavegame found, skipping migration.", Tag));
    return savegameJson;
}

void Migration_14::RemoveSkillSavegame(JsonObject data) const
{
    // A savegame without GameSavegame fails here with JsonError, before anything has been changed.
    JsonObject gameSavegame = data["GameSavegame"];
    if (gameSavegame.Exists("SkillSavegame"))
    {
        gameSavegame.Remove("SkillSavegame");
        Log(fmt::format("[{}]: Removed SkillSavegame.", Tag));
    }
    else
        Log(fmt::format("[{}]: No SkillSavegame found.", Tag));
}

void Migration_14::AddTutorialSavegame(JsonObject data) const
{
    // A section already under this name is overwritten, so the tutorial flag starts as false in
    // any case.
    data["GameSavegame"].Set("TutorialSavegame", v14::TutorialSavegame{false});
}

void Migration_14::AddMigrationSavegame(JsonObject data) const
{
    data["GameSavegame"].Set("MigrationsSavegame", JsonObject());
}

void Migration_14::AddTimeSavegame(JsonObject data) const
{
    // SystemUtcNow must be set, as calling an empty std::function throws std::bad_function_call.
    data["GameSavegame"].Set("TimeSavegame", v14::TimeSavegame{_services.SystemUtcNow()});
}

void Migration_14::MigrateEvent(JsonObject data) const
{
    JsonObject gameSavegame = data["GameSavegame"];
    if (gameSavegame.Exists("EventSavegame"))
        gameSavegame.Remove("EventSavegame");
}

void Migration_14::CompensateForArtifacts(JsonObject gameSavegame) const
{
    std::shared_ptr<CurrencySavegame> currency;
    // False covers a missing and an unreadable section alike, and both start from a new record. A
    // JSON null gives true with a null pointer, which Present refuses below, but only when gems
    // are due.
    if (!gameSavegame.TryGet("CurrencySavegame", currency))
        currency = std::make_shared<CurrencySavegame>();

    const JsonObject artifactsSavegame = gameSavegame["ArtifactsSavegame"];
    std::int64_t total = 0;
    std::optional<std::vector<std::shared_ptr<ArtifactSavegame>>> artifacts;
    // A JSON null also gives true, with an empty optional, and Present then throws. Only a missing
    // or unreadable list takes the other branch and adds nothing to the total.
    if (artifactsSavegame.TryGet("ArtifactSavegames", artifacts))
        total = GetGemsForCards(Present(artifacts, "ArtifactSavegames"));
    else
        Log(fmt::format("[{}]: No ArtifactSavegames found, skipping compensation.", Tag));
    std::optional<std::vector<std::shared_ptr<ChestSavegame>>> chests;
    if (artifactsSavegame.TryGet("ChestSavegames", chests))
        total += GetGemsforChests(Present(chests, "ChestSavegames"));
    else
        Log(fmt::format("[{}]: No ChestSavegames found, skipping compensation.", Tag));

    // With nothing to pay, the currency and character sections stay untouched and no amount is
    // noted.
    if (total >= 1)
    {
        EnableCharacterFeature(gameSavegame);
        Present(currency, "CurrencySavegame").GemAmount += double(total);
        gameSavegame.Set("CurrencySavegame", currency);
        if (!gameSavegame.Exists("MigrationsSavegame"))
            gameSavegame.Set("MigrationsSavegame", JsonObject());
        // This view shares the node in the tree, so the amount set through it is in the savegame
        // at once.
        JsonObject migrations = gameSavegame["MigrationsSavegame"];
        migrations.Set("Migration_14", Migration_14_Savegame{double(total)});
        gameSavegame.Set("MigrationsSavegame", migrations);
    }
    Log(fmt::format("[{}]: Compensated player with a total of {} gems.", Tag, total));
}

// Adds up loose cards and upgrade costs over the whole list, and turns the cards into gems once at
// the end. An artifact at level 3 takes rows 2, 1 and 0 of Costs, that is {10, 20}, {3, 10} and
// {0, 40}, or {13, 70} together, on top of its own Count.
std::int64_t Migration_14::GetGemsForCards(const std::vector<std::shared_ptr<ArtifactSavegame>>& artifacts) const
{
    std::int64_t cards = 0;
    std::int64_t gems = 0;
    for (const auto& entry : artifacts)
    {
        const ArtifactSavegame& artifact = Present(entry, "An artifact");
        // Comes before the level test, so an artifact whose level is too high still has its loose
        // cards paid and loses just the upgrade costs.
        cards += artifact.Count;
        if (artifact.Level > int(Costs.size()))
        {
            if (_services.Console)
                _services.Console->LogError(
                    fmt::format("Artifact `{}` level `{}` was bigger than possible!", artifact.ID, artifact.Level));
            continue;
        }
        // Level 1 takes row 0 alone; at level 0 or below the loop does not run.
        for (int i = artifact.Level - 1; i >= 0; --i)
        {
            cards += Costs[std::size_t(i)].CardCount;
            gems += Costs[std::size_t(i)].GemCount;
        }
    }
    Log(fmt::format("[{}]: Calculated {} cards and {} gems.", Tag, cards, gems));
    const std::int64_t result = gems + cards * GemsPerCard;
    Log(fmt::format("[{}]: Rewarding {} gems for artifact progress.", Tag, result));
    return result;
}

std::int64_t Migration_14::GetGemsforChests(const std::vector<std::shared_ptr<ChestSavegame>>& chests) const
{
    std::int64_t sum = 0;
    for (const auto& entry : chests)
    {
        const ChestSavegame& chest = Present(entry, "A chest");
        // Zero and negative counts are passed over, so they cannot lower the sum.
        if (chest.Count < 1)
            continue;
        // Ids other than 0 and 1 add nothing and are not logged.
        if (chest.ChestId == 0)
        {
            // The count is widened before the multiplication, so the product is worked out in 64
            // bits.
            sum += std::int64_t(chest.Count) * SmallChestPrice;
            Log(fmt::format("[{}]: {} small chests found.", Tag, chest.Count));
        }
        else if (chest.ChestId == 1)
        {
            sum += std::int64_t(chest.Count) * BigChestPrice;
            Log(fmt::format("[{}]: {} big chests found.", Tag, chest.Count));
        }
    }
    Log(fmt::format("[{}]: Rewarding {} gems for chests.", Tag, sum));
    return sum;
}

// Works on the record in memory and writes it back with the one Set at the end, so a null list or
// chest met on the way throws before this method has changed the tree.
void Migration_14::EnableCharacterFeature(JsonObject gameSavegame) const
{
    std::shared_ptr<CharacterSavegame> character;
    // The default record has tutorial step 0, so it passes the test below and is completed and
    // stored like one that was read.
    if (!gameSavegame.TryGet("CharacterSavegame", character))
        character = GetDefaultCharacterSavegame();
    CharacterSavegame& record = Present(character, "CharacterSavegame");
    if (record.CharacterTutorialStep > 0)
        return;

    // The character feature opens once a small chest has been opened.
    auto& chests = Present(record.EquipmentChestSavegames, "EquipmentChestSavegames");
    std::shared_ptr<EquipmentChestSavegame> small;
    for (const auto& chest : chests)
        if (Present(chest, "A chest").ChestId == 0)
        {
            small = chest;
            break;
        }
    // A new record has ChestId 0 already and so counts as a small chest. The pointer is shared
    // with the list, so the change to OpenedCount below is stored along with it.
    if (!small)
        small = chests.emplace_back(std::make_shared<EquipmentChestSavegame>());
    if (small->OpenedCount == 0)
        small->OpenedCount = 1;

    auto& items = Present(record.EquipmentItemSavegames, "EquipmentItemSavegames");
    // Each item is added at level 1 with 0 Xp, not equipped and with its notification set.
    for (const char* id : {"EquipmentItems/Hat_Cashier_Blue", "EquipmentItems/Hat_Chef",
                           "EquipmentItems/Body_BowTieRed", "EquipmentItems/Tool_Whisk"})
        items.push_back(std::make_shared<EquipmentItemSavegame>(EquipmentItemSavegame{id, 1, 0, false, true}));
    gameSavegame.Set("CharacterSavegame", character);
}

std::shared_ptr<Migration_14::CharacterSavegame> Migration_14::GetDefaultCharacterSavegame() const
{
    auto character = std::make_shared<CharacterSavegame>();
    // Both lists are made present but empty, since EnableCharacterFeature refuses a list that has
    // no value.
    character->EquipmentChestSavegames.emplace();
    character->EquipmentItemSavegames.emplace();
    // Unlike the console, the generator is used without a test: Random must be set whenever gems
    // are due and the character section is missing or unreadable.
    character->PlayerCharacterName = "Player" + std::to_string(_services.Random->Range(0, 9999));
    character->CharacterInviteSavegame = std::make_shared<v14::CharacterInviteSavegame>();
    // Gives the invite section an empty list instead of a null one; its
    // CharacterInviteSkillSavegame stays null.
    character->CharacterInviteSavegame->CurrentInviteCharacterList.emplace();
    return character;
}

} // namespace brindle
