#pragma once

#include "engine/Engine.h"
#include "world/authoring/FloorPlan.h"
#include "world/authoring/LayoutBaker.h"
#include "world/authoring/LayoutCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace brindle::testing
{

// Plans written in the tests, baked as the layout tool bakes them.
class PlanFixture : public ::testing::Test
{
protected:
    RestaurantLayoutConfig Bake(const std::string& plan)
    {
        SceneObject& root = FloorPlan::Build(plan, "Test.plan", engine.Scene());
        return LayoutBaker::Bake(root);
    }

    // The message of the plan's first error, or "" when it reads.
    std::string ErrorOf(const std::string& plan)
    {
        try
        {
            FloorPlan::Build(plan, "Test.plan", engine.Scene());
        }
        catch (const FloorPlan::Error& error)
        {
            return error.what();
        }
        return "";
    }

    std::vector<std::string> Problems(const RestaurantLayoutConfig& layout)
    {
        std::vector<std::string> problems;
        for (const LayoutProblem& problem : LayoutCheck::Check(layout))
            problems.push_back(Text(problem));
        return problems;
    }

    static std::string Text(const LayoutProblem& problem)
    {
        if (!problem.Tile)
            return problem.Reason;
        return "(" + std::to_string(problem.Tile->x) + ", " + std::to_string(problem.Tile->y) + ") " + problem.Reason;
    }

    // A small restaurant that passes every check: a stove of two hobs, a bar of two seats, a table for two.
    static std::string Diner()
    {
        return R"(# The test diner.
floor:
  ........
  .000000.
  .000000.
  .000000.
  .000000.
  .000000.
  .000000.
  ........

things:
  ........
  .Aa.a...
  ..^.^.*.
  .&&.....
  .+$.....
  .@@.@0@.
  .....&?.
  ........

workers 0: Crew
tables: TableForTwo
entry: 3 -3, 3 1
exit: 4 1, 4 -3
)";
    }

    Engine engine{{.EchoConsole = false}};
};

} // namespace brindle::testing
