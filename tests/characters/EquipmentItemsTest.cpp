/*
 * Checks owned equipment items on a simulated game: how they are gained, worn, sorted, saved and
 * turned into stat bonuses. Items are created through GameContextExtensions, which also writes
 * their savegame records, and wearing goes through ToggleEquipped. The effects on the player's
 * look, the stat totals and the records are read after a Step, because systems apply them during
 * the frame. Several tests depend on whether the player's worker is added before or after the
 * items, since its arrival triggers the starting cap and the dressing. The savegame tests prepare
 * records before the game is built, so that loading has to deal with them.
 */
#include "characters/CharacterGame.h"
#include "characters/customization/PlayerName.h"
#include "characters/equipment/EquipmentExtensions.h"
#include "characters/upgrades/ItemUpgradesFeature.h"
#include "model/UniqueIndices.h"
#include "model/savegame/CharacterSavegame.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::CharacterGame;

const std::string Cashier = "EquipmentItems/Hat_Cashier";
const std::string Chef = "EquipmentItems/Hat_Chef";
const std::string Bun = "EquipmentItems/Hair_Bun";
const std::string Crown = "EquipmentItems/Hat_Crown";
const std::string Whisk = "EquipmentItems/Tool_Whisk";

// Returns the first item with this id, or null when none is owned. With two copies of one item it
// says nothing about the second, so tests that need a certain copy keep the reference from its
// creation.
GameEntity* Owned(GameContext& game, const std::string& id)
{
    for (GameEntity* item : GameContextExtensions::GetEquipmentItems(game))
        if (item->characterEquipmentItemId().Value == id)
            return item;
    return nullptr;
}

// The cap is a gift and not a find, so it arrives worn but without a notification. It also has no
// profit factor, unlike the crown and the toque in the later tests.
TEST(EquipmentItems, AFirstGameGivesTheStartingCapWornWhenThePlayerArrives)
{
    CharacterGame game;
    GameEntity& player = game.AddWorker(true);
    game.Step();

    GameEntity* cap = Owned(game.game(), Cashier);
    ASSERT_NE(cap, nullptr);
    EXPECT_TRUE(cap->isEquipped());
    EXPECT_FALSE(cap->isNotification());
    EXPECT_EQ(cap->level().Value, 1);
    EXPECT_EQ(cap->xp().Value, 0);
    EXPECT_FALSE(cap->hasIncreaseFactor());
    EXPECT_EQ(player.characterHatId().Value, Cashier);
    ASSERT_EQ(game.record().EquipmentItemSavegames.size(), 1u);
    EXPECT_TRUE(game.record().EquipmentItemSavegames[0]->IsEquipped);
    EXPECT_EQ(player.name().Value, "Player123");
}

TEST(EquipmentItems, OnlyANewIdIsNewsAndLightsTheFeaturesDot)
{
    CharacterGame game;
    GameContextExtensions::CreateEquipmentItem(game.game(), Chef);
    GameEntity& second = GameContextExtensions::CreateEquipmentItem(game.game(), Chef);
    game.Step();

    // Owned yields the first copy listed, which is the one that was new when it was created. The
    // second copy has a known id and stays quiet.
    EXPECT_TRUE(Owned(game.game(), Chef)->isNotification());
    EXPECT_FALSE(second.isNotification());
    EXPECT_TRUE(game.game().characterFeatureEntity()->isNotification());
    const auto* screen = UiContextExtensions::GetUniqueView(game.ui(), "Character Equipment Inventory UiView");
    ASSERT_NE(screen, nullptr);
    // Two new toques still give a single entry, as the screen lists categories and not items.
    EXPECT_EQ(screen->categoriesWithNewItems().Value, std::vector<AttachmentCategory>{AttachmentCategory::Head});
}

TEST(EquipmentItems, AnUnknownIdIsRefusedBeforeAnythingIsStored)
{
    CharacterGame game;
    EXPECT_THROW(GameContextExtensions::CreateEquipmentItem(game.game(), "EquipmentItems/Hat_Nothing"),
                 std::out_of_range);
    // Both the records and the entities are checked, because a refusal halfway through could leave
    // one without the other.
    EXPECT_TRUE(game.record().EquipmentItemSavegames.empty());
    EXPECT_TRUE(GameContextExtensions::GetEquipmentItems(game.game()).empty());
}

TEST(EquipmentItems, WearingAHatTakesOffTheHairOfTheSameCategoryAndTheLookFollows)
{
    CharacterGame game;
    GameEntity& player = game.AddWorker(true);
    game.Step();
    GameEntity& bun = GameContextExtensions::CreateEquipmentItem(game.game(), Bun);
    GameEntity& whisk = GameContextExtensions::CreateEquipmentItem(game.game(), Whisk);
    GameContextExtensions::ToggleEquipped(game.game(), bun);
    GameContextExtensions::ToggleEquipped(game.game(), whisk);
    game.Step();
    // The cap is a hat and the bun is hair, yet both belong to the Head category, which holds one
    // worn item at a time. The whisk belongs to Hand and does not compete with them.
    EXPECT_FALSE(Owned(game.game(), Cashier)->isEquipped());
    EXPECT_EQ(player.characterHairId().Value, Bun);
    EXPECT_EQ(player.characterHandId().Value, "EquipmentItems/Hand");

    GameEntity& chef = GameContextExtensions::CreateEquipmentItem(game.game(), Chef);
    GameContextExtensions::ToggleEquipped(game.game(), chef);
    game.Step();
    EXPECT_FALSE(bun.isEquipped());
    EXPECT_TRUE(whisk.isEquipped()) << "another category";
    EXPECT_EQ(player.characterHatId().Value, Chef);
    // With no hair item worn any more, the look returns to the default hair instead of keeping the
    // bun's id.
    EXPECT_EQ(player.characterHairId().Value, "EquipmentItems/Hair_ShortRound") << "the bun came off";
}

TEST(EquipmentItems, WornItemsAndTheirBoostsFeedThePlayersWorkerAndTheRestaurant)
{
    CharacterGame game;
    // Another worker is added ahead of the player so that the player does not take index 0. The
    // last check of this test uses worker 0 as the one who must not get the bonus.
    game.AddWorker(false);
    GameEntity& player = game.AddWorker(true);
    game.Step();
    // The crown's boost counts for the whole restaurant, the toque's only for its wearer.
    GameEntity& crown = GameContextExtensions::CreateEquipmentItem(game.game(), Crown);
    GameContextExtensions::ToggleEquipped(game.game(), crown);
    game.Step();

    const int p = player.workerIdx().Value;
    // A total starts at 1 and the worn item's factor is added to it. The crown's own boost does
    // not show up here, since it goes to the restaurant's sale multiplier, which rises from 1.0 to
    // 1.1.
    EXPECT_DOUBLE_EQ(game.Total(StatType::WorkerItemProfit, StatLayerType::Worker, p),
                     1 + crown.increaseFactor().Value);
    EXPECT_DOUBLE_EQ(game.Total(StatType::SaleMultiplier, StatLayerType::Restaurant, 0), 1.1);

    GameEntity& chef = GameContextExtensions::CreateEquipmentItem(game.game(), Chef);
    GameContextExtensions::ToggleEquipped(game.game(), chef);
    game.Step();
    // Both are head items, so putting on the toque removes the crown, and its restaurant-wide
    // boost has to go with it.
    EXPECT_DOUBLE_EQ(game.Total(StatType::SaleMultiplier, StatLayerType::Restaurant, 0), 1.0) << "the crown came off";
    // The toque's boost reaches only the node of the worker who wears it: 1.05 for the player,
    // still 1.0 for worker 0.
    EXPECT_NEAR(game.Total(StatType::PerfectDishChanceMultiplier, StatLayerType::Worker, p), 1.05, 1e-9);
    EXPECT_NEAR(game.Total(StatType::PerfectDishChanceMultiplier, StatLayerType::Worker, 0), 1.0, 1e-9);
}

TEST(EquipmentItems, InTheNextRestaurantWornItemsFeedTheNewPlayersNode)
{
    CharacterGame game;
    game.AddWorker(true);
    game.Step();
    GameEntity& chef = GameContextExtensions::CreateEquipmentItem(game.game(), Chef);
    GameContextExtensions::ToggleEquipped(game.game(), chef);
    game.Step();

    game.Travel(1);
    // In the first restaurant the player was the only worker; here another one comes first, so the
    // player's index can differ. A stat id kept from the old restaurant would then feed the wrong
    // worker.
    game.AddWorker(false);
    GameEntity& player = game.AddWorker(true);
    game.Step();
    // The item entity survives the journey, so the same reference can be checked for its new
    // target.
    EXPECT_EQ(chef.statId().Value,
              (StatId{StatType::WorkerItemProfit, StatLayerType::Worker, player.workerIdx().Value}));
    EXPECT_NEAR(game.Total(StatType::WorkerItemProfit, StatLayerType::Worker, player.workerIdx().Value),
                1 + chef.increaseFactor().Value, 1e-9);
}

// Wearing, naming and picking a skin colour must neither throw nor log an error while there is no
// player entity to change. The choices are kept and show up once the worker has been added and a
// frame has run.
TEST(EquipmentItems, WearingAndNamingBeforeThePlayerArrivesTakeEffectWhenItDoes)
{
    CharacterGame game;
    GameEntity& chef = GameContextExtensions::CreateEquipmentItem(game.game(), Chef);
    EXPECT_NO_THROW(GameContextExtensions::ToggleEquipped(game.game(), chef));
    EXPECT_EQ(CharacterCustomization::SubmitName(game.game(), "Marla"), "Marla");
    EXPECT_NO_THROW(CharacterCustomization::PickSkinColor(game.game(), 1));
    game.Step();
    EXPECT_EQ(game.economy().console().ErrorCount(), 0);

    GameEntity& player = game.AddWorker(true);
    game.Step();
    EXPECT_EQ(player.characterHatId().Value, Chef);
    EXPECT_EQ(player.name().Value, "Marla");
    EXPECT_TRUE(chef.isApply());
    EXPECT_FALSE(Owned(game.game(), Cashier)) << "something is owned, so no starting cap";
}

TEST(EquipmentItems, EachCategoryListsWornFirstThenRarerThenHigherLevels)
{
    CharacterGame game;
    GameEntity& low = GameContextExtensions::CreateEquipmentItem(game.game(), Chef);
    GameEntity& high = GameContextExtensions::CreateEquipmentItem(game.game(), Chef);
    GameEntity& crown = GameContextExtensions::CreateEquipmentItem(game.game(), Crown);
    GameEntity& cap = GameContextExtensions::CreateEquipmentItem(game.game(), Cashier);
    // Levels are set directly, so that the two toques, equal in id and rarity, differ only in
    // level.
    low.ReplaceLevel(3);
    high.ReplaceLevel(5);
    cap.isEquipped(true);
    game.Step();
    // Each neighbouring pair tests one rule: the worn cap leads despite the rarer crown, the crown
    // beats the toques by rarity, and level 5 comes before level 3.
    EXPECT_EQ(cap.index().Value, 0);
    EXPECT_EQ(crown.index().Value, 1);
    EXPECT_EQ(high.index().Value, 2);
    EXPECT_EQ(low.index().Value, 3);
}

TEST(EquipmentItems, IdsSortWithoutRegardToCaseFirst)
{
    CharacterGame game;
    GameEntity& chopper = GameContextExtensions::CreateEquipmentItem(game.game(), "EquipmentItems/Tool_Chopper");
    GameEntity& sticks = GameContextExtensions::CreateEquipmentItem(game.game(), "EquipmentItems/Tool_ChopSticks");
    const auto sorted =
        EquipmentItemSortExtension::SortEquipmentItems({&chopper, &sticks}, *CharacterGame::ShippedEquipment());
    // The ids first differ at "S" against "p". Ignoring case, s comes after p, and the later id is
    // listed first. A plain character comparison would turn this round, because capital letters
    // have lower codes than small ones.
    EXPECT_EQ(sorted[0], &sticks) << "\"ChopS\" passes \"Chopp\" when case waits";
}

TEST(EquipmentSavegame, LoadingClampsLevelsAndKeepsRecordsTheCatalogueLacks)
{
    auto savegame = CharacterGame::NewSavegame();
    // One record for each case: an id the catalogue does not know, a level far above the maximum
    // with leftover experience, and a level below 1.
    auto& items = savegame->CharacterSavegame->EquipmentItemSavegames;
    items.push_back(
        std::make_shared<EquipmentItemSavegame>(EquipmentItemSavegame{"EquipmentItems/Hat_Gone", 2, 0, true, false}));
    items.push_back(std::make_shared<EquipmentItemSavegame>(EquipmentItemSavegame{Chef, 99, 7, true, false}));
    items.push_back(std::make_shared<EquipmentItemSavegame>(EquipmentItemSavegame{Bun, 0, 3, false, true}));
    CharacterGame game(savegame);
    game.AddWorker(true);
    game.Step();

    // The unknown item gets no entity but keeps its record, hence three records here and two items
    // further down. It also shows that no starting cap was added.
    ASSERT_EQ(game.record().EquipmentItemSavegames.size(), 3u) << "the unknown item's record stays";
    GameEntity* chef = Owned(game.game(), Chef);
    ASSERT_NE(chef, nullptr);
    EXPECT_EQ(chef->level().Value, chef->maxLevel().Value);
    // An item at its highest level holds no experience, so the stored 7 is dropped along with the
    // excess levels.
    EXPECT_EQ(chef->xp().Value, 0);
    EXPECT_EQ(Owned(game.game(), Bun)->level().Value, 1);
    EXPECT_EQ(GameContextExtensions::GetEquipmentItems(game.game()).size(), 2u);
    EXPECT_GE(game.economy().console().ErrorCount(), 3);
}

TEST(EquipmentSavegame, SalvagingOneOfTwoEqualItemsDropsExactlyItsOwnRecord)
{
    CharacterGame game;
    GameEntity& first = GameContextExtensions::CreateEquipmentItem(game.game(), Chef);
    GameEntity& second = GameContextExtensions::CreateEquipmentItem(game.game(), Chef);
    // Holding the record itself lets the test compare identity later. Both records carry the same
    // id, so comparing ids could not tell which of them was removed.
    const auto kept = first.equipmentItemSavegame().Value;
    game.Step();
    second.isDestroyed(true);
    first.ReplaceLevel(2);
    first.isNotification(false);
    game.Step();
    ASSERT_EQ(game.record().EquipmentItemSavegames.size(), 1u);
    EXPECT_EQ(game.record().EquipmentItemSavegames[0], kept);
    // The changes made after the salvage must land in the surviving record, which proves that the
    // item is still tied to it.
    EXPECT_EQ(kept->Level, 2);
    EXPECT_FALSE(kept->HasNotification);
}

TEST(EquipmentSavegame, TheRefundNoticeIsShownOnce)
{
    auto savegame = CharacterGame::NewSavegame();
    savegame->MigrationsSavegame = std::make_shared<MigrationsSavegame>();
    savegame->MigrationsSavegame->Migration_14 = std::make_shared<Migration_14_Savegame>(Migration_14_Savegame{40});
    CharacterGame game(savegame);
    // The entry is cleared as soon as the game is built, so a later load finds nothing to announce
    // again.
    EXPECT_EQ(savegame->MigrationsSavegame->Migration_14, nullptr);
    game.Travel(1);
    int notices = 0;
    for (UiEntity& e : game.ui().GetGroup(UiMatcher::CharacterMigrationRewardedGems()))
    {
        ++notices;
        EXPECT_EQ(e.characterMigrationRewardedGems().Value, 40);
    }
    // Counted after a journey, since a notice created anew in each restaurant would give 2.
    EXPECT_EQ(notices, 1);
}

} // namespace
} // namespace brindle
