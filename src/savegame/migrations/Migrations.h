#pragma once

#include "savegame/migrations/IMigration.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The steps of the savegame's shape, each from the version before to its own. Paths in the comments: GS is the game
// record, RS the restaurant record in it, ES the event record, ERS the event's restaurant record.
namespace brindle
{

// The sale boost becomes the ad boost; an empty artifacts record.
class Migration_02 final : public IMigration
{
public:
    int Version() const override { return 2; }
    JsonObject Migrate(JsonObject savegameJson) override;
};

// A new restaurant at index 6 of every city: later indices move up by one.
class Migration_03 final : public IMigration
{
public:
    int Version() const override { return 3; }
    JsonObject Migrate(JsonObject savegameJson) override;
    static int InsertSushi(int id);
};

// The artifacts' pity counter.
class Migration_04 final : public IMigration
{
public:
    int Version() const override { return 4; }
    JsonObject Migrate(JsonObject savegameJson) override;
};

// Cash and idle time move into the restaurant record; events begin; players past a city's end move to the next.
class Migration_05 final : public IMigration
{
public:
    int Version() const override { return 5; }
    JsonObject Migrate(JsonObject savegameJson) override;
    static int MigrateRestaurantProgression(int id);
    static void AddNewTagToArtifacts(JsonObject gameSavegame);
};

// Idle time starts again from zero; the offline record.
class Migration_06 final : public IMigration
{
public:
    explicit Migration_06(MigrationServices services) : _services(std::move(services)) {}
    int Version() const override { return 6; }
    JsonObject Migrate(JsonObject savegameJson) override;
    void MigrateRestarantSavegame(JsonObject restaurantSavegame);

private:
    MigrationServices _services;
};

// Active skills; the ad boost keeps its end date.
class Migration_07 final : public IMigration
{
public:
    explicit Migration_07(MigrationServices services) : _services(std::move(services)) {}
    int Version() const override { return 7; }
    JsonObject Migrate(JsonObject savegameJson) override;
    static void AddSkills(JsonObject restaurantSavegame);

private:
    MigrationServices _services;
};

// The restaurants' upgrades-unlocked flag goes.
class Migration_08 final : public IMigration
{
public:
    int Version() const override { return 8; }
    JsonObject Migrate(JsonObject savegameJson) override;
    void MigrateRestarantSavegame(JsonObject restaurantSavegame);
};

// The rate-us record.
class Migration_09 final : public IMigration
{
public:
    int Version() const override { return 9; }
    JsonObject Migrate(JsonObject savegameJson) override;
};

// The ad-ticket record.
class Migration_10 final : public IMigration
{
public:
    int Version() const override { return 10; }
    JsonObject Migrate(JsonObject savegameJson) override;
};

// Event offers and the daily offer; the starter package's date goes.
class Migration_11 final : public IMigration
{
public:
    int Version() const override { return 11; }
    JsonObject Migrate(JsonObject savegameJson) override;
};

// Skill points for the restaurant reached, the upgrades tutorial and the boosts; the game-wide active skills go.
class Migration_12 final : public IMigration
{
public:
    int Version() const override { return 12; }
    JsonObject Migrate(JsonObject savegameJson) override;
    // Throws std::out_of_range for an id of no restaurant of cities 0 to 59.
    static int GetSkillPoints(int restaurantId);
};

// The character record with its start values.
class Migration_13 final : public IMigration
{
public:
    explicit Migration_13(MigrationServices services) : _services(std::move(services)) {}
    int Version() const override { return 13; }
    JsonObject Migrate(JsonObject savegameJson) override;

private:
    MigrationServices _services;
};

// Artifacts become gems, the skills and the running event go, and the tutorial, migrations and time records come.
class Migration_14 final : public IMigration
{
public:
    static constexpr int GemsPerCard = 5;
    static constexpr int SmallChestPrice = 40;
    static constexpr int BigChestPrice = 200;

    struct UpgradeCost
    {
        int CardCount = 0;
        int GemCount = 0;
    };
    // What each artifact level cost: a level L counts rows 0 to L - 1.
    static const std::vector<UpgradeCost> Costs;

    struct ArtifactSavegame;
    struct ChestSavegame;
    struct CurrencySavegame;
    struct CharacterSavegame;
    struct EquipmentChestSavegame;
    struct EquipmentItemSavegame;

    explicit Migration_14(MigrationServices services) : _services(std::move(services)) {}
    int Version() const override { return 14; }
    JsonObject Migrate(JsonObject savegameJson) override;

    // Sums are kept in 64 bits: a refund of many cards cannot wrap round.
    std::int64_t GetGemsForCards(const std::vector<std::shared_ptr<ArtifactSavegame>>& artifacts) const;
    std::int64_t GetGemsforChests(const std::vector<std::shared_ptr<ChestSavegame>>& chests) const;

private:
    void RemoveSkillSavegame(JsonObject data) const;
    void AddTutorialSavegame(JsonObject data) const;
    void AddMigrationSavegame(JsonObject data) const;
    void AddTimeSavegame(JsonObject data) const;
    void MigrateEvent(JsonObject data) const;
    void CompensateForArtifacts(JsonObject gameSavegame) const;
    void EnableCharacterFeature(JsonObject gameSavegame) const;
    std::shared_ptr<CharacterSavegame> GetDefaultCharacterSavegame() const;
    void Log(const std::string& text) const;

    MigrationServices _services;
};

} // namespace brindle
