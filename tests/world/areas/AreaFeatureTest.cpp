/*
 * Checks how a restaurant's layout becomes areas, sub-areas and rails, and how their locks open. A
 * test builds a layout in memory and calls Enter, which keeps the assets, sets the restaurant on
 * the game context and runs one frame; the test then looks the created entities up by index or id.
 * Later changes to an entity show their effect only after another Step. The savegame record
 * belongs to the fixture, so it carries the locks from one visit to the next. The last two tests
 * need no restaurant: they call the last-area lookup and the directed graph directly.
 */
#include "world/areas/AreaFeature.h"
#include "model/IBalancing.h"
#include "model/config/RestaurantConfig.h"
#include "model/config/WorkerConfig.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "model/paths/IPath.h"
#include "model/savegame/RestaurantSavegame.h"
#include "support/Printers.h"
#include "world/WorldFixture.h"
#include "world/layout/RestaurantLayoutSystems.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using ::testing::ElementsAre;

// Only the base speed matters here: it is the value that areas with workers are expected to carry.
// The zeros merely satisfy the interface.
class WalkingBalancing final : public IBalancing
{
public:
    float BaseSpeed() const override { return 2.5f; }
    int GetPreviousTierLevel(int) const override { return 0; }
    int GetNextTierLevel(int) const override { return 0; }
    int GetSlotUnlockTier(int) const override { return 0; }
    double GetItemPrepTime(int) const override { return 0; }
    double GetItemPrepTimeBase(int) const override { return 0; }
    double GetUnlockPrice(int) const override { return 0; }
    double GetUpgradePrice(int, int) const override { return 0; }
    double TierFactor() const override { return 0; }
    double TierMulti(int) const override { return 0; }
    double GetItemValue(int, int) const override { return 0; }
    int GetTier(int) const override { return 0; }
    double GetCityPriceMultiplier() const override { return 0; }
};

class AreaFeatureTest : public testing::WorldFixture
{
protected:
    AreaFeatureTest()
    {
        // Features execute in the order they are added, so the layout systems run ahead of the
        // area feature in each frame.
        RestaurantLayoutSystems::AddTo(AddEmptyFeature("RestaurantFeature"), *contexts);
        // The record is handed out by reference, so what the feature writes is what Records()
        // reads.
        AddFeature<AreaFeature>([this]() -> RestaurantSavegame& { return record; });
        assets.Keep<WorkerConfig>("workers/Crew", crew);
    }

    // Enters a restaurant of this layout in one frame, with a dish for every station.
    void Enter(const RestaurantLayoutConfig& layout)
    {
        assets.Keep<RestaurantLayoutConfig>("layouts/Test", std::make_shared<RestaurantLayoutConfig>(layout));
        auto config = std::make_shared<RestaurantConfig>();
        config->Layout = {"layouts/Test", "the test"};
        assets.Keep<ItemConfig>("items/Dish", std::make_shared<ItemConfig>());
        for (const AreaData& area : layout.AreaData)
            for (std::size_t i = 0; i < area.Stations.size(); ++i)
                config->Items.push_back({"items/Dish", "the test"});
        game().SetEnterRestaurant(0);
        game().SetRestaurantConfig(std::move(config));
        // Replaced rather than set, because Leave removes the restaurant's config but not the
        // balancing, and a second visit finds one already there.
        game().ReplaceBalancing(std::make_shared<WalkingBalancing>());
        Step();
    }

    // Leaves it as the game does, with everything of the restaurant gone.
    void Leave()
    {
        for (GameEntity* e : game().GetGroup(GameMatcher::CleanupOnExit()).GetEntities(_buffer))
            e->Destroy();
        game().RemoveRestaurantConfig();
        Step();
    }

    // The index must belong to an existing area, as the result of the lookup is dereferenced
    // unchecked.
    GameEntity& Area(int idx) { return *ContextsExtensions::GetEntityWithAreaIdx(game(), idx); }
    GameEntity& SubArea(int id) { return *ContextsExtensions::GetEntityWithSubAreaId(game(), id); }

    static AreaData Floor(int idx, std::vector<Vector2Int> tiles) { return {.Idx = idx, .WalkableTiles = tiles}; }

    // Flattens each record to area id, level and locked, so that one matcher checks the values and
    // their order together.
    std::vector<std::tuple<int, int, bool>> Records() const
    {
        std::vector<std::tuple<int, int, bool>> records;
        for (const auto& r : record.AreaSavegames)
            records.emplace_back(r->AreaId, r->Level, r->Locked);
        return records;
    }

    RestaurantSavegame record;
    // The tests compare this pointer itself, so an area must hold this very config and not an
    // equal copy.
    std::shared_ptr<WorkerConfig> crew = std::make_shared<WorkerConfig>();

private:
    std::vector<GameEntity*> _buffer;
};

TEST_F(AreaFeatureTest, GivesAnAreaItsWorkersSpeedAndSpawnTiles)
{
    AreaData kitchen = Floor(0, {{0, 0}, {1, 0}, {2, 0}});
    // The spawn tiles run against the order of the floor tiles, which shows that the configured
    // order is kept.
    kitchen.WorkerData.push_back({{"workers/Crew", "the test"}, {{2, 0}, {1, 0}}});
    AreaData hall = Floor(1, {{5, 5}, {6, 5}});
    hall.WorkerData.push_back({{"workers/Crew", "the test"}, {}});
    Enter({.AreaData = {kitchen, hall, Floor(2, {{9, 9}})}});

    EXPECT_EQ(Area(0).workerConfig().Value, crew);
    EXPECT_FLOAT_EQ(Area(0).speed().Value, 2.5f);
    EXPECT_THAT(Area(0).spawnTiles().Value.Tiles(), ElementsAre(Vector2Int(2, 0), Vector2Int(1, 0)));
    // Without spawn tiles the workers use the floor, and the author hears of it once.
    EXPECT_THAT(Area(1).spawnTiles().Value.Tiles(), ElementsAre(Vector2Int(5, 5), Vector2Int(6, 5)));
    EXPECT_EQ(engine.Console().ErrorCount(), 1);
    EXPECT_TRUE(engine.Console().Contains("SPAWN POSITIONS MISSING - USING WALKABLE TILES INSTEAD"));
    // An area without worker data gets none of the three worker components, but it still gets its
    // view.
    EXPECT_FALSE(Area(2).hasWorkerConfig() || Area(2).hasSpeed() || Area(2).hasSpawnTiles());
    EXPECT_EQ(Area(2).asset().Value, "AreaView");
    EXPECT_EQ(AreaExtensions::GetLastArea(game()), 2);
}

TEST_F(AreaFeatureTest, OffersTheLockedAreaOfTheLowestIndexAndRemembersWhatOpens)
{
    AreaData second = Floor(1, {{1, 1}});
    second.LockData.push_back({{1.5f, 2.0f}});
    AreaData third = Floor(2, {{2, 2}});
    third.LockData.push_back({{2.5f, 3.0f}});
    const RestaurantLayoutConfig layout{.AreaData = {Floor(0, {{0, 0}}), second, third}};
    Enter(layout);

    // Entering writes a record for each area at level 0, locked exactly where the layout has lock
    // data.
    EXPECT_THAT(Records(), ElementsAre(std::tuple(0, 0, false), std::tuple(1, 0, true), std::tuple(2, 0, true)));
    EXPECT_EQ(Area(1).areaLockPosition().Value, Vector2(1.5f, 2.0f));
    EXPECT_FALSE(Area(0).isLocked());
    EXPECT_TRUE(Area(1).isLocked() && Area(1).isUnlockPossible());
    // Area 2 is locked too, but it is not on offer while area 1, with the lower index, is still
    // closed.
    EXPECT_FALSE(Area(2).isUnlockPossible());

    Area(1).isLocked(false);
    Step();
    EXPECT_THAT(Records(), ElementsAre(std::tuple(0, 0, false), std::tuple(1, 0, false), std::tuple(2, 0, true)));
    EXPECT_TRUE(Area(2).isUnlockPossible());

    // The record decides on the next visit, whatever the layout says by then.
    Leave();
    RestaurantLayoutConfig changed = layout;
    // Area 0 gains a lock and area 1 loses its own. On a first visit area 0 would now start
    // locked, but its record says open and wins.
    changed.AreaData[0].LockData.push_back({{0, 0}});
    changed.AreaData[1].LockData.clear();
    Enter(changed);
    EXPECT_FALSE(Area(0).isLocked());
    EXPECT_FALSE(Area(1).isLocked());
    EXPECT_TRUE(Area(2).isLocked() && Area(2).isUnlockPossible());
}

TEST_F(AreaFeatureTest, NumbersSubAreasAcrossAreasAndOpensOnlyTheFirst)
{
    AreaData first = Floor(0, {{0, 0}, {1, 0}});
    // The leading numbers repeat within an area, 0 and 0 here and 9 three times below, yet the ids
    // come out as 0 to 4, counted on from one area to the next.
    first.SubAreas = {{0, {{0, 0}}, {0, 1}}, {0, {{1, 0}}, {1, 1}}};
    AreaData second = Floor(1, {{5, 0}, {6, 0}, {7, 0}});
    second.SubAreas = {{9, {{5, 0}}, {}}, {9, {{6, 0}}, {}}, {9, {{7, 0}}, {}}};
    second.Stations.push_back({.Position = {7, 0}});
    Enter({.AreaData = {first, second}});

    EXPECT_THAT(Area(1).subAreas().Value,
                ElementsAre(GameEntityRef(SubArea(2)), GameEntityRef(SubArea(3)), GameEntityRef(SubArea(4))));
    EXPECT_FALSE(SubArea(0).isLocked());
    // Sub-area 2 is the first of its own area and stays locked all the same: only the first of the
    // whole restaurant opens.
    for (const int id : {1, 2, 3, 4})
        EXPECT_TRUE(SubArea(id).isLocked());
    EXPECT_EQ(SubArea(1).giftPosition().Value, Vector2Int(1, 1));
    // A station on a sub-area's tile belongs to it.
    GameEntity& station = *ContextsExtensions::GetEntityWithStationIdx(game(), 0);
    EXPECT_EQ(station.assignedSubArea().Value, GameEntityRef(SubArea(4)));
}

TEST_F(AreaFeatureTest, ARailOpensOnceBothOfItsSubAreasHave)
{
    AreaData area = Floor(0, {{0, 0}, {2, 0}, {4, 0}});
    area.SubAreas = {{0, {{0, 0}}, {}}, {0, {{2, 0}}, {}}, {0, {{4, 0}}, {}}};
    // One connector for each direction between sub-areas 1 and 2. Sub-area 0 has none, so it does
    // not appear among the graph's vertices.
    area.SubAreaConnectors = {{1, 2, {2, 0}, {4, 0}, {{2, 0, 0}, {3, 1, 0}, {4, 0, 0}}},
                              {2, 1, {4, 0}, {2, 0}, {{4, 0, 0}, {2, 0, 0}}}};
    Enter({.AreaData = {area}});

    // An edge id holds the start in the upper bits and the end in the lower 16: 1 << 16 | 2 is
    // 65538, and the way back is 2 << 16 | 1.
    GameEntity& rail = *ContextsExtensions::GetEntityWithEdgeId(game(), 65538);
    EXPECT_EQ(rail.edgePositions().Start, Vector2Int(2, 0));
    EXPECT_THAT(rail.subAreas().Value, ElementsAre(GameEntityRef(SubArea(1)), GameEntityRef(SubArea(2))));
    // The two legs measure 2.83 with a sharp corner. The rounded one is expected near 2.83 - 1.7 +
    // 1.1 = 2.23, and the tolerance of 0.5 ends at 2.73, so an unrounded path fails.
    EXPECT_NEAR(rail.path().Value->Length(), 2 * std::sqrt(2.0f) - 2 * 0.85f + 1.1f, 0.5f);
    EXPECT_TRUE(Area(0).subAreaGraph().Value->ShortestPath(1, 2).has_value());
    EXPECT_THAT(Area(0).subAreaGraph().Value->Vertices(), ElementsAre(1, 2));

    // The gift of a sub-area upgrade names what it opens.
    GameEntity& gift = game().CreateEntity();
    gift.AddAssignedSubAreas({SubArea(1)});
    gift.isGift(true);
    Step();
    gift.isGift(false);
    Step();
    EXPECT_FALSE(SubArea(1).isLocked());
    // Sub-area 2 is still closed, and one open end is not enough.
    EXPECT_TRUE(rail.isLocked());

    SubArea(2).isLocked(false);
    Step();
    EXPECT_FALSE(rail.isLocked());
    EXPECT_FALSE(ContextsExtensions::GetEntityWithEdgeId(game(), 2 << 16 | 1)->isLocked());
}

TEST(AreaExtensions, GetLastAreaNeedsAnArea)
{
    testing::FreshContexts contexts;
    EXPECT_THROW(AreaExtensions::GetLastArea(contexts->game), std::runtime_error);
}

TEST(DirectedGraph, FindsTheFewestEdgesTakingEarlierEdgesFirst)
{
    DirectedGraph graph;
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {1, 2}, {2, 1}, {1, 3}, {3, 1}})
        graph.AddEdge(from, to);
    // This edge goes one way only. From 2 to 0 the detour over 3 would take three edges, the route
    // over 1 takes two.
    graph.AddEdge(2, 3);
    const auto route = graph.ShortestPath(2, 0);
    ASSERT_TRUE(route);
    EXPECT_THAT(*route, ElementsAre(DirectedGraph::Edge{2, 1}, DirectedGraph::Edge{1, 0}));
    EXPECT_EQ(route->front().ToString(), "2 -> 1");
    // A vertex reaches itself by a route without edges, which differs from having no route at all.
    EXPECT_TRUE(graph.ShortestPath(3, 3)->empty());
    EXPECT_FALSE(graph.ShortestPath(0, 7));
    // Knowing the vertex changes nothing while no edge leads to it: the answer is still no route.
    graph.AddVertex(7);
    EXPECT_FALSE(graph.ShortestPath(0, 7));
}

} // namespace
} // namespace brindle
