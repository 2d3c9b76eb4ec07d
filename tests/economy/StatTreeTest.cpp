/*
 * Checks how bonuses held by source entities are gathered into trees of multiplier nodes that run
 * from the restaurant down to areas, stations and workers. A node's total is one plus the sum of
 * its increases, times the product of its multipliers, times the total of the node above it. Each
 * test adds or changes sources, runs a Step so that the totals are calculated again, and then
 * reads them; a total read before the Step would be the old one.
 */
#include "economy/stats/StatTreeExtensions.h"
#include "economy/stats/StatTreeFeature.h"
#include "support/EconomyGame.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::EconomyGame;

// A restaurant of two areas, with station 0 in area 0 and stations 1 and 2 in area 1, entered in the first frame.
class StatTree : public ::testing::Test
{
protected:
    StatTree()
    {
        _game.AddFeature<StatTreeFeature>();
        _game.AddFeature<StatsCalculateFeature>();
        _game.features().Add(MakeAddWorkerNodesSystem(_game.contexts()));
        _game.Initialize();
        GameEntity* areas[2];
        for (int i = 0; i < 2; ++i)
        {
            areas[i] = &game().CreateEntity();
            areas[i]->isArea(true);
            areas[i]->AddAreaIdx(i);
        }
        // The entry, the areas, the stations and the worker are all set up before the one Step
        // below, so the first frame finds them together when the trees are built.
        game().SetEnterRestaurant(0);
        for (int station : {0, 1, 2})
        {
            GameEntity& e = game().CreateEntity();
            e.AddStationIdx(station);
            e.AddAssignedArea(*areas[station == 0 ? 0 : 1]);
        }
        GameEntity& worker = game().CreateEntity();
        // The worker's number is also the id of its node in the worker layer; a later test asks
        // for 9, which has no node.
        worker.AddWorkerIdx(7);
        worker.AddAssignedArea(*areas[1]);
        _game.Step();
    }

    GameContext& game() { return _game.game(); }

    double Station(StatType type, int station)
    {
        return StatTreeExtensions::GetTotalMultiplier(game(), type, StatLayerType::Station, station);
    }

    // Zero means that the component is left out, so Source(id, 0, 2.0) has a multiplier and no
    // increase. Apply is set last, when the source already has its values, and without it the
    // source does not count.
    GameEntity& Source(StatId id, double increase, double multiplier = 0)
    {
        GameEntity& e = game().CreateEntity();
        e.AddStatId(id);
        if (increase != 0)
            e.AddIncreaseFactor(increase);
        if (multiplier != 0)
            e.AddMultiplier(multiplier);
        e.isApply(true);
        return e;
    }

    EconomyGame _game;
};

TEST_F(StatTree, EveryNodeStartsAtOne)
{
    for (StatType type : StatTreeExtensions::StatTypes())
    {
        GameEntity* root = StatTreeExtensions::GetStatNode(game(), type, StatLayerType::Restaurant, 0);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->totalMultiplier().Value, 1.0);
    }
    EXPECT_EQ(Station(StatType::ItemProfit, 2), 1.0);
    EXPECT_EQ(StatTreeExtensions::GetTotalMultiplier(game(), StatType::WorkerItemProfit, StatLayerType::Worker, 7),
              1.0);
    // Skill nodes exist although the fixture makes no entity for any skill.
    EXPECT_NE(StatTreeExtensions::GetStatNode(game(), StatType::SkillCooldown, StatLayerType::Skill, 2), nullptr);
    // Stations only have nodes in the trees with a station layer.
    EXPECT_EQ(StatTreeExtensions::GetStatNode(game(), StatType::SaleMultiplier, StatLayerType::Station, 0), nullptr);
    // Asking GetStatNode for a node that does not exist gives null without logging an error,
    // unlike the total lookup, which leaves a message.
    EXPECT_EQ(_game.console().ErrorCount(), 0);
}

TEST_F(StatTree, RestaurantBonusesReachEveryStationAndAreaBonusesOnlyTheirOwn)
{
    // A StatId without a layer means the restaurant. Stations 1 and 2 are in area 1 and get 2.0 *
    // (1 + 0.5) = 3.0, station 0 gets only the 2.0, and another stat is left at 1.
    Source(StatId{StatType::ItemProfit}, 0, 2.0);
    Source(StatId{StatType::ItemProfit, StatLayerType::Area, 1}, 0.5);
    _game.Step();
    EXPECT_EQ(Station(StatType::ItemProfit, 0), 2.0);
    EXPECT_EQ(Station(StatType::ItemProfit, 1), 3.0);
    EXPECT_EQ(Station(StatType::ItemProfit, 2), 3.0);
    EXPECT_EQ(Station(StatType::CostReduction, 1), 1.0);
}

TEST_F(StatTree, IncreasesAddUpAndMultipliersMultiply)
{
    const StatId sale{StatType::SaleMultiplier};
    GameEntity& quarter = Source(sale, 0.25);
    Source(sale, 0.5);
    _game.Step();
    // The increases are summed first: 1 + 0.25 + 0.5 = 1.75, where multiplying them would give
    // 1.875. The multipliers 2 and 3 then make it 10.5.
    EXPECT_EQ(StatTreeExtensions::GetTotalMultiplier(game(), sale), 1.75);

    Source(sale, 0, 2.0);
    Source(sale, 0, 3.0);
    _game.Step();
    EXPECT_EQ(StatTreeExtensions::GetTotalMultiplier(game(), sale), 10.5);

    // Without the quarter the total is (1 + 0.5) * 6 = 9. Applying it again and marking it
    // destroyed in the same frame must not bring it back.
    quarter.isApply(false);
    _game.Step();
    EXPECT_EQ(StatTreeExtensions::GetTotalMultiplier(game(), sale), 9.0);
    quarter.isApply(true);
    quarter.isDestroyed(true);
    _game.Step();
    EXPECT_EQ(StatTreeExtensions::GetTotalMultiplier(game(), sale), 9.0);
}

TEST_F(StatTree, ChangesOfAThousandthOrLessAreNotStored)
{
    const StatId tip{StatType::TipValueMultiplier};
    GameEntity& source = Source(tip, 0.0005);
    _game.Step();
    EXPECT_EQ(StatTreeExtensions::GetTotalMultiplier(game(), tip), 1.0);
    // The first total, 1.0005, was too close to the stored 1.0 to replace it; 1.002 differs by
    // more than a thousandth and is written.
    source.ReplaceIncreaseFactor(0.002);
    _game.Step();
    EXPECT_EQ(StatTreeExtensions::GetTotalMultiplier(game(), tip), 1.002);
}

TEST_F(StatTree, ASourceDestroyedOutrightTakesItsBonusWithIt)
{
    GameEntity& source = Source(StatId{StatType::WorkerWalkingSpeedMultiplier, StatLayerType::Area, 1}, 1.0);
    _game.Step();
    const auto worker = [&] {
        return StatTreeExtensions::GetTotalMultiplier(game(), StatType::WorkerWalkingSpeedMultiplier,
                                                      StatLayerType::Worker, 7);
    };
    EXPECT_EQ(worker(), 2.0);
    // Unlike the destroyed flag, this strips the entity at once, so by the next Step its stat and
    // values can no longer be read from it, and the bonus must still go.
    source.Destroy();
    _game.Step();
    EXPECT_EQ(worker(), 1.0);
}

TEST_F(StatTree, AMissingNodeCountsAsOneAndSaysSo)
{
    EXPECT_EQ(StatTreeExtensions::GetTotalMultiplier(game(), StatType::WorkerItemProfit, StatLayerType::Worker, 9),
              1.0);
    EXPECT_TRUE(_game.console().Contains("No stat node found for: Worker-9"));
    EXPECT_EQ(StatIdExtensions::ToString(StatId{StatType::SkillDuration, StatLayerType::Skill, 0}),
              "Skill-StationSuperSpeed");
    EXPECT_EQ(StatIdExtensions::ToString(StatId{StatType::StartingCash}), "R. StartingCash");
    EXPECT_THROW(StatTreeExtensions::GetLayers(StatType(26)), std::out_of_range);
}

TEST_F(StatTree, LeavingTheRestaurantTakesTheTreesAndLeftoverSourcesChangeNothing)
{
    Source(StatId{StatType::SaleMultiplier}, 1.0);
    for (GameEntity& e : game().GetGroup(GameMatcher::CleanupOnExit()).GetEntities())
        e.isDestroyed(true);
    _game.Step();
    EXPECT_EQ(StatTreeExtensions::GetStatNode(game(), StatType::SaleMultiplier, StatLayerType::Restaurant, 0), nullptr);
    // This source arrives when there is no tree left to receive it; the update has to pass over it
    // without an exception.
    Source(StatId{StatType::SaleMultiplier}, 1.0);
    _game.Step();
    EXPECT_EQ(_game.console().ExceptionCount(), 0);
}

} // namespace
} // namespace brindle
