#include "world/layout/LayoutFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using ::testing::HasSubstr;

RestaurantLayoutConfig Sample()
{
    RestaurantLayoutConfig layout;
    AreaData kitchen{.Idx = 0};
    kitchen.LockData.push_back({{2.5f, -1.0f}});
    kitchen.WorkerData.push_back({LazyRef<WorkerConfig>("Cooks", {}), {{1, 1}, {2, 1}}});
    kitchen.WalkableTiles = {{0, 0}, {1, 0}, {1, 1}, {2, 1}};
    kitchen.Stations.push_back({.Idx = 1, .Position = {0, 3}, .StationSlots = {{{1, 3}, {0, -1}}}});
    kitchen.Stations.push_back({.Idx = 0, .Position = {4, 3}, .SlotStyle = ""});
    kitchen.Counters.push_back({{3, 0}, "Wood"});
    kitchen.Slots.push_back({{5, 5}, {0, -1}, {0, 1}, true});
    kitchen.TipSlots.push_back({{0.25f, 7.5f}});
    kitchen.CarPathData = {.AreaId = 0,
                           .CarPath = {{-9, 0}, {9, 0}},
                           .WorkerOrderPos = {1, 1},
                           .WorkerOrderDir = {0, -1},
                           .CustomerOrderPos = {1.5f, 0}};
    kitchen.SubAreas.push_back({7, {{0, 0}, {1, 0}}, {1, 0}});
    kitchen.SubAreaConnectors.push_back({0, 1, {1, 0}, {4, 4}, {{1, 0, 0}, {1, 4, -0.5f}, {4, 4, 0}}});
    layout.AreaData.push_back(kitchen);
    layout.AreaData.push_back({.Idx = 1, .WalkableTiles = {{9, 9}}});
    layout.PedestrianPathData = {{{-5, 0}, {0, 0}}, {{0, 0}, {5, 0}}};
    layout.RestaurantBounds = {{-2, -3}, {12, 20}, 0.25f};
    layout.RewardedGiftSpawnPoint.Points = {{3, 3}};
    layout.DecorationData.CityAnchor = {6, 30};
    layout.AvailableTransports["Raft"] = {LazyRef<TransportConfig>("RaftSmall", {}),
                                          LazyRef<TransportConfig>("RaftBig", {})};
    layout.TransportSlots.push_back({{8, -2}, {0, 1}, {{{8, -1}, {0, 1}}}, "Raft", "Jetty"});
    layout.Tables.push_back({"TableRound", {4.5f, 6.0f}});
    return layout;
}

TEST(LayoutFile, ReadsBackWhatItWrote)
{
    const std::string text = LayoutFile::Write(Sample());
    std::vector<std::string> asked;
    const LayoutFile::Loaders loaders{.Workers = [&](const std::string& name) {
        asked.push_back(name);
        return std::shared_ptr<const WorkerConfig>();
    }};
    const RestaurantLayoutConfig read = LayoutFile::Read(text, "layouts/Sample.json", loaders);
    EXPECT_EQ(LayoutFile::Write(read), text);

    const AreaData& kitchen = read.AreaData.at(0);
    EXPECT_EQ(kitchen.Stations[0].StationSlots[0], (StationSlotData{{1, 3}, {0, -1}}));
    EXPECT_FALSE(kitchen.Stations[0].SlotStyle.has_value());
    EXPECT_EQ(kitchen.Stations[1].SlotStyle, "");
    EXPECT_EQ(read.AvailableTransports.at("Raft")[1].Name(), "RaftBig");
    EXPECT_FLOAT_EQ(kitchen.SubAreaConnectors[0].PathPoints[1].z, -0.5f);
    // Configurations load when they are first followed, through the loader handed in.
    EXPECT_TRUE(asked.empty());
    EXPECT_THROW(kitchen.WorkerData[0].Config.Get(), std::runtime_error);
    EXPECT_THAT(asked, ::testing::ElementsAre("Cooks"));
}

TEST(LayoutFile, NamesTheFileAndTheKeyOfWhatItCannotRead)
{
    struct Case
    {
        const char* Text;
        const char* Message;
    };
    for (const Case& c : {
             Case{R"({"AreaData": [{"Idx": 0, "Stairs": 3}]})", "Diner.json: AreaData[0].Stairs: unknown key"},
             Case{R"({"AreaData": [{"Idx": 0.5}]})", "Diner.json: AreaData[0].Idx: expected a whole number"},
             Case{R"({"RestaurantBounds": {"Min": [1]}})", "Diner.json: RestaurantBounds.Min: expected [x, y]"},
             Case{R"({"AvailableTransports": {"Raft": [3]}})",
                  "Diner.json: AvailableTransports.Raft[0]: expected a text"},
             Case{R"([1, 2])", "Diner.json: the file: expected an object"},
             Case{R"({"Tables": )", "Diner.json: not JSON"},
         })
    {
        try
        {
            LayoutFile::Read(c.Text, "Diner.json");
            ADD_FAILURE() << c.Text;
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_THAT(error.what(), HasSubstr(c.Message));
        }
    }
}

} // namespace
} // namespace brindle
