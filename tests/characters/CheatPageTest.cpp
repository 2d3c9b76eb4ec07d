/*
 * Presses the cheat page's options by name on a small running game, then reads the results from
 * the savegame's item records and the console. The steps build on one another: the record count
 * goes from its start to one more, then up by the whole catalogue, and the later indices rely on
 * that order.
 */
#include "characters/CharacterGame.h"
#include "characters/debug/CharacterCheatContainer.h"
#include "characters/equipment/EquipmentExtensions.h"
#include "engine/core/Console.h"
#include "model/UniqueIndices.h"
#include "model/config/IEquipmentChestConfig.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/equipment/EquipmentChestConfigData.h"
#include "model/savegame/CharacterSavegame.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::CharacterGame;

// Runs the page's option of that name as the panel's button would.
void Press(CharacterCheatContainer& page, std::string_view name)
{
    const DebugOption* option = page.Find(name);
    // A failed ASSERT leaves only this helper, not the test that called it, so the name is printed
    // to tell which option was missing.
    ASSERT_TRUE(option && option->Run) << name;
    option->Run();
}

TEST(CharacterCheatPage, GrantsChosenAndAllItemsAndLogsTheChestDrawsWithoutGranting)
{
    CharacterGame game;
    CharacterCheatContainer page(game.contexts());
    const auto& catalogue = EquipmentConfigExtensions::Get(game.game()).EquipmentItemsData().Items();
    const std::size_t before = game.record().EquipmentItemSavegames.size();

    Press(page, "GiveSelectedItem");
    EXPECT_EQ(game.record().EquipmentItemSavegames.size(), before) << "the empty path is no item";
    EXPECT_NE(game.console().Recent().back().Text.find("No balancing entry found for !"), std::string::npos);

    const DebugOption* path = page.Find("EquipmentItems");
    ASSERT_TRUE(path && path->SetInteger);
    ASSERT_EQ(path->Choices.size(), catalogue.size() + 1) << "the empty path, then every catalogue id";
    // Choice 0 is the empty path, so 2 picks the second item of the catalogue.
    path->SetInteger(2);
    EXPECT_EQ(page.EquipmentItems, path->Choices[2]);
    Press(page, "GiveSelectedItem");
    ASSERT_EQ(game.record().EquipmentItemSavegames.size(), before + 1);
    EXPECT_EQ(game.record().EquipmentItemSavegames.back()->EquipmentItemId, path->Choices[2]);

    Press(page, "GiveAllItemsOnce");
    // A reference, so the size check after the chest draws sees the current count.
    const auto& records = game.record().EquipmentItemSavegames;
    ASSERT_EQ(records.size(), before + 1 + catalogue.size());
    for (std::size_t i = 0; i < catalogue.size(); ++i)
    {
        // Skips the starting records and the single grant: with 1 at the start, the catalogue's
        // first item is at index 2.
        const auto& record = *records[before + 1 + i];
        EXPECT_EQ(record.EquipmentItemId, catalogue[i].Id);
        // Two ids are owned by now: the one just granted and the hat that the new game begins
        // with.
        EXPECT_EQ(record.HasNotification,
                  record.EquipmentItemId != path->Choices[2] && record.EquipmentItemId != "EquipmentItems/Hat_Cashier")
            << "an id owned already is no news";
    }

    Press(page, "Log1000ChestsRarityDistribution");
    EXPECT_EQ(records.size(), before + 1 + catalogue.size()) << "drawing grants nothing";
    const auto& lines = game.console().Recent();
    ASSERT_GE(lines.size(), 5u);
    int drawn = 0;
    // The last four lines each end in a count after " : ", and the 3 steps over that separator: "A
    // : 12" gives 12.
    for (std::size_t i = lines.size() - 4; i < lines.size(); ++i)
        drawn += std::stoi(lines[i].Text.substr(lines[i].Text.find(" : ") + 3));
    // Searching backwards from position 0 can match only at the start, so 0 means the line begins
    // with this text.
    EXPECT_EQ(lines[lines.size() - 5].Text.rfind("Opening 1000 chests of type ", 0), 0u)
        << lines[lines.size() - 5].Text;
    // The last chest type is the one whose lines end the log. If it holds 2 items, the four counts
    // must add up to 2000.
    const int amount = game.game().equipmentChestConfig().Value->Data().Chests.back().EquipmentAmount;
    EXPECT_EQ(drawn, 1000 * amount) << "the last chest type's four counts";
}

} // namespace
} // namespace brindle
