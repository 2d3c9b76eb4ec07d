/*
 * Checks the equipment tables in two ways: the lookup rules on small hand-made tables, and the
 * shipped configuration as a whole. The first tests build their data in code, so each expected
 * number can be worked out from it. The content tests load the real files by paths relative to the
 * working directory, so they must run from the folder that contains assets. One of them estimates
 * how strong a full set of items is, and the other runs the content checks on both the real and a
 * damaged configuration.
 */
#include "app/config/EquipmentConfigs.h"
#include "characters/CharacterGame.h"
#include "engine/io/FileStore.h"
#include "model/GameAssets.h"
#include "model/config/equipment/EquipmentItemLevelXpData.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// Each row holds a level and then the experience it needs per rarity, Common first. The 0 in the
// last row marks the top level, from which nothing leads further.
EquipmentItemLevelXpData FiveLevels()
{
    std::vector<EquipmentItemLevelXpData::CardXpLevelDataItem> rows;
    const int common[] = {10, 20, 30, 40, 0};
    for (int level = 1; level <= 5; ++level)
        rows.push_back({level, common[level - 1], 1, 1, 1});
    return EquipmentItemLevelXpData(rows);
}

TEST(EquipmentTables, ExperienceLevelsUpAndStopsAtTheTop)
{
    const EquipmentItemLevelXpData table = FiveLevels();
    struct Case
    {
        int Level, Xp, Added, NewLevel, NewXp;
    };
    // Case one: 5 + 30 = 35, minus 10 reaches level 2, minus 20 reaches level 3 with 5 left. Case
    // two: 1000 pays the 40 for level 5, and the rest is discarded. The third stays one point
    // short of level 2, and the fourth gains nothing at the top.
    for (const Case& c : {Case{1, 5, 30, 3, 5}, Case{4, 0, 1000, 5, 0}, Case{1, 0, 9, 1, 9}, Case{5, 0, 3, 5, 0}})
    {
        int level = 0;
        int xp = 0;
        table.GetNewLevelAndXp(c.Level, c.Xp, c.Added, Rarity::Common, level, xp);
        EXPECT_EQ(level, c.NewLevel) << c.Level << " + " << c.Added;
        EXPECT_EQ(xp, c.NewXp) << c.Level << " + " << c.Added;
    }
    // The sum covers the levels already passed and not the current one: 10 + 20 + 30 = 60 for
    // level 4, so level 1 gives 0.
    EXPECT_EQ(table.GetCumulativeXp(4, Rarity::Common), 60);
    EXPECT_EQ(table.GetCumulativeXp(1, Rarity::Common), 0);
    EXPECT_EQ(table.GetRequiredXp(9, Rarity::Common), 0) << "capped at the level 5 row";
    EXPECT_EQ(table.GetMaxLevel(Rarity::Legendary), 5);
    EXPECT_THROW(table.GetMaxLevel(Rarity(4)), std::out_of_range);
}

TEST(EquipmentTables, ProfitFactorsAreReadByLevelWithinTheList)
{
    EquipmentItemProfitBoostLevelData profits;
    profits.EpicMultipliers = {0.25, 0.5};
    // Levels count from 1 while the list counts from 0, so level 1 reads the first entry. With two
    // entries, levels 0 and 3 both lie outside and throw instead of being clamped.
    EXPECT_EQ(profits.GetIncreaseFactor(1, Rarity::Epic), 0.25);
    EXPECT_EQ(profits.GetIncreaseFactor(2, Rarity::Epic), 0.5);
    EXPECT_THROW(profits.GetIncreaseFactor(0, Rarity::Epic), std::out_of_range);
    EXPECT_THROW(profits.GetIncreaseFactor(3, Rarity::Epic), std::out_of_range);
    EXPECT_THROW(profits.GetIncreaseFactor(1, Rarity(7)), std::out_of_range);
}

TEST(EquipmentTables, BonesFallIntoTheirCategories)
{
    EXPECT_EQ(EquipmentTypes::CategoryOf(AttachmentBone::Hair), AttachmentCategory::Head);
    EXPECT_EQ(EquipmentTypes::CategoryOf(AttachmentBone::Hat), AttachmentCategory::Head);
    EXPECT_EQ(EquipmentTypes::CategoryOf(AttachmentBone::Tool), AttachmentCategory::Hand);
    EXPECT_EQ(EquipmentTypes::CategoryOf(AttachmentBone::Body), AttachmentCategory::Body);
    EXPECT_THROW(EquipmentTypes::CategoryOf(AttachmentBone(6)), std::out_of_range);
}

TEST(EquipmentTables, ACatalogueWithAnIdTwiceIsRefused)
{
    // The id alone makes an entry a duplicate; a different rarity does not excuse it.
    EXPECT_THROW(EquipmentItemsData(
                     {{"EquipmentItems/Hat_Chef", Rarity::Rare, {}}, {"EquipmentItems/Hat_Chef", Rarity::Common, {}}}),
                 std::invalid_argument);
    const EquipmentItemsData catalogue({{"EquipmentItems/Hat_Chef", Rarity::Rare, {}}});
    EXPECT_THROW(catalogue.Get("EquipmentItems/Hat_Nothing"), std::out_of_range);
}

// The best item of each category, at its highest level, on the player who makes a dish.
TEST(EquipmentContent, TheBestSetAboutTriplesADishsIncome)
{
    const auto config = testing::CharacterGame::ShippedEquipment();
    const auto& levels = config->EquipmentItemLevelXpData();
    double best[3] = {0, 0, 0};
    double bestSale[3] = {0, 0, 0};
    for (const auto& item : config->EquipmentItemsData().Items())
    {
        // Takes the four characters after the prefix. "Body" and "Tool" match exactly, while
        // "Hat_" and "Hair" both fall through to the head category in the middle.
        const std::string bone = item.Id.substr(std::string("EquipmentItems/").size(), 4);
        const int category = bone == "Body" ? 0 : bone == "Tool" ? 2 : 1;
        double profit =
            config->EquipmentItemProfitBoostLevelData().GetIncreaseFactor(levels.GetMaxLevel(item.Rarity), item.Rarity);
        double sale = 0;
        for (const auto& boost : item.Boosts)
        {
            // Only boosts that raise the income of the player's own dishes count: profit for the
            // wearer and sale multipliers for the whole restaurant. Other combinations are left
            // out of the estimate.
            if (boost.BoostType == StatType::WorkerItemProfit && !boost.IsGlobal)
                profit += boost.Value;
            if (boost.BoostType == StatType::SaleMultiplier && boost.IsGlobal)
                sale += boost.Value;
        }
        if ((1 + best[category] + bestSale[category]) < (1 + profit + sale))
        {
            best[category] = profit;
            bestSale[category] = sale;
        }
    }
    // Profits add up across the categories, and so do sale boosts, before the two sums are
    // multiplied. With profits of 0.5 each and one sale boost of 0.1 this gives 2.5 * 1.1 = 2.75.
    const double income = (1 + best[0] + best[1] + best[2]) * (1 + bestSale[0] + bestSale[1] + bestSale[2]);
    EXPECT_GT(income, 2.6);
    EXPECT_LT(income, 3.4);
}

TEST(EquipmentContent, TheShippedContentPassesItsChecksAndAMissingLevelZeroRowFails)
{
    auto assets = std::make_unique<GameAssets>(std::make_unique<DirectoryFileStore>("assets"));
    const auto chests = testing::CharacterGame::ShippedChests();
    EXPECT_NO_THROW(CheckEquipmentContent(*testing::CharacterGame::ShippedEquipment(), *chests, *assets));

    std::ifstream file("assets/config/EquipmentConfig.json");
    std::stringstream text;
    text << file.rdbuf();
    std::string edited = text.str();
    const std::string row = R"("Level": 0,)";
    // Only the first matching row is renumbered, which leaves one table without its level 0. If
    // the text were not found, replace would throw here, outside the try block, and the test would
    // fail.
    edited.replace(edited.find(row), row.size(), R"("Level": 11,)");
    ConfigReader reader("config/EquipmentConfig.json", edited);
    const AuthoredEquipmentConfig withoutZero(reader);
    try
    {
        CheckEquipmentContent(withoutZero, *chests, *assets);
        ADD_FAILURE() << "a table without level 0 was taken";
    }
    catch (const std::runtime_error& error)
    {
        // The message is checked too, so that a failure for some unrelated reason does not pass as
        // the expected one.
        EXPECT_NE(std::string(error.what()).find("level 0"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace brindle
