/*
 * Checks how nested features pass Execute, Cleanup and TearDown on to the systems they hold. The
 * small systems here append their letter to one string passed by reference, so its final content
 * shows both which steps ran and in which order. The tests cover a feature that is filled while a
 * pass is under way, an exception that ends an Execute pass, and a teardown that carries on past
 * exceptions.
 */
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
    // Turns the mark into its capital, 'b' into 'B', which works only for marks from 'a' to 'z'.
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
            // Execute may run on every pass; the check keeps the barrier at one Step instead of
            // one more per pass.
            if (Into.Count() == 0)
                Into.Add<Step>(Log, 'b');
        }
    };
    Feature first;
    first.Add<Filler>(barrier, log);
    Feature app;
    // The filler has to come before root: by the time root reaches the barrier it holds its Step,
    // giving a, b, c.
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
        // The name is that of the system that threw, not of the "Kitchen" feature around it.
        EXPECT_EQ(failure.Source(), "Step");
        EXPECT_STREQ(failure.what(), "Step: the oven is cold");
    }
    EXPECT_EQ(log, "");
}

TEST(Feature, TeardownRunsEveryStepPastAFailureAndThenReportsTheFirst)
{
    struct Closer final : ITearDownSystem
    {
        Closer(std::string& log, char mark, bool fail) : Log(log), Mark(mark), Fail(fail) {}
        void TearDown() override
        {
            if (Fail)
                throw std::runtime_error(std::string("cannot close ") + Mark);
            Log += Mark;
        }
        std::string& Log;
        char Mark;
        bool Fail;
    };
    std::string log;
    Feature inner;
    inner.Add<Closer>(log, 'a', true);
    inner.Add<Closer>(log, 'b', false);
    Feature outer;
    outer.Add(inner);
    outer.Add<Closer>(log, 'c', true);
    outer.Add<Closer>(log, 'd', false);
    // Closers a and c throw while b and d log, so "bd" needs the pass to go on inside the inner
    // feature and in the outer one.
    try
    {
        outer.TearDown();
        FAIL() << "the failures were swallowed";
    }
    catch (const SystemFailure& failure)
    {
        EXPECT_STREQ(failure.what(), "Closer: cannot close a");
    }
    EXPECT_EQ(log, "bd");
}

} // namespace
} // namespace brindle::ecs
