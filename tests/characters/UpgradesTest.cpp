/*
 * Covers salvaging, where items are given up to raise the level of another. Opening the upgrade
 * screen for an item creates one card for each other item of its category; selecting cards updates
 * the screen's count and experience on the next Step, and the salvage trigger then spends them.
 * GetXpValue and GetNewLevel are also called directly to pin the rounding and the level cap. The
 * screen's values and the item's are separate, so both are checked.
 */
#include "characters/CharacterGame.h"
#include "characters/equipment/EquipmentExtensions.h"
#include "characters/upgrades/ItemUpgradesFeature.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/equipment/EquipmentItemLevelXpData.h"
#include "model/savegame/CharacterSavegame.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::CharacterGame;

// Collects the cards afresh on each call. Cards come and go with the screen, so pointers from an
// earlier call should not be kept over a Step that may remove them.
std::vector<UiEntity*> Cards(CharacterGame& game)
{
    std::vector<UiEntity*> cards;
    for (UiEntity& card : game.ui().GetGroup(UiMatcher::EquipmentItemSalvageViewTag()))
        cards.push_back(&card);
    return cards;
}

TEST(Salvage, AnItemGivesHalfTheExperienceBelowItsLevelRoundedToEven)
{
    CharacterGame game;
    GameEntity& item = GameContextExtensions::CreateEquipmentItem(game.game(), "EquipmentItems/Hat_Beanie");
    const auto& levels = CharacterGame::ShippedEquipment()->EquipmentItemLevelXpData();
    for (int level : {1, 2, 3})
    {
        item.ReplaceLevel(level);
        // A new common item has 10 experience behind it and so gives 5.
        const float expected = 0.5f * float(levels.GetCumulativeXp(level, Rarity::Common));
        // In the default rounding mode std::nearbyint takes halves to the even neighbour, 4.5 to 4
        // and 5.5 to 6, where std::lround would give 5 and 6.
        EXPECT_EQ(UpdateSelectedSalvageItemsSystem::GetXpValue(game.game(), item), int(std::nearbyint(expected)));
    }
    item.ReplaceLevel(1);
    EXPECT_GT(UpdateSelectedSalvageItemsSystem::GetXpValue(game.game(), item), 0) << "a new item is worth something";
}

TEST(Salvage, TheGridListsTheOtherItemsOfTheCategoryAndUpgradingUsesTheSelection)
{
    CharacterGame game;
    game.AddWorker(true);
    GameEntity& item = GameContextExtensions::CreateEquipmentItem(game.game(), "EquipmentItems/Hat_Beanie");
    for (int i = 0; i < 4; ++i)
        GameContextExtensions::CreateEquipmentItem(game.game(), "EquipmentItems/Hat_Round");
    GameContextExtensions::CreateEquipmentItem(game.game(), "EquipmentItems/Tool_Mug");
    game.Step();
    const double factor = item.increaseFactor().Value;

    UiEntity& screen = UiContextExtensions::OpenEquipmentItemUpgradeUiView(game.ui(), game.game(), item);
    game.Step();
    EXPECT_EQ(Cards(game).size(), 4u) << "the other head items";
    EXPECT_EQ(screen.salvagedItemCount().Value, 0);

    // The counter stands last in the condition, so it advances only on Hat_Round cards; the first
    // two of the four are selected and the starting item's card cannot use up a place.
    int selected = 0;
    for (UiEntity* card : Cards(game))
        if (card->characterEquipmentItemRef().Value.Get().characterEquipmentItemId().Value ==
                "EquipmentItems/Hat_Round" &&
            selected++ < 2)
            card->isSelected(true);
    game.Step();
    EXPECT_EQ(screen.salvagedItemCount().Value, 2);
    EXPECT_EQ(screen.salvagedXp().TargetValue, 10) << "two new commons, five each";

    screen.isSalvageTrigger(true);
    game.Step();
    // Two salvaged items give 5 + 5 = 10, exactly the step from level 1 to 2, so nothing is left
    // over as experience.
    EXPECT_EQ(item.level().Value, 2);
    EXPECT_EQ(item.xp().Value, 0);
    EXPECT_GT(item.increaseFactor().Value, factor);
    // Six items were created: the beanie, four round hats and a mug. Two round hats are spent,
    // which leaves four records.
    EXPECT_EQ(game.record().EquipmentItemSavegames.size(), 4u) << "two of six went";
    EXPECT_EQ(screen.salvagedItemCount().Value, 0);

    screen.isOpen(false);
    game.Step();
    EXPECT_TRUE(Cards(game).empty());
}

TEST(Salvage, ExperienceBeyondTheTopLevelIsLostAndTheStartingCapNeverGetsAFactor)
{
    CharacterGame game;
    GameEntity& item = GameContextExtensions::CreateEquipmentItem(game.game(), "EquipmentItems/Hat_Beanie");
    // A million points is far more than the levels need, so the result stops at the item's maximum
    // instead of running past the level table.
    EXPECT_EQ(UpdateSelectedSalvageItemsSystem::GetNewLevel(game.game(), item, 1'000'000), item.maxLevel().Value);

    GameEntity& cap = GameContextExtensions::CreateEquipmentItem(game.game(), "EquipmentItems/Hat_Cashier");
    cap.ReplaceLevel(4);
    game.Step();
    // The cap can still gain levels, and level 4 is saved, but it gets no increase factor that
    // would raise income.
    EXPECT_FALSE(cap.hasIncreaseFactor());
    EXPECT_EQ(cap.equipmentItemSavegame().Value->Level, 4);
}

} // namespace
} // namespace brindle
