#include "economy/currency/CoinExtension.h"
#include "engine/Engine.h"
#include "engine/io/FileStore.h"
#include "model/RestaurantExtensions.h"
#include "simulation/SimulationApp.h"
#include "world/authoring/FloorPlan.h"
#include "world/authoring/LayoutBaker.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace brindle
{
namespace
{

// Every floor plan under assets/layouts, played as the first restaurant with dishes handed out from every dish under
// assets/items in turn, so that each plan and each dish is met in a running kitchen.
struct PlanCase
{
    std::string Plan;
    std::vector<std::string> Dishes;
    int Tables = 0;
    std::set<std::string> DockTypes;
    bool Lane = false;
};

std::vector<std::string> Stems(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> stems;
    for (const auto& entry : std::filesystem::directory_iterator("assets/" + folder))
        if (entry.path().extension() == extension)
            stems.push_back(entry.path().stem().string());
    std::sort(stems.begin(), stems.end());
    return stems;
}

std::vector<PlanCase> Cases()
{
    const std::vector<std::string> dishes = Stems("items", ".json");
    std::size_t next = 0;
    std::vector<PlanCase> cases;
    Engine engine({.EchoConsole = false});
    for (const std::string& plan : Stems("layouts", ".plan"))
    {
        const std::string file = "layouts/" + plan + ".plan";
        // Only the plan: the cases are made at every start of the program, once for each test that it runs.
        const auto text = DirectoryFileStore("assets").Read(file);
        SceneObject& root = FloorPlan::Build(*text, file, engine.Scene());
        const RestaurantLayoutConfig layout = LayoutBaker::Bake(root);
        PlanCase c{plan, {}, int(layout.Tables.size()), {}};
        for (const AreaData& area : layout.AreaData)
            for (std::size_t i = 0; i < area.Stations.size(); ++i)
                c.Dishes.push_back(dishes[next++ % dishes.size()]);
        for (const TransportSlotData& dock : layout.TransportSlots)
            c.DockTypes.insert(dock.AcceptedTransportType);
        for (const AreaData& area : layout.AreaData)
            c.Lane = c.Lane || !area.CarPathData.IsEmpty();
        cases.push_back(std::move(c));
    }
    return cases;
}

// The shipped assets with Brindle Corner on the plan, cooking the case's dishes, with a table upgrade for each of the
// plan's tables.
std::unique_ptr<MemoryFileStore> Restaurant(const PlanCase& c)
{
    auto assets = testing::TestApp::ShippedAssets();
    std::string items, tables;
    for (const std::string& dish : c.Dishes)
        items += fmt::format("{}\"items/{}\"", items.empty() ? "" : ", ", dish);
    for (int i = 0; i < c.Tables; ++i)
        tables += fmt::format(R"({}{{"Title": "Table {}", "Price": {}, "CustomerCount": 2}})", i ? ", " : "", i,
                              100 * (i + 1));
    assets->Write("upgrades/PlanFixture.json", fmt::format(R"({{"TableCountUpgradeData": [{}]}})", tables));
    assets->Write("restaurants/BrindleCorner.json",
                  fmt::format(R"({{"RestaurantName": "Brindle Corner", "MaxStationLevel": 25,
                                   "Layout": "layouts/{}.plan", "RestaurantUpgradeConfig": "upgrades/PlanFixture",
                                   "Items": [{}]}})",
                              c.Plan, items));
    return assets;
}

class EveryPlan : public ::testing::TestWithParam<PlanCase>
{};

TEST(PlanDishes, EveryDishIsCookedOnSomePlan)
{
    std::set<std::string> cooked;
    for (const PlanCase& c : Cases())
        cooked.insert(c.Dishes.begin(), c.Dishes.end());
    for (const std::string& dish : Stems("items", ".json"))
        EXPECT_TRUE(cooked.count(dish)) << dish << " is on no plan of the fixture: add a plan or hand dishes out again";
}

// Opens everything the plan has (areas, sub-areas, docks and every station), sends a car where there is a lane, and
// runs it until each station's dish has been made, a transport has come to a dock of every kind and a car has ordered.
TEST_P(EveryPlan, OpensFullyAndMakesEveryDishWithoutAFault)
{
    const PlanCase& c = GetParam();
    testing::SimulationApp sim(Restaurant(c));
    GameContext& game = sim.game();
    // The player's own character starts at work, on a floor that is open from the start.
    const GameEntity* player = sim.Find(GameMatcher::AllOf(GameMatcher::Worker(), GameMatcher::PlayerCharacter()));
    ASSERT_TRUE(player);
    const GameEntity& playerArea = player->assignedArea().Value.Get();
    EXPECT_FALSE(playerArea.isLocked()) << "the player's character stands in area " << playerArea.areaIdx().Value
                                        << ", which opens later";
    EXPECT_TRUE(playerArea.walkableTiles().Value.Contains(player->gridPosition().Value));

    for (GameEntity& e : game.GetGroup(GameMatcher::Locked()).GetEntities())
        if (e.isArea() || e.hasSubAreaId() || e.isTransportSlot())
            e.isLocked(false);
    CoinExtension::ReplaceCurrencyAmount(game, CurrencyType::Cash, 1e15);
    sim.app.Frame();
    const int stations = int(c.Dishes.size());
    for (int k = 0; k < stations; ++k)
        sim.Station(k).isTryBuy(true);
    ASSERT_TRUE(sim.app.RunUntil([&] {
        for (int k = 0; k < stations; ++k)
            if (!sim.Station(k).hasStationSlots() || sim.Station(k).stationSlots().Value.empty())
                return false;
        return true;
    }));
    for (int k = 0; k < stations; ++k)
        sim.TapFloor(sim.Station(k).stationSlots().Value.front().Get().gridPosition().Value);
    if (c.Lane)
    {
        GameEntity& request = RestaurantExtensions::CreateRestaurantEntity(game);
        request.isSpawnRequest(true);
        request.isCar(true);
    }

    std::set<int> made;
    std::set<std::string> docked;
    bool carOrdered = false;
    const bool done = sim.app.RunUntil(
        [&] {
            for (GameEntity& item : game.GetGroup(GameMatcher::AllOf(GameMatcher::Item(), GameMatcher::ItemType())))
                made.insert(item.itemType().Value);
            for (GameEntity& transport : game.GetGroup(GameMatcher::AssignedTransportSlot()))
                if (GameEntity* dock = transport.assignedTransportSlot().Value.Entity();
                    dock && dock->hasTransportType())
                    docked.insert(dock->transportType().Value);
            carOrdered = carOrdered || sim.Find(GameMatcher::AllOf(GameMatcher::Car(), GameMatcher::Orders()));
            return int(made.size()) == stations && docked == c.DockTypes && carOrdered == c.Lane;
        },
        900.0);
    EXPECT_TRUE(done);
    for (int k = 0; k < stations; ++k)
        EXPECT_TRUE(made.count(k)) << c.Dishes[std::size_t(k)] << " at station " << k << " was never made";
    for (const std::string& type : c.DockTypes)
        EXPECT_TRUE(docked.count(type)) << "no " << type << " came to its dock";
    EXPECT_EQ(carOrdered, c.Lane) << "a car orders exactly where there is a lane";
    EXPECT_GT(game.GetGroup(GameMatcher::Customer()).Count(), 0);
    sim.ExpectNoFaults();
}

INSTANTIATE_TEST_SUITE_P(Plans, EveryPlan, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<PlanCase>& info) { return info.param.Plan; });

} // namespace
} // namespace brindle
