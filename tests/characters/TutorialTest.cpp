/*
 * Drives the character tutorial through its steps by creating items, equipping, travelling and
 * opening the upgrade screen. The feature entity holds the current step and an isTutorial flag
 * that is set while a lesson runs, and the item to point at carries the same step number. Step 0
 * teaches wearing, step 1 waits, step 2 teaches upgrading and step 3 is the end. Changes show only
 * after a Step or a Travel.
 */
#include "characters/CharacterGame.h"
#include "characters/chests/ChestExtensions.h"
#include "characters/equipment/EquipmentExtensions.h"
#include "characters/upgrades/ItemUpgradesFeature.h"
#include "model/StationExtensions.h"
#include "model/savegame/CharacterSavegame.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::CharacterGame;

// Counts the items that carry exactly this step. The component is tested first because most items
// have no tutorial step to read.
int Marked(CharacterGame& game, int step)
{
    int marked = 0;
    for (GameEntity* item : GameContextExtensions::GetEquipmentItems(game.game()))
        marked += item->hasTutorialStep() && item->tutorialStep().Value == step ? 1 : 0;
    return marked;
}

GameEntity& FeatureEntity(CharacterGame& game)
{
    return *game.game().characterFeatureEntity();
}

TEST(CharacterTutorial, TheFirstChestStartsTheLessonAndMarksOneTutorialItem)
{
    CharacterGame game;
    GameContextExtensions::CreateEquipmentItem(game.game(), "EquipmentItems/Hat_Chef");
    GameContextExtensions::CreateChest(game.game(), 0, true); // holds another toque
    game.Step();
    game.Step();
    EXPECT_EQ(FeatureEntity(game).tutorialStep().Value, 0);
    EXPECT_TRUE(FeatureEntity(game).isTutorial());
    // The player owns two toques by now, one created and one from the chest, yet only one may be
    // marked.
    EXPECT_EQ(Marked(game, 0), 1);
    EXPECT_EQ(game.record().CharacterTutorialStep, 0);

    game.Travel(1);
    EXPECT_TRUE(FeatureEntity(game).isTutorial()) << "a new restaurant sets the lesson up again";
    EXPECT_EQ(Marked(game, 0), 1);

    // The lesson ends on equipping an item other than the marked one, and the hat then loses its
    // mark.
    GameEntity& whisk = GameContextExtensions::CreateEquipmentItem(game.game(), "EquipmentItems/Tool_Whisk");
    GameContextExtensions::ToggleEquipped(game.game(), whisk);
    game.Step();
    EXPECT_EQ(FeatureEntity(game).tutorialStep().Value, 1);
    EXPECT_FALSE(FeatureEntity(game).isTutorial());
    EXPECT_EQ(Marked(game, 0), 0);
}

TEST(CharacterTutorial, TheUpgradeLessonWaitsForTwoSpareHeadItemsBeyondTheFourthRestaurant)
{
    auto savegame = CharacterGame::NewSavegame();
    savegame->CharacterSavegame->CharacterTutorialStep = 1;
    CharacterGame game(savegame);
    GameEntity& worn = GameContextExtensions::CreateEquipmentItem(game.game(), "EquipmentItems/Hat_Chef");
    worn.isEquipped(true);
    GameContextExtensions::CreateEquipmentItem(game.game(), "EquipmentItems/Hat_Beanie");
    GameContextExtensions::CreateEquipmentItem(game.game(), "EquipmentItems/Hat_Round");
    game.Step();
    EXPECT_EQ(FeatureEntity(game).tutorialStep().Value, 1) << "restaurant 0 is too early";

    // Restaurant ids count from 0: id 3 is the fourth restaurant and still too early, id 4 is the
    // first that starts the lesson.
    game.Travel(3);
    EXPECT_EQ(FeatureEntity(game).tutorialStep().Value, 1);
    game.Travel(4);
    EXPECT_EQ(FeatureEntity(game).tutorialStep().Value, 2);
    // The step number already changed during the travel; the flag and the mark on the worn hat are
    // checked one Step later.
    game.Step();
    EXPECT_TRUE(FeatureEntity(game).isTutorial());
    EXPECT_EQ(worn.tutorialStep().Value, 2) << "the worn head item is marked";

    UiContextExtensions::OpenEquipmentItemUpgradeUiView(game.ui(), game.game(), worn);
    game.Step();
    EXPECT_EQ(FeatureEntity(game).tutorialStep().Value, 3);
    EXPECT_FALSE(FeatureEntity(game).isTutorial());
    game.Travel(5);
    EXPECT_FALSE(FeatureEntity(game).isTutorial()) << "the last step stays";
}

} // namespace
} // namespace brindle
