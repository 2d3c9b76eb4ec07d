/*
 * Checks equipment chests on a simulated game, from being stored to being opened and saved. A test
 * creates chests, runs frames with Step, then reads the outcome from the chest entity, the save
 * records and the one open-chest view. A chest created with true opens in the next frame; one
 * created with false stays stored until it is unlocked. Finish plays the player's part by
 * dismissing the shown chest, after which the view can move on to the next stored one. The rarity
 * test needs no game, as it only feeds numbers to a static function.
 */
#include "characters/CharacterGame.h"
#include "characters/chests/CharacterChestFeature.h"
#include "characters/chests/ChestExtensions.h"
#include "characters/equipment/EquipmentExtensions.h"
#include "model/StationExtensions.h"
#include "model/UniqueIndices.h"
#include "model/savegame/CharacterSavegame.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::CharacterGame;

// Keeps the order in which the chest holds its items, so the seeded test can compare whole lists
// and single positions.
std::vector<std::string> Contents(GameEntity& chest)
{
    std::vector<std::string> ids;
    for (const auto& content : chest.equipmentChestContent().Value)
        ids.push_back(content.EquipmentItemRef.Get().characterEquipmentItemId().Value);
    return ids;
}

UiEntity& ChestView(CharacterGame& game)
{
    return *UiContextExtensions::GetUniqueView(game.ui(), EquipmentOpenChestView);
}

// The last tap of the chest view hands its chest back.
void Finish(CharacterGame& game)
{
    // Dropping the reference only marks the chest as done; the frame that follows is what reacts,
    // by showing the next chest or closing the view.
    ChestView(game).RemoveChestRef();
    game.Step();
}

TEST(ChestRarity, BoundsAreCumulativeAndStrict)
{
    const std::vector<double> chances = {0.7, 0.95, 0.99, 1.0};
    struct Case
    {
        float Draw;
        Rarity Expected;
    };
    // The first bound strictly above the draw decides: 0.71 is not below 0.7 but is below 0.95, so
    // it gives Rare. A draw of 1.0 is below none of the bounds and falls back to Common.
    for (const Case& c : {Case{0.0f, Rarity::Common}, Case{0.69f, Rarity::Common}, Case{0.71f, Rarity::Rare},
                          Case{0.96f, Rarity::Epic}, Case{0.995f, Rarity::Legendary}, Case{1.0f, Rarity::Common}})
        EXPECT_EQ(CreateEquipmentChestContentSystem::GetRarity(chances, c.Draw), c.Expected) << c.Draw;
    // A bound equal to the one before can never be drawn.
    EXPECT_EQ(CreateEquipmentChestContentSystem::GetRarity({0.5, 0.5, 1.0}, 0.5f), Rarity::Epic);
}

TEST(Chests, TheFirstNormalChestsHoldTheirSeededItemsAndBigChestsDoNotMoveThem)
{
    CharacterGame game;
    GameEntity& first = GameContextExtensions::CreateChest(game.game(), 0, true);
    game.Step();
    EXPECT_EQ(Contents(first), (std::vector<std::string>{"EquipmentItems/Hat_Chef", "EquipmentItems/Tool_Whisk",
                                                         "EquipmentItems/Body_BowTieRed"}));
    Finish(game);

    // A big chest is opened between two normal ones to show that it does not advance the normal
    // sequence: the second normal chest must still start with its own seeded item.
    GameEntity& big = GameContextExtensions::CreateChest(game.game(), 1, true);
    game.Step();
    EXPECT_EQ(Contents(big).size(), 5u);
    Finish(game);

    GameEntity& second = GameContextExtensions::CreateChest(game.game(), 0, true);
    game.Step();
    EXPECT_EQ(Contents(second)[0], "EquipmentItems/Hat_Cashier_Blue");
    // Openings are counted per chest type, so the two normal chests give 2 and the big one gives
    // 1.
    EXPECT_EQ(GameContextExtensions::GetEquipmentChestSavegame(game.game(), 0).OpenedCount, 2);
    EXPECT_EQ(GameContextExtensions::GetEquipmentChestSavegame(game.game(), 1).OpenedCount, 1);
}

TEST(Chests, StoredChestsOpenHighestTypeFirstInOneViewUntilNoneIsLeft)
{
    CharacterGame game;
    GameContextExtensions::CreateChest(game.game(), 0, false);
    GameContextExtensions::CreateChest(game.game(), 1, false);
    GameContextExtensions::CreateChest(game.game(), 1, false);
    game.Step();
    EXPECT_EQ(game.game().storedEquipmentChestCount().Value, 3);

    // Only one chest is unlocked by hand. The other two must follow by themselves each time Finish
    // releases the chest on show.
    GameContextExtensions::GetNextStoredChest(game.game())->isLocked(false);
    game.Step();
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i)
    {
        UiEntity& view = ChestView(game);
        ASSERT_TRUE(view.isOpen());
        shown.push_back(view.chestRef().Value.Get().equipmentChestType().Value);
        Finish(game);
    }
    // Created as 0, 1, 1 but shown as 1, 1, 0, so the type decides and not the order of creation.
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 0}));
    EXPECT_FALSE(ChestView(game).isOpen());
    EXPECT_EQ(game.game().storedEquipmentChestCount().Value, 0);
    EXPECT_TRUE(game.game().GetGroup(GameMatcher::EquipmentChest()).Count() == 0);
}

TEST(Chests, StoredChestsComeBackAfterARestartAndWithEveryRestaurant)
{
    auto savegame = CharacterGame::NewSavegame();
    {
        // The first game lives in its own scope so that it is gone before the second one loads the
        // same savegame.
        CharacterGame game(savegame);
        for (int i = 0; i < 3; ++i)
            GameContextExtensions::CreateChest(game.game(), 0, false);
        game.Step();
    }
    CharacterGame game(savegame);
    EXPECT_EQ(game.game().storedEquipmentChestCount().Value, 3);
    // Travelling rebuilds the stored chests from the record; the count has to stay 3 rather than
    // grow with each restaurant.
    game.Travel(1);
    EXPECT_EQ(game.game().storedEquipmentChestCount().Value, 3);
    EXPECT_EQ(GameContextExtensions::GetEquipmentChestSavegame(game.game(), 0).Count, 3);
}

TEST(Chests, AChestGrantedBetweenTwoRestaurantsIsAddedToTheStoredOnes)
{
    CharacterGame game;
    GameContextExtensions::CreateChest(game.game(), 0, false);
    GameContextExtensions::CreateChest(game.game(), 0, false);
    game.Step();

    game.game().isExitRestaurant(true);
    game.Step();
    // At this point the old restaurant has been left and the new one not yet entered. Two stored
    // chests plus this one must give 3 in the record and after arrival.
    GameContextExtensions::CreateChest(game.game(), 0, false);
    game.Step();
    EXPECT_EQ(GameContextExtensions::GetEquipmentChestSavegame(game.game(), 0).Count, 3);
    game.game().ReplaceEnterRestaurant(1);
    game.Step();
    EXPECT_EQ(game.game().storedEquipmentChestCount().Value, 3);
    EXPECT_EQ(GameContextExtensions::GetEquipmentChestSavegame(game.game(), 0).Count, 3);
}

TEST(Chests, TheTutorialRunsUntilTheFirstNormalChestOpensAndTheFeatureUnlocksWithAnyFirstChest)
{
    CharacterGame game;
    GameContextExtensions::CreateChest(game.game(), 0, false);
    GameContextExtensions::CreateChest(game.game(), 1, false);
    game.Step();
    EXPECT_TRUE(game.game().equipmentChestFeatureEntity()->isTutorial());
    EXPECT_TRUE(game.game().characterFeatureEntity()->isLocked());

    GameContextExtensions::GetNextStoredChest(game.game())->isLocked(false); // the big one
    game.Step();
    EXPECT_TRUE(game.game().equipmentChestFeatureEntity()->isTutorial()) << "no normal chest was opened";
    EXPECT_FALSE(game.game().characterFeatureEntity()->isLocked());
    // Finishing the big chest brings up the normal one, and that opening ends the tutorial.
    Finish(game);
    EXPECT_FALSE(game.game().equipmentChestFeatureEntity()->isTutorial());
}

TEST(Chests, AChestTypeWithoutARecordGetsOneAtItsFirstSave)
{
    CharacterGame game;
    GameContextExtensions::CreateChest(game.game(), 1, false);
    game.Step();
    int records = 0;
    // Counting the matches, instead of stopping at the first, also catches a second record for the
    // same type.
    for (const auto& record : game.record().EquipmentChestSavegames)
        if (record->ChestId == 1)
        {
            ++records;
            EXPECT_EQ(record->Count, 1);
            EXPECT_EQ(record->OpenedCount, 0);
        }
    EXPECT_EQ(records, 1);
}

} // namespace
} // namespace brindle
