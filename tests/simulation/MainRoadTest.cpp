#include "economy/currency/CoinExtension.h"
#include "economy/stats/StatTreeExtensions.h"
#include "generated/Contexts.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <map>

namespace brindle
{
namespace
{

GameEntity* Find(GameContext& game, const ecs::Matcher& matcher)
{
    for (GameEntity& e : game.GetGroup(matcher))
        return &e;
    return nullptr;
}

TEST(MainRoad, ANewGameServesItsFirstCustomerAndThePriceOfTheDishReachesTheTill)
{
    testing::TestApp app;
    app.StartAndWaitForGame();
    GameContext& game = app.Contexts().game;

    // The first customer sits down and orders before the only station is bought; the station then shows.
    ASSERT_TRUE(app.RunUntil([&] { return Find(game, GameMatcher::Order()) != nullptr; }, 30.0));
    GameEntity& station = *ContextsExtensions::GetEntityWithStationIdx(game, 0);
    app.Frame();
    EXPECT_FALSE(station.isHidden());
    ASSERT_TRUE(station.isLocked());
    ASSERT_TRUE(station.isAffordable());

    station.isTryBuy(true);
    ASSERT_TRUE(app.RunUntil([&] { return station.hasStationSlots() && !station.stationSlots().Value.empty(); }));
    GameEntity& slot = station.stationSlots().Value.front().Get();
    ASSERT_TRUE(slot.isGift());
    const double cashAfterBuying = CoinExtension::GetCurrencyAmount(game, CurrencyType::Cash);

    // A tap on the wrapped machine opens it, and a worker starts cooking there.
    const Vector2Int tile = slot.gridPosition().Value;
    game.ReplacePointerClick(Vector2{float(tile.x), float(tile.y)});
    app.Frame();
    EXPECT_FALSE(slot.isGift());
    EXPECT_FALSE(game.isStationUpgradePopup());

    std::map<std::int64_t, double> made;
    GameEntity* customer = Find(game, GameMatcher::AllOf(GameMatcher::Customer(), GameMatcher::Orders()));
    ASSERT_NE(customer, nullptr);
    const GameEntityRef served(*customer);
    ASSERT_TRUE(app.RunUntil(
        [&] {
            for (GameEntity& item : game.GetGroup(GameMatcher::AllOf(GameMatcher::Item(), GameMatcher::Price())))
                made[item.id().Value] = item.price().Value;
            return served.Entity() && served.Entity()->isComplete();
        },
        60.0));
    // Every dish made for the order was handed over and is gone.
    double sold = 0.0;
    for (const auto& [id, price] : made)
    {
        EXPECT_EQ(ContextsExtensions::GetEntityWithId(game, id), nullptr);
        sold += price;
    }
    EXPECT_GT(sold, 0.0);
    app.Frame();
    app.Frame();
    const double multiplier =
        StatTreeExtensions::GetTotalMultiplier(game, StatType::SaleMultiplier, StatLayerType::Restaurant, 0);
    EXPECT_DOUBLE_EQ(CoinExtension::GetCurrencyAmount(game, CurrencyType::Cash), cashAfterBuying + sold * multiplier);

    // The served customer walks out and is gone, and another one takes its place.
    ASSERT_TRUE(app.RunUntil([&] { return served.Entity() == nullptr; }, 30.0));
    EXPECT_NE(Find(game, GameMatcher::Customer()), nullptr);
    EXPECT_EQ(app.Engine().ExceptionCount(), 0);
    for (const auto& line : app.Engine().Console().Recent())
        if (line.Level == LogLevel::Error && !line.Text.starts_with("[APP_INIT_TIMEOUT]"))
            ADD_FAILURE() << line.Text;
}

} // namespace
} // namespace brindle
