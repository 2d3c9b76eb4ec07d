/*
 * Runs the layout tool as a separate process and checks its exit code and what it writes to its
 * error output. A test passes the text of a plan to Run, often made by DinerWith, together with
 * the files that Restaurant makes when the plan is to be compared with a restaurant. Run writes
 * them into a new folder, waits for the tool, reads its errors back and removes the folder. A plan
 * with problems has to end with 1 and a message that names the file, a good one with 0 and no
 * message.
 */
#include "../../engine/showcase/Process.h"
#include "world/authoring/PlanFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace brindle
{
namespace
{

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Runs build/layout on a plan written into an asset folder of its own, with whatever restaurants and dishes the case
// adds, as the build runs it on every plan.
class LayoutToolTest : public testing::PlanFixture
{
protected:
    struct Result
    {
        // Stays at -1 when the tool gives no exit code, so that such a run cannot pass for a 0 or
        // a 1.
        int Exit = -1;
        std::string Errors;
    };

    // The keys of files are paths inside the asset folder, such as "items/Cakes.json", and the
    // values are their contents. The plan is saved as layouts/Bad.plan whether it is good or not,
    // because that is the path the restaurant's file refers to.
    Result Run(const std::string& plan, const std::map<std::string, std::string>& files = {})
    {
        const char* scratch = std::getenv("TEST_TMPDIR");
        const fs::path folder =
            fs::path(scratch ? scratch : fs::temp_directory_path().string()) /
            // Named by the test, since the tests run side by side in one scratch folder.
            ("layout-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
             std::to_string(++_runs));
        // A run that was cut short may have left its folder behind, and old files in it would be
        // given to the tool as well.
        fs::remove_all(folder);
        fs::create_directories(folder / "layouts");
        // The stream is a temporary, so the file is closed and fully written at the end of the
        // statement, before the tool starts.
        std::ofstream(folder / "layouts" / "Bad.plan") << plan;
        for (const auto& [name, text] : files)
        {
            fs::create_directories((folder / name).parent_path());
            std::ofstream(folder / name) << text;
        }
        const fs::path errors = folder / "errors.txt";
        Result result;
        {
            // The block ends the life of the process object before the error file is read.
            testing::Process tool({.Arguments = {BRINDLE_LAYOUT_TOOL, (folder / "layouts" / "Bad.plan").string()},
                                   .PipeInput = false,
                                   .PipeOutput = false,
                                   .ErrorFile = errors.string()});
            result.Exit = tool.Wait().value_or(-1);
        }
        std::ifstream in(errors);
        result.Errors.assign(std::istreambuf_iterator<char>(in), {});
        fs::remove_all(folder);
        return result;
    }

    // The test diner with pieces of its text changed, each at its first place.
    static std::string DinerWith(std::initializer_list<std::pair<std::string, std::string>> changes)
    {
        std::string plan = Diner();
        for (const auto& [from, to] : changes)
        {
            // The changes are made in turn, so a later one searches the text that the earlier ones
            // left.
            const auto at = plan.find(from);
            // Without this check a piece that no longer matches the diner would go unnoticed, and
            // the case would run on an unchanged plan.
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos)
                plan.replace(at, from.size(), to);
        }
        return plan;
    }

    // A restaurant on the plan, with its dishes, a table upgrade row for each table it names and a guest row for
    // each count of guests.
    static std::map<std::string, std::string> Restaurant(int dishes, bool plant, int tables,
                                                         std::initializer_list<int> guests = {})
    {
        std::string items, rows, guestRows;
        // The same dish is listed several times, since just the number of dishes has to vary and
        // one item file then serves them all.
        for (int i = 0; i < dishes; ++i)
            items += std::string(i ? ", " : "") + "\"items/Cakes\"";
        for (int i = 0; i < tables; ++i)
            rows += std::string(i ? ", " : "") + R"({"Title": "Table", "Price": 10, "CustomerCount": 2})";
        // The rows add to the first guest: a single row of 2 lets up to 3 guests walk in.
        for (const int count : guests)
            guestRows += std::string(guestRows.empty() ? "" : ", ") + R"({"Title": "Guests", "Price": 10, "Count": )" +
                         std::to_string(count) + "}";
        // The three files refer to each other by path without the extension, apart from the plan.
        // With plant set, the dish gets a tree for its machine while IsHarvestable stays false,
        // and that is the mismatch one case needs.
        return {
            {"restaurants/Test.json", R"({"RestaurantName": "Test", "Items": [)" + items +
                                          R"(], "MaxStationLevel": 5, "Layout": "layouts/Bad.plan",
                                          "RestaurantUpgradeConfig": "upgrades/Test"})"},
            {"items/Cakes.json", std::string(R"({"Name": "Cakes", "IsHarvestable": false, "MachineTemplate": ")") +
                                     (plant ? "FruitTree" : "Griddle") + "\"}"},
            {"upgrades/Test.json",
             R"({"TableCountUpgradeData": [)" + rows + R"(], "CustomerCountUpgrades": [)" + guestRows + "]}"},
        };
    }

    // One row of three sub-areas where a single rail leads from a to b, so b has no way back and c
    // is not reached.
    static std::string Rails()
    {
        return R"(
floor:
  aa.bb.cc
things:
  ........
subarea a: area 0, gift 0 0
subarea b: area 0, gift 3 0
subarea c: area 0, gift 6 0
rail a -> b: 1 0, 3 0
)";
    }

private:
    // Numbers the folders within one test, as a test may call Run many times.
    int _runs = 0;
};

TEST_F(LayoutToolTest, ABadPlanFailsWithItsFileTileAndReason)
{
    struct Case
    {
        std::string Plan;
        // Empty when the plan is to fail on its own, with no restaurant that uses it.
        std::map<std::string, std::string> Files;
        std::string Expected;
    };
    const std::string lane = "lane: -1 -1, 20 -1\nlane order: 3 -1\nlane deliver: 5 -1\n"
                             "lane order worker: 3 1 down\nlane deliver worker: 5 1 down\n";
    const std::vector<Case> cases{
        // Areas are numbered by the floor's digits, so an index out of place is a gap in them.
        {DinerWith({{"  .000000.\n  .000000.\n  ........\n\nthings", "  .000000.\n  .000020.\n  ........\n\nthings"}}),
         {},
         "Bad.plan:19: tile (5, 1): there is no floor of area 1, but areas up to 2 have some"},
        {DinerWith({{".Aa.a...\n  ..^.^.*.", ".A......\n  ......*."}}), {}, "tile (1, 6): station 0 has 0 slots"},
        // A row of floor less the bar splits the kitchen from the tables.
        {DinerWith({{"  .000000.\n  .000000.\n  .000000.\n  ........\n\nthings",
                     "  .00.....\n  .000000.\n  .000000.\n  ........\n\nthings"}}),
         {},
         "the floor of area 0 falls apart once every station slot is open"},
        {DinerWith({{"  .000000.\n  .000000.\n  .000000.\n  .000000.\n  .000000.\n  ........\n\nthings",
                     "  .010000.\n  .000000.\n  .000000.\n  .000000.\n  .000000.\n  ........\n\nthings"}}),
         {},
         "tile (2, 5): the worker of station 0 stands off the floor of area 0"},
        {DinerWith(
             {{".+$.....", ".+$...=."}, {"  .000000.\n  ........\n\nthings", "  .00000..\n  ........\n\nthings"}}),
         {},
         "tile (6, 2): customers cannot step onto this seat from any floor"},
        {Diner() + "dock 9 9: facing up, type Raft, embark -1 -1 up\ntransports Raft: transports/Raft\n",
         {},
         "tile (8, 8): passengers step off onto no floor"},
        {"floor:\n  aa.bb\nthings:\n  =....\nsubarea a: area 0, gift 1 0\nsubarea b: area 0, gift 3 0\n"
         "rail a <-> b: 0 0, 4 0\n",
         {},
         "tile (0, 0): the rail starts off the floor of sub-area 0"},
        {DinerWith({{"entry: 3 -3, 3 1", "entry: 3 -3, 3 9"}}),
         {},
         "tile (3, 9): the entry path's last point lies on no floor"},
        {DinerWith({{"exit: 4 1, 4 -3", "exit: 9 9, 4 -3"}}),
         {},
         "tile (9, 9): the exit path's first point lies on no floor"},
        {DinerWith({{"workers 0: Crew\n", ""}, {"..^.^.*.", "..^.^..."}}), {}, "area 0 cooks but has no workers"},
        {DinerWith({{"..^.^.*.", "..^.^..."}}), {}, "the workers of area 0 have no tiles to appear on"},
        {DinerWith({{".&&.....\n  .+$.....\n  .@@.@0@.\n  .....&?.", "........\n  .+$.....\n  .....0..\n  ......?."}}),
         {},
         "area 0 cooks but has no seats and no counter for its dishes"},
        {DinerWith({{".+$.....", ".++....."}}), {}, "there is no tip slot"},
        {DinerWith({{".....&?.", ".....&.."}}), {}, "there is no spot for the visitor who comes for an ad"},
        {DinerWith({{"entry: 3 -3, 3 1\nexit: 4 1, 4 -3\n", ""}}), {}, "customers have no way to arrive"},
        {Rails(), {}, "tile (3, 0): rails run one way: no rail leads back from sub-area 1 to 0"},
        {Rails(), {}, "tile (6, 0): no rail reaches sub-area 2 from sub-area 0"},
        {Diner() + lane, {}, "tile (3, -1): cars reach the order window after 4.000000 tiles; they need at least 6"},
        {Diner() + lane + "lane: 0 0, 9 0\n", {}, "Bad.plan:31: a second lane: key"},
        {Diner(), Restaurant(2, false, 1),
         "Bad.plan for restaurants/Test.json: tile (1, 6): the layout has 1 stations "
         "for 2 dishes"},
        {Diner(), Restaurant(1, true, 1), "tile (1, 6): station 0 grows a plant, but its dish is cooked"},
        {Diner(), Restaurant(1, false, 2),
         "Bad.plan for restaurants/Test.json: the layout has 1 tables for 2 table "
         "upgrades"},
        // The bar seats two: the first guest and one more.
        {Diner(), Restaurant(1, false, 1, {2}),
         "Bad.plan for restaurants/Test.json: with 0 of 1 tables open the layout seats 2 guests, but up to 3 can "
         "walk in"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Expected);
        const Result result = Run(c.Plan, c.Files);
        // The exit code is compared with 1 exactly, so a tool that could not run or broke down in
        // another way does not count as having found the problem.
        EXPECT_EQ(result.Exit, 1);
        EXPECT_THAT(result.Errors, HasSubstr(c.Expected));
        EXPECT_THAT(result.Errors, HasSubstr("Bad.plan"));
    }
}

TEST_F(LayoutToolTest, AGoodPlanPassesAgainstTheRestaurantThatUsesIt)
{
    // The numbers just fit. The first guest and one more fill the bar's two seats, and the table's
    // upgrade brings two guests for its two seats.
    const Result result = Run(Diner(), Restaurant(1, false, 1, {1}));
    EXPECT_EQ(result.Exit, 0);
    EXPECT_EQ(result.Errors, "");
}

} // namespace
} // namespace brindle
