#include "ecs/Systems.h"

#include <gtest/gtest.h>

namespace brindle::ecs
{
namespace
{

struct Step final : IExecuteSystem, ICleanupSystem
{
    Step(std::string& log, char mark, bool fail = false) : Log(log), Mark(mark), Fail(fail) {}
    void Execute() override
    {
        if (Fail)
            throw std::runtime_error("the oven is cold");
        Log += Mark;
    }
    void Cleanup() override { Log += char(Mark - 'a' + 'A'); }
    std::string& Log;
    char Mark;
    bool Fail;
};

TEST(Feature, RunsPassesInOrderAndABarrierFilledDuringThePassRunsInIt)
{
    std::string log;
    Feature barrier("Barrier");
    Feature root;
    root.Add<Step>(log, 'a');
    root.Add(barrier);
    root.Add<Step>(log, 'c');

    struct Filler final : IExecuteSystem
    {
        Feature& Into;
        std::string& Log;
        Filler(Feature& into, std::string& log) : Into(into), Log(log) {}
        void Execute() override
        {
            if (Into.Count() == 0)
                Into.Add<Step>(Log, 'b');
        }
    };
    Feature first;
    first.Add<Filler>(barrier, log);
    Feature app;
    app.Add(first);
    app.Add(root);

    app.Execute();
    app.Cleanup();
    EXPECT_EQ(log, "abcABC");
}

TEST(Feature, AFailureNamesTheSystemItLeftAndEndsThePass)
{
    std::string log;
    Feature inner("Kitchen");
    inner.Add<Step>(log, 'a', true);
    Feature outer;
    outer.Add(inner);
    outer.Add<Step>(log, 'b');
    try
    {
        outer.Execute();
        FAIL() << "the failure was swallowed";
    }
    catch (const SystemFailure& failure)
    {
        EXPECT_EQ(failure.Source(), "Step");
        EXPECT_STREQ(failure.what(), "Step: the oven is cold");
    }
    EXPECT_EQ(log, "");
}

} // namespace
} // namespace brindle::ecs
