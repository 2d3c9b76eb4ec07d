/*
 * Plays the character screens in the complete game, mostly through taps, typing and drags. The
 * fixture finds visible objects by name and taps them, then lets time run so that animations and
 * systems catch up before anything is checked. Most tests begin with OpenFirstChestByTaps, which
 * unlocks the equipment button and supplies the tutorial hat. From there they go through the
 * inventory, item details, upgrade and look screens and compare what is shown with the entities
 * and the save record. Leaving a restaurant and restarting the game are tested along the way.
 */
#include "characters/CharacterFeature.h"
#include "characters/equipment/EquipmentExtensions.h"
#include "characters/rig/CharacterPreviewRotationView.h"
#include "characters/screens/EquipmentScreen.h"
#include "characters/screens/UpgradeScreen.h"
#include "characters/upgrades/ItemUpgradesFeature.h"
#include "economy/stats/StatTreeExtensions.h"
#include "engine/input/Input.h"
#include "engine/input/Keys.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "generated/Contexts.h"
#include "model/StationExtensions.h"
#include "model/UniqueIndices.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/equipment/EquipmentItemLevelXpData.h"
#include "model/config/equipment/EquipmentProxyConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/CharacterSavegame.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <map>

namespace brindle
{
namespace
{

using testing::TestApp;

// The first chest contains this hat, and the tutorial marks it as the item to wear.
constexpr const char* TutorialItem = "EquipmentItems/Hat_Chef";
// Owned and worn from the start, which is why the item counts below begin at one.
constexpr const char* StartingCap = "EquipmentItems/Hat_Cashier";

// The whole game, with a way to find what shows on the interface and tap it as a player would.
class Screens : public ::testing::Test
{
protected:
    void SetUp() override { app.StartAndWaitForGame(); }

    GameContext& Game() { return app.Contexts().game; }
    UiContext& Ui() { return app.Contexts().ui; }

    // The first visible object of that name below the object, the whole interface when null.
    SceneObject* Shown(std::string_view name, SceneObject* below = nullptr)
    {
        // The search starts at the parent of the safe area, so that objects placed beside the safe
        // area, outside its margins, are found as well.
        SceneObject* root = below ? below : Ui().safeAreaParent().Value->Parent();
        for (RectTransform* rect : root->GetAllInChildren<RectTransform>())
            if (rect->Object().Name() == name && rect->Object().ActiveInHierarchy())
                return &rect->Object();
        return nullptr;
    }

    // For objects a test cannot go on without. The exception names what was missing and ends the
    // test there, where a null pointer would crash the whole run.
    SceneObject& Must(std::string_view name, SceneObject* below = nullptr)
    {
        SceneObject* object = Shown(name, below);
        if (!object)
            throw std::runtime_error("Nothing called " + std::string(name) + " shows");
        return *object;
    }

    void Tap(std::string_view name, SceneObject* below = nullptr) { app.Tap(Must(name, below)); }

    // Gives null in three cases: the view has no entity, the entity has no object yet, or the
    // object is hidden. A false result therefore means "not on screen" and not "destroyed".
    SceneObject* View(const char* templateId)
    {
        UiEntity* entity = UiContextExtensions::GetUniqueView(Ui(), templateId);
        SceneObject* object = entity && entity->hasViewObjectLink() ? entity->viewObjectLink().Value.Get() : nullptr;
        return object && object->ActiveInHierarchy() ? object : nullptr;
    }

    // The card of an item in the equipment screen's list.
    SceneObject* CardOf(const GameEntity& item)
    {
        // Several kinds of interface entity refer to an item. Salvage cards, unique views such as
        // the details, and the upgrade screen are left out, so that only the inventory card
        // remains. The card may be inactive, for instance on another tab, so callers check that
        // where it matters.
        for (UiEntity& card :
             Ui().GetGroup(UiMatcher::AllOf(UiMatcher::CharacterEquipmentItemRef(), UiMatcher::ViewObjectLink()))
                 .GetEntities())
            if (card.characterEquipmentItemRef().Value.Entity() == &item && !card.hasEquipmentItemSalvageViewTag() &&
                !card.isUniqueView() && !card.hasEquipmentItemUpgradeViewTag())
                return card.viewObjectLink().Value.Get();
        return nullptr;
    }

    // Opens the item's details from its card in the equipment screen, then taps one of the details' buttons.
    void TapInDetails(const GameEntity& item, std::string_view button)
    {
        // The inventory must be open on the tab that lists the item. A null card would make Tap
        // search the whole interface and could hit the face of some other item.
        Tap("Face", CardOf(item));
        app.RunFor(0.5);
        Tap(button, View(EquipmentItemDetailsView));
        app.RunFor(0.5);
    }

    // Returns the first match when the player owns several of the same kind. Items already flagged
    // as destroyed are passed over, so a salvaged item counts as gone at once.
    GameEntity* Owned(const std::string& id)
    {
        for (GameEntity* item : GameContextExtensions::GetEquipmentItems(Game()))
            if (item->characterEquipmentItemId().Value == id && !item->isDestroyed())
                return item;
        return nullptr;
    }

    int OwnedCount() { return int(GameContextExtensions::GetEquipmentItems(Game()).size()); }
    CharacterSavegame& Record() { return *Game().gameSavegame().Value->CharacterSavegame; }
    GameEntity& Feature() { return *Game().characterFeatureEntity(); }

    // The component may be absent before a chest has ever been stored; that reads as zero.
    int StoredChests() { return Game().hasStoredEquipmentChestCount() ? Game().storedEquipmentChestCount().Value : 0; }

    // The first chest, granted as the next restaurant grants it, opened from its bubble and tapped through.
    void OpenFirstChestByTaps()
    {
        // Chest kind 0 holds three items. The four taps of the loop, a second apart, bring out the
        // three cards and then the finished grid; the separate fifth tap closes the view.
        GameContextExtensions::CreateChest(Game(), 0, false);
        app.Frame();
        Tap("Chests");
        app.RunFor(1.0);
        for (int tap = 0; tap < 4; ++tap)
        {
            app.Tap(Must("Dim", View("EquipmentOpenChestView")));
            app.RunFor(1.0);
        }
        app.Tap(Must("Dim", View("EquipmentOpenChestView")));
        app.RunFor(0.5);
    }

    // Leaves and enters the same restaurant. The frame in between lets the exit be carried out
    // before the new entry is requested, and two seconds give the restaurant time to load.
    void Reenter()
    {
        const int id = Game().restaurantId().Value;
        Game().isExitRestaurant(true);
        app.Frame();
        Game().ReplaceEnterRestaurant(id);
        app.RunFor(2.0);
    }

    TestApp app;
};

TEST_F(Screens, TheFirstChestDropsRevealsItsCardsAndReentryNeitherReopensLosesNorDoublesIt)
{
    ASSERT_FALSE(Shown("Chests")) << "no chest is stored yet";
    GameContextExtensions::CreateChest(Game(), 0, false);
    app.Frame();
    ASSERT_EQ(StoredChests(), 1);
    Tap("Chests");
    app.RunFor(1.0);
    SceneObject* chestView = View("EquipmentOpenChestView");
    ASSERT_TRUE(chestView) << "the bubble opens the chest";
    // The items belong to the player as soon as the chest opens, before any card is shown: 1 cap +
    // 3 = 4. The cards only reveal what is already owned.
    EXPECT_EQ(OwnedCount(), 4) << "the starting cap and the chest's three items";
    EXPECT_EQ(Must("Label", &Must("Count", chestView)).Get<Text>()->Value(), "3");
    EXPECT_TRUE(Shown("Closed", chestView) && !Shown("Open", chestView)) << "landed and still closed";

    // Each tap lets one card fly out; the grid then lays them out by itself.
    std::vector<SceneObject*> cards;
    for (int tap = 1; tap <= 3; ++tap)
    {
        app.Tap(Must("Dim", chestView));
        app.RunFor(1.0);
        // The counter still shows after the first and second tap and disappears with the third,
        // when no card is left.
        EXPECT_EQ(bool(Shown("Count", chestView)), tap < 3) << "cards left after card " << tap;
        EXPECT_FALSE(Shown("TapToContinue", chestView)) << "card " << tap;
    }
    app.Tap(Must("Dim", chestView));
    // Longer than for a single card, since the prompt appears only once the grid has finished
    // laying out its cards.
    app.RunFor(1.2);
    EXPECT_TRUE(Shown("TapToContinue", chestView)) << "the grid says how to go on";
    SceneObject& grid = Must("Grid", chestView);
    std::vector<std::string> names;
    // The grid holds rows and the rows hold cards. Inactive cards are skipped, so the three names
    // are those a player can read.
    for (SceneObject* row : grid.Children())
        for (SceneObject* card : row->Children())
            if (card->ActiveInHierarchy())
                names.push_back(Must("Name", card).Get<Text>()->Value());
    EXPECT_EQ(names.size(), 3u);
    for (Text* text : grid.GetAllInChildren<Text>())
        EXPECT_TRUE(text->Layout().Fits) << text->Value();
    EXPECT_NE(std::find(names.begin(), names.end(), "Chef's Hat"), names.end());

    app.Tap(Must("Dim", chestView));
    app.RunFor(0.5);
    EXPECT_FALSE(View("EquipmentOpenChestView")) << "the last tap hands the chest back";
    EXPECT_EQ(StoredChests(), 0);
    EXPECT_FALSE(Feature().isLocked());
    ASSERT_TRUE(Shown("Outfit")) << "the equipment button shows once the feature is open";

    Reenter();
    EXPECT_FALSE(View("EquipmentOpenChestView"));
    EXPECT_EQ(StoredChests(), 0);
    EXPECT_EQ(OwnedCount(), 4);
    // The record is counted besides the entities, because an item doubled or dropped only in the
    // save would show up no sooner than the next start.
    EXPECT_EQ(Record().EquipmentItemSavegames.size(), 4u);
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
}

TEST_F(Screens, TheNextStoredChestDropsInTheSameViewAndTapsDuringTheGridChangeNothing)
{
    // Kind 0 holds three items and kind 1 five. The normal chest is stored first and the big one
    // still opens first.
    GameContextExtensions::CreateChest(Game(), 0, false);
    GameContextExtensions::CreateChest(Game(), 1, false);
    app.Frame();
    EXPECT_EQ(Must("Count", &Must("Chest Bubble")).Get<Text>()->Value(), "2");
    Tap("Chests");
    app.RunFor(1.0);
    SceneObject* chestView = View("EquipmentOpenChestView");
    ASSERT_TRUE(chestView);
    EXPECT_EQ(Must("Label", &Must("Count", chestView)).Get<Text>()->Value(), "5") << "the big chest comes first";
    for (int tap = 0; tap < 6; ++tap)
    {
        // Gaps of 0.05 seconds are much shorter than the animations, so these taps have to cut
        // them short instead of waiting for them.
        app.Tap(Must("Dim", chestView));
        app.RunFor(0.05);
    }
    // Six quick taps end the drop and the five cards and start the grid; a tap while it lays them out is ignored.
    app.Tap(Must("Dim", chestView));
    app.RunFor(0.05);
    EXPECT_TRUE(View("EquipmentOpenChestView")) << "a tap during the grid does not close the chest";
    app.RunFor(2.0);
    app.Tap(Must("Dim", chestView));
    app.RunFor(1.0);
    // Compares the object itself: the second chest reuses the open view and does not get a new
    // one.
    ASSERT_EQ(View("EquipmentOpenChestView"), chestView) << "the normal chest follows in the same view";
    EXPECT_EQ(Must("Label", &Must("Count", chestView)).Get<Text>()->Value(), "3");
    EXPECT_EQ(StoredChests(), 0);
    // The cap, five items from the big chest and three from the normal one make nine.
    EXPECT_EQ(OwnedCount(), 1 + 5 + 3);
}

TEST_F(Screens, LeavingWhileAChestOpensKeepsItsItemsAndBringsNoChestBack)
{
    GameContextExtensions::CreateChest(Game(), 0, false);
    GameContextExtensions::CreateChest(Game(), 0, false);
    app.Frame();
    Tap("Chests");
    // Long enough for the view to open and short enough that the chest is still dropping; its
    // three items are owned all the same.
    app.RunFor(0.3);
    ASSERT_TRUE(View("EquipmentOpenChestView"));
    ASSERT_EQ(OwnedCount(), 4);

    Reenter();
    EXPECT_EQ(StoredChests(), 1) << "the chest that was not opened waits";
    EXPECT_EQ(OwnedCount(), 4) << "the opened chest's items are kept, and no chest opened again";
    // Whatever the view shows, tapping it through ends with nothing stored twice or lost.
    while (View("EquipmentOpenChestView"))
    {
        // The view is looked up again on every round, because it can close, or go on to the next
        // chest, after any tap.
        app.Tap(Must("Dim", View("EquipmentOpenChestView")));
        app.RunFor(1.2);
    }
    EXPECT_LE(OwnedCount(), 7);
    Reenter();
    const int owned = OwnedCount();
    // Two chests of three and the cap make seven. With one chest still stored that is 4 + 1 * 3,
    // with both opened 7 + 0 * 3; any other sum means that a chest was lost or opened twice.
    EXPECT_EQ(owned + StoredChests() * 3, 7) << "every chest is either opened once or still stored";
    EXPECT_EQ(int(Record().EquipmentItemSavegames.size()), owned);
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
}

// A button of the interface by name, as a player sees it.
SceneObject* ShownIn(TestApp& app, std::string_view name)
{
    // Does the same search as the fixture's Shown, for a test that runs two apps and so cannot use
    // the fixture's single one.
    for (RectTransform* rect : app.Contexts().ui.safeAreaParent().Value->Parent()->GetAllInChildren<RectTransform>())
        if (rect->Object().Name() == name && rect->Object().ActiveInHierarchy())
            return &rect->Object();
    return nullptr;
}

TEST(ScreensAcrossARestart, QuittingWhileAChestOpensKeepsItsItemsAndNeitherReopensNorStoresIt)
{
    // Lives outside the first app's block, since the files must outlast that app to be handed to
    // the second.
    std::map<std::string, std::string> files;
    {
        TestApp first;
        first.StartAndWaitForGame();
        GameContextExtensions::CreateChest(first.Contexts().game, 0, false);
        // Asks for a save while the chest is still unopened. If quitting saved nothing, the files
        // would bring that chest back and the counts at the end would be wrong.
        first.Contexts().app.isSavegameWrite(true);
        first.RunFor(0.5);
        ASSERT_TRUE(ShownIn(first, "Chests"));
        first.Tap(*ShownIn(first, "Chests"));
        first.RunFor(0.3);
        ASSERT_EQ(GameContextExtensions::GetEquipmentItems(first.Contexts().game).size(), 4u);
        // Quitting comes before the files are read, because the state to be tested is the one that
        // quitting writes.
        first.Engine().Quit();
        for (const std::string& name : first.Files().List())
            files[name] = *first.Files().Read(name);
    }
    TestApp second;
    // The files have to be in place before the second app starts, as the save is loaded on the way
    // into the game.
    for (const auto& [name, contents] : files)
        second.Files().Write(name, contents);
    second.StartAndWaitForGame();
    second.RunFor(1.0);
    GameContext& game = second.Contexts().game;
    EXPECT_EQ(GameContextExtensions::GetEquipmentItems(game).size(), 4u);
    EXPECT_EQ(game.storedEquipmentChestCount().Value, 0);
    EXPECT_FALSE(ShownIn(second, "EquipmentOpenChestView"));
    EXPECT_TRUE(ShownIn(second, "Outfit")) << "the chest counted as opened";
}

TEST_F(Screens, TheTutorialLeadsToWearingAndTheWornHatDressesTheCookAndRaisesItsIncome)
{
    OpenFirstChestByTaps();
    ASSERT_EQ(Feature().tutorialStep().Value, 0);
    SceneObject& button = Must("Equipment");
    EXPECT_TRUE(Shown("Pointer", &button)) << "the tutorial points at the equipment button";
    Tap("Outfit");
    app.RunFor(0.5);
    ASSERT_TRUE(View(EquipmentInventoryView));

    GameEntity* hat = nullptr;
    // Looks for the item by its tutorial mark and not by its id, so the check below proves that
    // the game marked the right one.
    for (GameEntity* item : GameContextExtensions::GetEquipmentItems(Game()))
        if (item->hasTutorialStep() && item->tutorialStep().Value == 0)
            hat = item;
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->characterEquipmentItemId().Value, TutorialItem);
    SceneObject* card = CardOf(*hat);
    ASSERT_TRUE(card && card->ActiveInHierarchy()) << "the screen opens on the list that holds the item to wear";
    EXPECT_TRUE(Shown("Pointer", card));
    Tap("Face", card);
    app.RunFor(0.5);
    SceneObject* details = View(EquipmentItemDetailsView);
    ASSERT_TRUE(details);
    EXPECT_TRUE(Shown("Pointer", &Must("Button Wear", details)));
    EXPECT_EQ(Must("Paragraph", &Must("Boosts", details)).Get<Text>()->Value(), "Income +5%");

    GameEntity& player = *Game().playerCharacterEntity();
    // The income stat belongs to a single worker, so the cook's own index is part of the key.
    const StatId income{StatType::WorkerItemProfit, StatLayerType::Worker, player.workerIdx().Value};
    const double before = StatTreeExtensions::GetTotalMultiplier(Game(), income);
    Tap("Button Wear", details);
    app.RunFor(0.5);
    EXPECT_FALSE(View(EquipmentItemDetailsView)) << "wearing closes the details";
    EXPECT_TRUE(hat->isEquipped());
    EXPECT_EQ(player.characterHatId().Value, TutorialItem) << "the cook wears it";
    // The 5% promised in the details is added to the multiplier, not multiplied into it: 1.0 would
    // become 1.05, and 2.0 would become 2.05.
    EXPECT_NEAR(StatTreeExtensions::GetTotalMultiplier(Game(), income), before + 0.05, 1e-9);
    // Both items go on the head, so wearing the hat has to take the cap off without being asked.
    EXPECT_FALSE(Owned(StartingCap)->isEquipped()) << "one hat at a time";
    EXPECT_EQ(Feature().tutorialStep().Value, 1);
    EXPECT_FALSE(Feature().isTutorial());
    EXPECT_FALSE(Shown("Pointer", View(EquipmentInventoryView)));
    SceneObject& slot = Must("Slot Head");
    EXPECT_TRUE(Must("Level", &slot).ActiveInHierarchy()) << "the head slot shows the hat and its level";
}

TEST_F(Screens, TheRestaurantRestsBehindTheEquipmentScreenAndDrawsAgainOnceItCloses)
{
    OpenFirstChestByTaps();
    // The restaurant is drawn by two cameras, and both must be off behind the screen; leaving one
    // on would still cost drawing time for something nobody sees.
    Camera& main = *Game().mainCamera().Value.Get();
    Camera& overlay = *Game().overlayCamera().Value.Get();
    ASSERT_TRUE(main.IsActiveAndEnabled() && overlay.IsActiveAndEnabled());
    Tap("Outfit");
    app.RunFor(0.5);
    SceneObject* screen = View(EquipmentInventoryView);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(main.IsActiveAndEnabled()) << "nothing of the restaurant is drawn behind the screen";
    EXPECT_FALSE(overlay.IsActiveAndEnabled());
    // Fetched while the screen is open, because View returns null once it is closed and the
    // preview camera is checked again after that.
    auto& view = *screen->Get<CharacterEquipmentInventoryUiView>();
    EXPECT_TRUE(view.PreviewCamera->IsActiveAndEnabled()) << "the cook's preview still is";

    Tap("Close", screen);
    app.RunFor(0.5);
    EXPECT_FALSE(View(EquipmentInventoryView));
    EXPECT_TRUE(main.IsActiveAndEnabled());
    EXPECT_TRUE(overlay.IsActiveAndEnabled());
    EXPECT_FALSE(view.PreviewCamera->IsActiveAndEnabled());
}

TEST_F(Screens, TheUpgradeLessonEndsOnTheUpgradeScreenWhoseSalvageGivesWhatItsPreviewShowed)
{
    OpenFirstChestByTaps();
    Tap("Outfit");
    app.RunFor(0.5);
    GameEntity& hat = *Owned(TutorialItem);
    TapInDetails(hat, "Button Wear");
    // The second lesson waits for more hats in a later restaurant; here it is begun at once.
    Feature().ReplaceTutorialStep(2);
    // Changing the step does not mark the hat by itself; that happens in the frames that follow.
    app.RunFor(0.2);
    ASSERT_TRUE(hat.hasTutorialStep());
    SceneObject& slot = Must("Slot Head");
    EXPECT_TRUE(Shown("Pointer", &slot)) << "the worn hat's slot is pointed at";
    Tap("Face", &slot);
    app.RunFor(0.5);
    SceneObject* details = View(EquipmentItemDetailsView);
    ASSERT_TRUE(details);
    EXPECT_TRUE(Shown("Pointer", &Must("Button Upgrade", details)));
    Tap("Button Upgrade", details);
    app.RunFor(0.5);
    UiEntity& screen = *Ui().equipmentItemUpgradeViewTagEntity();
    ASSERT_TRUE(screen.hasViewObjectLink() && screen.viewObjectLink().Value->ActiveInHierarchy());
    EXPECT_EQ(Feature().tutorialStep().Value, 3) << "opening the upgrade screen ends the tutorial";
    SceneObject& view = *screen.viewObjectLink().Value;
    EXPECT_FALSE(Must("Button Upgrade", &view).Require<ViewButton>().IsInteractable()) << "nothing chosen yet";

    // The starting cap is the other hat: choosing it previews what salvaging it gives.
    GameEntity& cap = *Owned(StartingCap);
    // Asked of the salvage system before anything is tapped, to be compared with what the screen
    // announces.
    const int gives = UpdateSelectedSalvageItemsSystem::GetXpValue(Game(), cap);
    ASSERT_GT(gives, 0);
    Tap("Face", &Must("Salvage", &view));
    app.RunFor(1.0);
    EXPECT_EQ(screen.salvagedItemCount().Value, 1);
    EXPECT_EQ(screen.salvagedXp().TargetValue, gives);
    // Copied now, because the upgrade changes the screen's values and these are compared with the
    // hat afterwards.
    const int previewLevel = screen.level().Value;
    const int previewXp = screen.xp().Value;
    int level = 0;
    int xp = 0;
    // Works out the expected result from the level table, starting at the hat's present level and
    // experience. The rarity has to be the hat's own, since the experience a level needs depends
    // on it.
    EquipmentConfigExtensions::Get(Game()).EquipmentItemLevelXpData().GetNewLevelAndXp(
        hat.level().Value, hat.xp().Value, gives, Rarity::Rare, level, xp);
    EXPECT_EQ(std::pair(previewLevel, previewXp), std::pair(level, xp));
    EXPECT_EQ(Must("Paragraph", &view).Get<Text>()->Value().empty(), false);

    const int owned = OwnedCount();
    Tap("Button Upgrade", &view);
    app.RunFor(0.5);
    // Preview, table and actual upgrade have now all been compared, so the player gets exactly
    // what was announced before the tap.
    EXPECT_EQ(std::pair(hat.level().Value, hat.xp().Value), std::pair(previewLevel, previewXp))
        << "the upgrade gives what the preview showed";
    EXPECT_FALSE(Owned(StartingCap)) << "the salvaged cap is gone";
    // One item was chosen, so both the entities and the save record must shrink by exactly one.
    EXPECT_EQ(OwnedCount(), owned - 1);
    EXPECT_EQ(int(Record().EquipmentItemSavegames.size()), owned - 1);
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
}

TEST_F(Screens, AnItemAtItsTopLevelShowsMaxAndCannotBeUpgradedWhateverIsChosen)
{
    OpenFirstChestByTaps();
    GameEntity& hat = *Owned(TutorialItem);
    // Sets the level directly, without salvaging. The frame after it lets the game notice and
    // raise the isMax flag.
    hat.ReplaceLevel(hat.maxLevel().Value);
    app.Frame();
    ASSERT_TRUE(hat.isMax());
    Tap("Outfit");
    app.RunFor(0.5);
    TapInDetails(hat, "Button Upgrade");
    SceneObject& view = *Ui().equipmentItemUpgradeViewTagEntity()->viewObjectLink().Value;
    // Chooses the cap so that there is something to spend; the button must stay off because of the
    // level, not because of an empty choice.
    Tap("Face", &Must("Salvage", &view));
    app.RunFor(1.0);
    auto& button = Must("Button Upgrade", &view).Require<ViewButton>();
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(Must("Label", &button.Object()).Get<Text>()->Value(), "MAX");
    EXPECT_EQ(Must("Value", &Must("Experience", &view)).Get<Text>()->Value(), "MAX");
    const int level = hat.level().Value;
    // Sends the click straight to the button, so that the upgrade itself has to refuse and not
    // just the button's disabled state.
    button.FakeClick();
    app.RunFor(0.5);
    EXPECT_EQ(hat.level().Value, level);
    EXPECT_TRUE(Owned(StartingCap)) << "nothing is salvaged into an item at its top level";
}

// The starting cap earns nothing at any level; its upgrade screen must not promise otherwise.
TEST_F(Screens, TheStartingCapsUpgradeScreenPromisesNoIncomeAndAnEarningHatsShowsItsOwn)
{
    OpenFirstChestByTaps();
    Tap("Outfit");
    app.RunFor(0.5);
    // Opens an item's upgrade screen, reads its boost line and closes everything down to the
    // inventory again, which the next call needs in order to find its card.
    const auto boostLine = [&](GameEntity& item) {
        TapInDetails(item, "Button Upgrade");
        SceneObject& view = *Ui().equipmentItemUpgradeViewTagEntity()->viewObjectLink().Value;
        const std::string line = view.Require<EquipmentItemUpgradeUiView>().BoostText->PlainText();
        Tap("Close", &view);
        app.RunFor(0.5);
        // The details may or may not still be open under the upgrade screen, so they are closed
        // only when they show.
        if (SceneObject* details = View(EquipmentItemDetailsView))
            Tap("Close", details);
        app.RunFor(0.5);
        return line;
    };
    EXPECT_EQ(boostLine(*Owned(StartingCap)), "This item does nothing for your income.");
    // Only the percent sign is looked for, so the test holds when the hat's boost is rebalanced.
    EXPECT_NE(boostLine(*Owned(TutorialItem)).find('%'), std::string::npos);
}

TEST_F(Screens, TheLongestNameFitsEveryScreenItShowsOn)
{
    OpenFirstChestByTaps();
    GameEntity& waistcoat = GameContextExtensions::CreateEquipmentItem(Game(), "EquipmentItems/Body_Waiter");
    // A second body item, so that the waistcoat's upgrade screen has something to list for
    // salvage.
    GameContextExtensions::CreateEquipmentItem(Game(), "EquipmentItems/Body_Barista");
    app.Frame();
    // A failed ASSERT leaves only this lambda and not the test, so the later screens are still
    // visited. It also requires the lambda to return nothing.
    const auto fits = [&](SceneObject* screen) {
        ASSERT_TRUE(screen);
        for (Text* text : screen->GetAllInChildren<Text>())
            EXPECT_TRUE(text->Layout().Fits) << text->Object().Path() << ": " << text->Value();
    };
    Tap("Outfit");
    app.RunFor(0.5);
    // The waistcoat is a body item, and its card can be tapped only once that tab is open.
    Tap("Face", &Must("Tab Body"));
    app.RunFor(0.3);
    Tap("Face", CardOf(waistcoat));
    app.RunFor(0.5);
    fits(View(EquipmentItemDetailsView));
    Tap("Button Upgrade", View(EquipmentItemDetailsView));
    app.RunFor(0.5);
    fits(Ui().equipmentItemUpgradeViewTagEntity()->viewObjectLink().Value.Get());
    Tap("Close", Ui().equipmentItemUpgradeViewTagEntity()->viewObjectLink().Value.Get());
    app.RunFor(0.5);
    fits(View(EquipmentInventoryView));
}

TEST_F(Screens, DraggingAcrossThePreviewTurnsItHalfADegreeAPixel)
{
    OpenFirstChestByTaps();
    Tap("Outfit");
    app.RunFor(0.5);
    UiEntity& screen = *UiContextExtensions::GetUniqueView(Ui(), EquipmentInventoryView);
    const float start = EquipmentConfigExtensions::Get(Game()).DefaultCharacterPreviewAngle();
    ASSERT_TRUE(screen.hasCharacterPreviewRotation());
    EXPECT_FLOAT_EQ(screen.characterPreviewRotation().Value, start) << "the cook is shown at its default angle";
    SceneObject* preview = Game().characterPreviewTagEntity()->viewObjectLink().Value.Get();
    ASSERT_TRUE(preview);
    auto* turning = preview->GetInChildren<CharacterPreviewRotationView>();
    ASSERT_TRUE(turning);
    // The turning part is the view's Rig when one is set, otherwise the object that carries the
    // view.
    const SceneObject& rig = turning->Rig ? *turning->Rig.Get() : turning->Object();
    EXPECT_NEAR(EulerAngles(rig.Rotation()).z, start, 0.5f) << "facing the camera, not turned away";
    const Vector2 at = Must("Picture").Require<RectTransform>().WorldRect().Center();
    Input& input = app.Engine().Input();
    input.PointerDown(at);
    app.Frame();
    input.PointerMove(at + Vector2{30, 0});
    app.Frame();
    // Measured only after the first 30 pixels, so that whatever distance it takes to start a drag
    // does not enter the result. The next 10 pixels must give 10 * 0.5 = 5 degrees.
    const float turned = screen.characterPreviewRotation().Value;
    input.PointerMove(at + Vector2{40, 0});
    app.Frame();
    EXPECT_FLOAT_EQ(screen.characterPreviewRotation().Value - turned, 5.0f);
    input.PointerUp(at + Vector2{40, 0});
    // Half a second more than the two seconds the preview waits, to leave time for turning back.
    app.RunFor(2.5);
    EXPECT_FLOAT_EQ(screen.characterPreviewRotation().Value,
                    EquipmentConfigExtensions::Get(Game()).DefaultCharacterPreviewAngle())
        << "two seconds after the drag it turns back";
}

TEST_F(Screens, TheCookIsRenamedByTypingInItsLookPanel)
{
    OpenFirstChestByTaps();
    Tap("Outfit");
    app.RunFor(0.5);
    Tap("Button Look");
    app.RunFor(0.5);
    SceneObject& field = Must("Field");
    const std::string before = field.Require<TextField>().Value();
    EXPECT_EQ(before, Game().playerCharacterEntity()->name().Value);
    Tap("Button Rename");
    // One press for each character of the old name. The key is released every time, so that each
    // round counts as a new press.
    for (std::size_t i = 0; i < before.size(); ++i)
    {
        app.Engine().Input().KeyDown(Key::Backspace);
        app.Frame();
        app.Engine().Input().KeyUp(Key::Backspace);
    }
    // The space and the exclamation mark are dropped as they are typed, which leaves "Wren7".
    app.Engine().Input().TextInput("Wren 7!");
    app.Frame();
    app.Engine().Input().KeyDown(Key::Enter);
    app.Frame();
    app.Engine().Input().KeyUp(Key::Enter);
    app.RunFor(0.2);
    EXPECT_EQ(Game().playerCharacterEntity()->name().Value, "Wren7") << "only letters and digits are typed";
    EXPECT_EQ(Record().PlayerCharacterName, "Wren7");
    Tap("Close", View("CharacterCustomizationUiView"));
    app.RunFor(0.5);
    // The inventory lies under the look panel and was open during the change, so its name has to
    // be refreshed and not just set on opening.
    EXPECT_EQ(Must("Name", View(EquipmentInventoryView)).Get<Text>()->Value(), "Wren7");
}

TEST_F(Screens, PickingASkinColourRecoloursTheCookAndItsPreviewAndMovesTheOutline)
{
    OpenFirstChestByTaps();
    Tap("Outfit");
    app.RunFor(0.5);
    Tap("Button Look");
    app.RunFor(0.5);
    SceneObject& panel = *View("CharacterCustomizationUiView");
    std::vector<SceneObject*> swatches;
    for (SceneObject* entry : Must("Swatches", &panel).Children())
        swatches.push_back(entry);
    const auto& colours = EquipmentConfigExtensions::Get(Game()).CharacterColorPalette().SkinColors;
    // Swatches and palette colours go by the same index, so a missing or extra swatch would shift
    // every choice after it.
    ASSERT_EQ(swatches.size(), colours.size());
    ASSERT_GE(swatches.size(), 2u);
    const auto outlined = [&](std::size_t i) { return swatches[i]->Find("Outline")->Require<UiImage>().Enabled(); };
    EXPECT_TRUE(outlined(0) && !outlined(1)) << "the first colour starts chosen";

    Tap("Swatch", swatches[1]);
    app.RunFor(0.2);
    GameEntity& player = *Game().playerCharacterEntity();
    EXPECT_EQ(player.characterSkinColor().Value, colours[1]);
    // Exactly one of the two outlines may show: choosing a swatch has to remove the old outline as
    // well as add the new one.
    EXPECT_TRUE(!outlined(0) && outlined(1));
    GameEntity& preview = *Game().characterPreviewTagEntity();
    EXPECT_EQ(preview.characterMaterial().Value, player.characterMaterial().Value) << "the preview shares its colours";
}

TEST_F(Screens, WearingAndRenamingWithNoCookAroundTakeEffectWhenTheCookArrives)
{
    OpenFirstChestByTaps();
    const int id = Game().restaurantId().Value;
    // Leaving the restaurant takes the cook away while the owned items and the save stay.
    Game().isExitRestaurant(true);
    app.Frame();
    ASSERT_FALSE(Game().playerCharacterEntity());

    // Opened by a direct call, so the test does not depend on the equipment button being there
    // without a restaurant.
    UiContextExtensions::OpenCharacterEquipmentUiView(Ui());
    app.RunFor(0.5);
    GameEntity& hat = *Owned(TutorialItem);
    TapInDetails(hat, "Button Wear");
    Tap("Button Look");
    app.RunFor(0.5);
    // Puts the text in without telling the game; the new name is handed over only by the Enter key
    // further down.
    Must("Field").Require<TextField>().SetValueWithoutNotify("Juniper");
    Tap("Button Rename");
    app.Engine().Input().KeyDown(Key::Enter);
    app.Frame();
    app.Engine().Input().KeyUp(Key::Enter);
    app.RunFor(0.2);
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
    EXPECT_TRUE(hat.isEquipped());
    EXPECT_EQ(Game().characterPreviewTagEntity()->characterHatId().Value, TutorialItem)
        << "the preview wears it meanwhile";

    // Closes whatever is still open, so that the restaurant is entered without a screen in front
    // of it.
    for (UiEntity& open : Ui().GetGroup(UiMatcher::Open()).GetEntities())
        open.isOpen(false);
    Game().ReplaceEnterRestaurant(id);
    // The cook arrives some time after the restaurant is entered, so the test waits for it, ten
    // seconds at most, and then gives the hat and name half a second to be applied.
    ASSERT_TRUE(app.RunUntil([&] { return Game().playerCharacterEntity() != nullptr; }, 10.0));
    app.RunFor(0.5);
    GameEntity& player = *Game().playerCharacterEntity();
    EXPECT_EQ(player.characterHatId().Value, TutorialItem);
    EXPECT_EQ(player.name().Value, "Juniper");
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
}

} // namespace
} // namespace brindle
