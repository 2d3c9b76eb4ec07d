/*
 * Runs the date and timer features without the rest of the game, on a clock that the tests move by
 * hand. In a step the clock advances first, then end dates become countdowns, then countdowns are
 * lowered, and many expected numbers follow from that order. Time can also pass on the clock
 * without a step, which is how an absence during a pause is played out. The fixture sets the
 * program-wide date provider and resets it on destruction, so one fixture lives at a time.
 */
#include "engine/Engine.h"
#include "framework/timers/DateTimerFeature.h"
#include "framework/timers/IngorePauseExtensions.h"
#include "framework/timers/TimerFeature.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"
#include "model/time/DateTimeProvider.h"
#include "support/FreshContexts.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// The countdown features on their own, with a clock that moves with the frames.
class Timers
{
public:
    // Starts 20000 days after the epoch. The initializers build on one another: the engine needs
    // the clock, and the binding needs contexts and engine, so the order of the members below
    // matters.
    Timers()
        : _clock(std::make_shared<ManualClock>(UtcTime(std::chrono::hours(24 * 20000)))),
          _engine(EngineOptions{.Clock = _clock, .EchoConsole = false}),
          _binding(*_contexts, _engine),
          _dates(*_contexts),
          _timers(*_contexts)
    {
        DateTimeProvider::Use(_engine.Clock(), _engine.TimeZone());
    }
    ~Timers() { DateTimeProvider::Reset(); }

    Contexts& operator*() { return *_contexts; }
    Contexts* operator->() { return &*_contexts; }

    // One frame's turn of both features.
    void Step(double dt = 0.1)
    {
        _clock->Advance(dt);
        _engine.Time().BeginFrame(dt);
        static_cast<ecs::IExecuteSystem&>(_dates).Execute();
        static_cast<ecs::IExecuteSystem&>(_timers).Execute();
    }
    // Moves the wall clock without a frame, as a pause does.
    void Away(double seconds) { _clock->Advance(seconds); }
    DateTime Now() const { return DateTimeProvider::UtcNow(); }

    void Pause(AppPauseType kind)
    {
        _contexts->app.isAppPaused(true);
        _contexts->app.ReplaceAppPauseType(kind);
    }
    // Leaves the kind of pause in place, so it can still be read after the resume.
    void Resume() { _contexts->app.isAppPaused(false); }

private:
    testing::FreshContexts _contexts;
    std::shared_ptr<ManualClock> _clock;
    Engine _engine;
    EngineBinding _binding;
    DateTimerFeature _dates;
    TimerFeature _timers;
};

struct EndCase
{
    double Start;
    double Dt;
    // -1 stands for a countdown that never ends.
    int FramesToEnd;
};

// Starting at 0.25 with steps of 0.1 the countdown passes 0.15 and 0.05 and falls below zero in
// frame 3. One that starts at or below zero ends in its first frame even if no time passes.
TEST(Timer, EndsInTheFirstFrameThatBringsItToZeroAndNeverWaitsAtZero)
{
    const EndCase cases[] = {
        {0.1, 0.1, 1}, {0.25, 0.1, 3}, {0.3, 0.1, 3}, {0.0, 0.0, 1}, {-1.0, 0.0, 1}, {0.5, 0.0, -1},
    };
    for (const EndCase& test : cases)
    {
        Timers timers;
        GameEntity& e = timers->game.CreateEntity();
        e.AddTimer(test.Start);
        int frames = 0;
        // The limit of 50 frames is what ends the case where time stands still.
        while (e.hasTimer() && frames < 50)
        {
            timers.Step(test.Dt);
            ++frames;
        }
        EXPECT_EQ(e.hasTimer() ? -1 : frames, test.FramesToEnd) << test.Start << " by " << test.Dt;
    }
}

// With a length of 0.2 and steps of 0.1, the first frame stores the length as Cooldown, the second
// removes the timer, and the third sets 0.2 again and lowers it to 0.1.
TEST(Timer, AnEndlessCountdownKeepsItsFirstLengthAndStartsAgainTheFrameAfterItEnds)
{
    Timers timers;
    AppEntity& e = timers->app.CreateEntity();
    e.isEndless(true);
    e.AddTimer(0.2);
    timers.Step();
    EXPECT_DOUBLE_EQ(e.cooldown().Value, 0.2);
    timers.Step();
    EXPECT_FALSE(e.hasTimer()) << "the end, seen by every later system";
    EXPECT_TRUE(e.hasCooldown());
    timers.Step();
    ASSERT_TRUE(e.hasTimer());
    EXPECT_NEAR(e.timer().Value, 0.1, 1e-6) << "the restart loses that frame's time at once";

    GameEntity& preset = timers->game.CreateEntity();
    preset.AddCooldown(5.0);
    preset.isEndless(true);
    preset.AddTimer(0.1);
    // The first step ends the short run of 0.1; the second restarts from 5.0 and takes off 0.1.
    timers.Step();
    timers.Step();
    EXPECT_NEAR(preset.timer().Value, 4.9, 1e-6) << "a Cooldown set beforehand is the length of every restart";
}

TEST(Timer, ALoopCountRunsTheCountdownThatManyTimes)
{
    Timers timers;
    GameEntity& e = timers->game.CreateEntity();
    e.AddLoopCount(3);
    e.AddTimer(0.25);
    int ends = 0;
    for (int frame = 0; frame < 30; ++frame)
    {
        const bool had = e.hasTimer();
        timers.Step();
        // An end is a step that begins with a timer and finishes without one. The 30 frames cover
        // 3 s, far more than three runs of 0.25 s, so a fourth run would be counted too.
        ends += had && !e.hasTimer();
    }
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(e.hasLoopCount());
}

TEST(Timer, AnEndDateBecomesACountdownInTheNextFrameUnlessItHasPassed)
{
    Timers timers;
    GameEntity& future = timers->game.CreateEntity();
    future.AddEndDate(Dates::AddSeconds(timers.Now(), 10));
    GameEntity& past = timers->game.CreateEntity();
    past.AddEndDate(timers.Now());
    timers.Step();
    ASSERT_TRUE(future.hasTimer());
    // 10 s less 0.1 on the clock and 0.1 on the countdown.
    EXPECT_NEAR(future.timer().Value, 9.8, 1e-6) << "set from the clock, then lowered once";
    EXPECT_FALSE(past.hasTimer());
    EXPECT_TRUE(past.hasEndDate()) << "stays until its owner takes it";

    // A new date replaces the running countdown: 3 - 0.1 - 0.1 = 2.8.
    future.ReplaceEndDate(Dates::AddSeconds(timers.Now(), 3));
    timers.Step();
    EXPECT_NEAR(future.timer().Value, 2.8, 1e-6);
    for (int frame = 0; frame < 30 && future.hasTimer(); ++frame)
        timers.Step();
    EXPECT_FALSE(future.hasTimer());
    EXPECT_TRUE(future.hasEndDate()) << "the end frame still sees it";
    timers.Step();
    EXPECT_FALSE(future.hasEndDate());
}

struct ResumeCase
{
    AppPauseType Kind;
    double Away;
    // Seconds left after the first frame after the resume; negative when the countdown has ended.
    double Left;
};

// After 30 s away in a User pause, 100 - 30 leaves 70, and the next step takes 0.1 twice: 69.8.
// For the ignored kinds the end date moves on instead, so 100 s are still left, even after 200 s
// away.
TEST(Timer, OnResumeWallClockCountdownsCatchUpUnlessTheyIgnoreThatKindOfPause)
{
    const ResumeCase cases[] = {
        {AppPauseType::User, 30.0, 69.8},  {AppPauseType::Ad, 30.0, 100.0},  {AppPauseType::Shop, 30.0, 100.0},
        {AppPauseType::User, 200.0, -1.0}, {AppPauseType::Ad, 200.0, 100.0},
    };
    for (const ResumeCase& test : cases)
    {
        Timers timers;
        GameEntity& boost = timers->game.CreateEntity();
        boost.AddEndDate(Dates::AddSeconds(timers.Now(), 100));
        IngorePauseExtensions::AddIgnorePause(boost, {AppPauseType::Ad, AppPauseType::Shop});
        // A step of no length makes the countdown from the end date without using any of it up.
        timers.Step(0.0);
        timers.Pause(test.Kind);
        timers.Away(test.Away);
        timers.Resume();
        timers.Step();
        if (test.Left < 0)
        {
            EXPECT_FALSE(boost.hasTimer());
            EXPECT_FALSE(boost.hasEndDate()) << "ended in the first frame after the resume";
            continue;
        }
        // A moved end date gives the countdown again one frame later.
        timers.Step(0.0);
        ASSERT_TRUE(boost.hasTimer()) << int(test.Kind);
        EXPECT_NEAR(boost.timer().Value, test.Left, 1e-6) << int(test.Kind) << " away " << test.Away;
    }
}

// The correction needs a step in which the app is not paused. The second pause comes before one,
// so the countdown stays at 60; after the last resume the 20 s away are taken off.
TEST(Timer, APauseThatComesBackBeforeTheCorrectionRunsSkipsItUntilTheNextResume)
{
    Timers timers;
    GameEntity& e = timers->game.CreateEntity();
    e.AddEndDate(Dates::AddSeconds(timers.Now(), 60));
    timers.Step(0.0);
    timers.Pause(AppPauseType::User);
    timers.Away(20);
    timers.Resume();
    timers.Pause(AppPauseType::User);
    timers.Step(0.0);
    EXPECT_NEAR(e.timer().Value, 60.0, 1e-9);
    timers.Resume();
    timers.Step(0.0);
    EXPECT_NEAR(e.timer().Value, 40.0, 1e-9);
}

} // namespace
} // namespace brindle
