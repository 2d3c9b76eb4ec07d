/*
 * Starts the whole application and checks the restaurant and wallets a player finds: in a new
 * game, after a restart, and after a restart with a damaged savegame. The later tests change the
 * cash, pause so that it is written, stop, and start the same TestApp again, whose files carry the
 * state across. Each amount differs from the 6 of a new game, so the cash tells which state was
 * loaded.
 */
#include "economy/currency/CoinExtension.h"
#include "generated/Contexts.h"
#include "model/config/RestaurantConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

TEST(EconomyStart, ANewGameOpensBrindleCornerWithTheCashForItsFirstStation)
{
    testing::TestApp app;
    app.StartAndWaitForGame();
    app.RunFor(1.0);

    GameContext& game = app.Contexts().game;
    // An assertion, because the component is read right after it.
    ASSERT_TRUE(game.hasRestaurantId());
    EXPECT_EQ(game.restaurantId().Value, 0);
    EXPECT_EQ(game.restaurantConfig().Value->RestaurantName, "Brindle Corner");
    EXPECT_EQ(CoinExtension::GetCurrencyAmount(game, CurrencyType::Cash), 6.0);
    EXPECT_EQ(CoinExtension::GetCurrencyAmount(game, CurrencyType::Gems), 0.0);
    EXPECT_TRUE(game.gameSavegame().Value->RestaurantSavegame->EnteredRestaurant);
    EXPECT_EQ(app.Engine().ExceptionCount(), 0);
    // Nothing but the start gate's word that purchases and ads are not there yet.
    for (const auto& line : app.Engine().Console().Recent())
        if (line.Level == LogLevel::Error && !line.Text.starts_with("[APP_INIT_TIMEOUT]"))
            ADD_FAILURE() << line.Text;
}

TEST(EconomyStart, TheNextRunComesBackToTheSameRestaurantWithItsCash)
{
    testing::TestApp app;
    app.StartAndWaitForGame();
    app.RunFor(1.0);
    CoinExtension::ReplaceCurrencyAmount(app.Contexts().game, CurrencyType::Cash, 123.0);
    // Going to the background writes the savegame.
    app.Engine().Pause();
    app.Engine().Resume();
    app.Stop();
    app.Frame();

    app.StartAndWaitForGame();
    app.RunFor(1.0);
    // The context is fetched after the second start, so the values come from the loaded game and
    // not from the first run.
    GameContext& game = app.Contexts().game;
    ASSERT_TRUE(game.hasRestaurantId());
    EXPECT_EQ(game.restaurantId().Value, 0);
    EXPECT_EQ(CoinExtension::GetCurrencyAmount(game, CurrencyType::Cash), 123.0);
    EXPECT_EQ(app.Engine().ExceptionCount(), 0);
}

TEST(EconomyStart, ASavegameNamingARestaurantTheWorldDoesNotHaveIsRefusedAndTheBackupPlayed)
{
    testing::TestApp app;
    app.StartAndWaitForGame();
    CoinExtension::ReplaceCurrencyAmount(app.Contexts().game, CurrencyType::Cash, 40.0);
    // Long enough for a backup.
    app.RunFor(40.0);
    // Changed after the backup, so the two files differ: 55 in the savegame and 40 in the backup.
    CoinExtension::ReplaceCurrencyAmount(app.Contexts().game, CurrencyType::Cash, 55.0);
    app.Engine().Pause();
    app.Engine().Resume();
    app.Stop();
    app.Frame();

    // Edited while the application is stopped, so that nothing overwrites the change before the
    // next start reads it.
    std::string text = *app.Files().Read("savegame.json");
    const std::string saved = "\"RestaurantSavegame\":{\"RestaurantId\":0";
    const auto at = text.find(saved);
    // The search depends on the exact spelling and order of the written JSON; without a match,
    // replace would throw on npos.
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, saved.size(), "\"RestaurantSavegame\":{\"RestaurantId\":7");
    app.Files().Write("savegame.json", text);

    app.StartAndWaitForGame();
    app.RunFor(1.0);
    GameContext& game = app.Contexts().game;
    ASSERT_TRUE(game.hasRestaurantId());
    EXPECT_EQ(game.restaurantId().Value, 0);
    // 40 means the backup was played; 55 would be the refused savegame and 6 a new game. The
    // refused file is kept under another name.
    EXPECT_EQ(CoinExtension::GetCurrencyAmount(game, CurrencyType::Cash), 40.0);
    EXPECT_TRUE(app.Files().Exists("savegame.refused-1.json"));
    EXPECT_TRUE(app.Engine().Console().Contains("The world has no restaurant 7"));
    EXPECT_EQ(app.Engine().ExceptionCount(), 0);
}

} // namespace
} // namespace brindle
