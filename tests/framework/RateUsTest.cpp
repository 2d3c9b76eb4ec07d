/*
 * Checks when the rate-us prompt appears and what its two buttons do. RateUsGame builds a canvas
 * with a safe area, a savegame and the prompt's panel; Station then plays the part of a purchase
 * or level-up, and Step lets the rule react and the view follow. The store page is a counter, so
 * opening it can be checked without leaving the test.
 */
#include "app/frame/DestroyFeature.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/rateus/RateUsFeature.h"
#include "framework/rateus/RateUsView.h"
#include "framework/rateus/StorePage.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"
#include "generated/GameCleanupSystems.h"
#include "generated/GameEventSystems.h"
#include "generated/UiCleanupSystems.h"
#include "generated/UiEventSystems.h"
#include "model/Runtime.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "support/FreshContexts.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// The game's rate-us rule and the prompt on a screen of its own, with the Game and Ui contexts' events and cleanup.
class RateUsGame
{
public:
    RateUsGame() : _engine(EngineOptions{.EchoConsole = false}), _binding(*_contexts, _engine)
    {
        _engine.Install(std::make_unique<StorePage>([this] { ++StoreOpened; }));
        // The template has to be known under its name before a view can be made from it.
        _engine.Templates().Register(std::string(RateUsView::TemplateName), BuildRateUsView);
        SceneObject& canvas = _engine.Scene().Create("Canvas");
        canvas.Add<Canvas>();
        SceneObject& safeArea = canvas.CreateChild("SafeArea");
        safeArea.Add<RectTransform>().FillParent();
        _contexts->ui.SetSafeAreaParent(Weak<SceneObject>(&safeArea));
        auto savegame = std::make_shared<BrindlecourtSavegame>();
        // The rating is recorded in this part of the savegame, so it must exist before the rule
        // runs.
        savegame->RateUsSavegame = std::make_shared<RateUsSavegame>();
        _contexts->game.SetGameSavegame(savegame);
        _contexts->game.SetGameMode(GameMode::Normal);
        _frame.Add<GameRateUsFeature>(*_contexts);
        _frame.Add<GameEventSystems>(*_contexts);
        _frame.Add<GameCleanupSystems>(*_contexts);
        _frame.Add<UiEventSystems>(*_contexts);
        _frame.Add<UiCleanupSystems>(*_contexts);
        _frame.Add<DestroyFeature>(*_contexts);
        UiEntityExtensions::CreateRateUsPanel(*_contexts);
        _frame.Initialize();
    }

    Contexts& contexts() { return *_contexts; }
    GameContext& game() { return _contexts->game; }
    // Dereferences what it finds, so the prompt must have been built. A hidden one is still found,
    // which is why Shown asks for its active flag.
    RateUsView& View() { return *_engine.Scene().Find("Canvas/SafeArea/RateUsView")->Get<RateUsView>(); }
    bool Shown() { return View().Object().ActiveSelf(); }

    void Step()
    {
        _frame.Execute();
        _frame.Cleanup();
        _engine.Frame(1.0 / 60);
    }

    // A station of the restaurant bought, or entered at its saved level.
    GameEntity& Station(int restaurantId, int idx, int level)
    {
        // Set before the level changes, so the rule sees the purchase in the right restaurant.
        game().ReplaceRestaurantId(restaurantId);
        GameEntity* station = ContextsExtensions::GetEntityWithStationIdx(game(), idx);
        if (!station)
        {
            station = &game().CreateEntity();
            station->AddStationIdx(idx);
        }
        // Replacing a level with the same value still counts as a change: a second call with level
        // 0 brings the prompt back.
        station->ReplaceLevel(level);
        return *station;
    }

    int StoreOpened = 0;

private:
    testing::FreshContexts _contexts;
    Engine _engine;
    EngineBinding _binding;
    ecs::Feature _frame{"Frame"};
};

TEST(RateUs, AsksOnlyAtTheSecondStationOfFourRestaurants)
{
    struct Case
    {
        int Restaurant, Station;
        bool Asks;
    };
    // Stations count from 0, so index 1 is the second. The full restaurant id decides: 1002 asks
    // but 2002 does not, and 3004 asks but 1004 does not.
    const Case cases[] = {{2, 1, true},    {1002, 1, true},  {2002, 1, false}, {4, 1, true},
                          {3004, 1, true}, {1004, 1, false}, {2, 0, false},    {2, 2, false}};
    for (const Case& c : cases)
        EXPECT_EQ(RateUsRule::AsksAt(c.Restaurant, c.Station), c.Asks) << c.Restaurant << " station " << c.Station;
}

TEST(RateUs, APurchaseAtThatMomentShowsThePromptAboveItsNeighbours)
{
    RateUsGame game;
    game.Step();
    EXPECT_FALSE(game.Shown()) << "made hidden at start";

    game.Station(1002, 1, 1);
    game.Step();
    EXPECT_FALSE(game.Shown()) << "a level-up asks nothing";

    game.Station(1002, 1, 0);
    game.Step();
    EXPECT_TRUE(game.Shown());
    // The last child is drawn over its siblings, so the prompt must be moved to the end when it
    // shows.
    EXPECT_EQ(game.View().Object().Parent()->Children().back(), &game.View().Object());

    // Declining hides the prompt at once, without a step, and leaves no mark in the savegame.
    game.View().No->Click();
    EXPECT_FALSE(game.Shown());
    EXPECT_EQ(game.StoreOpened, 0);
    game.Station(1002, 1, 0);
    game.Step();
    EXPECT_TRUE(game.Shown()) << "until the player rates, the moment asks again";
}

TEST(RateUs, RatingOpensTheStoreAndIsRecordedForGood)
{
    RateUsGame game;
    game.Station(4, 1, 0);
    game.Step();
    ASSERT_TRUE(game.Shown());
    game.View().Rate->Click();
    // Unlike declining, rating is checked after a step, which gives the systems their turn to
    // record it.
    game.Step();
    EXPECT_FALSE(game.Shown());
    EXPECT_EQ(game.StoreOpened, 1);
    EXPECT_TRUE(game.game().gameSavegame().Value->RateUsSavegame->HasRated);

    // The same purchase that brought the prompt up before now finds HasRated set.
    game.Station(4, 1, 0);
    game.Step();
    EXPECT_FALSE(game.Shown());
}

TEST(RateUs, AnEventRestaurantNeverAsks)
{
    RateUsGame game;
    game.game().ReplaceGameMode(GameMode::Event);
    // In the normal mode this restaurant and station would ask, so the silence comes from the
    // mode.
    game.Station(2, 1, 0);
    game.Step();
    EXPECT_FALSE(game.Shown());
}

} // namespace
} // namespace brindle
