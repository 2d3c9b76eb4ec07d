/*
 * Starts an economy on a hand-built savegame to check how the saved game mode, the running event
 * and the entered restaurant depend on each other. One test covers what a start makes of the saved
 * mode, the other what play writes back when the mode changes. Savegame and event flag are set
 * before Initialize, because the mode is read right after it, while the restaurant is checked only
 * after a step.
 */
#include "economy/currency/CoinExtension.h"
#include "model/config/RestaurantConfig.h"
#include "support/EconomyGame.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::EconomyGame;

struct Start
{
    GameMode Saved;
    bool EventRuns;
    GameMode Expected;
};

TEST(GameMode, TheSavedModeComesBackOnlyWhileItsEventRuns)
{
    // The last row saves the value 7, which must start as Normal although the event runs.
    for (const Start& start :
         {Start{GameMode::Normal, false, GameMode::Normal}, Start{GameMode::Normal, true, GameMode::Normal},
          Start{GameMode::Event, true, GameMode::Event}, Start{GameMode::Event, false, GameMode::Normal},
          Start{GameMode(7), true, GameMode::Normal}})
    {
        auto savegame = EconomyGame::NewSavegame();
        savegame->LastGameMode = start.Saved;
        savegame->EventSavegame = std::make_shared<EventSavegame>();
        // The event's restaurant gets id 1, so that the id entered tells the modes apart: 1 for
        // Event, 0 for Normal.
        savegame->EventSavegame->RestaurantSavegame = RestaurantSavegameExtensions::CreateRestaurantSavegame(1, {});
        EconomyGame game(savegame);
        game.game().isActiveEvent(start.EventRuns);
        game.AddEconomy();
        game.Initialize();
        ASSERT_TRUE(game.game().hasGameMode());
        EXPECT_EQ(game.game().gameMode().Value, start.Expected);
        game.Step();
        // The restaurant entered at start is the mode's.
        EXPECT_EQ(game.game().restaurantId().Value, start.Expected == GameMode::Event ? 1 : 0);
        // The savegame is corrected as well: Event saved without a running event reads Normal
        // after the start.
        EXPECT_EQ(game.savegame().LastGameMode, start.Expected);
    }
}

// As the overlay of the switch does it: leave, change the mode, enter the other mode's restaurant.
void Switch(EconomyGame& game, GameMode mode, int restaurantId)
{
    // The exit gets a step of its own, so the old restaurant is left under the old mode before
    // mode and entry change together.
    game.game().isExitRestaurant(true);
    game.Step();
    game.game().ReplaceGameMode(mode);
    game.game().ReplaceEnterRestaurant(restaurantId);
    game.Step();
}

TEST(GameMode, EveryChangeOfModeIsRememberedAndEachModePlaysItsOwnRestaurant)
{
    auto savegame = EconomyGame::NewSavegame();
    savegame->EventSavegame = std::make_shared<EventSavegame>();
    savegame->EventSavegame->RestaurantSavegame = RestaurantSavegameExtensions::CreateRestaurantSavegame(2, {});
    EconomyGame game(savegame);
    game.game().isActiveEvent(true);
    game.AddEconomy();
    game.Initialize();
    game.Step();

    Switch(game, GameMode::Event, 2);
    EXPECT_EQ(game.savegame().LastGameMode, GameMode::Event);
    EXPECT_EQ(game.game().restaurantConfig().Value->RestaurantName, "Event2");
    EXPECT_TRUE(game.savegame().EventSavegame->RestaurantSavegame->EnteredRestaurant);

    Switch(game, GameMode::Normal, 0);
    EXPECT_EQ(game.savegame().LastGameMode, GameMode::Normal);
    EXPECT_EQ(game.game().restaurantConfig().Value->RestaurantName, "City0-0");
    // Back in the chain's restaurant with its record: no second starting cash.
    EXPECT_EQ(game.Cash(), 6.0);
}

} // namespace
} // namespace brindle
