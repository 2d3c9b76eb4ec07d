/*
 * Drives single tweens through engine frames and checks the values they write, the callbacks they
 * make and when they die. The fixture's tweens act either on the box, and die with it, or on a
 * plain float through a getter and a setter, where nothing owns them unless SetOwner is called. A
 * tween reads its start on the first frame that runs it, so most expectations count one frame
 * fewer than was run. Tests that need another seed or a clean count build their own engine.
 */
#include "engine/Engine.h"
#include "engine/tween/Fade.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using ::testing::ElementsAre;

struct Tweening : ::testing::Test
{
    Engine engine{{.EchoConsole = false}};
    Tweens& tweens = engine.Tweens();
    SceneObject& box = engine.Scene().Create("Box");
    float value = 0.0f;

    // Tweens the fixture's value through a getter and a setter. The start is not passed in: it
    // comes from the getter when the tween first runs, so a test may still change value after this
    // call.
    Tween ValueTo(float end, float duration)
    {
        return tweens.To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // Frames of a quarter second: the first frame after building a tween only starts it.
    void Run(int frames, double seconds = 0.25)
    {
        for (int i = 0; i < frames; ++i)
            engine.Frame(seconds);
    }
};

TEST_F(Tweening, ReadsItsStartValueWhenItFirstRunsAndEasesQuadraticOutByDefault)
{
    auto tween = ValueTo(10.0f, 1.0f);
    value = 2.0f; // changed after building, before the first run
    Run(1);
    EXPECT_FLOAT_EQ(value, 2.0f);
    Run(2);
    // Half way in time, OutQuad is three quarters of the way.
    EXPECT_FLOAT_EQ(value, 2.0f + 8.0f * 0.75f);
    Run(2);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(Tweening, ADelayedStartReadsTheValueWhenTheDelayIsOver)
{
    // The handle is dropped at once; the tween goes on running without it.
    ValueTo(10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Run(2);
    value = 4.0f;
    // The third frame brings the time to 0.5 s, where the delay ends and 4 is read as the start.
    // Two more frames are half of the tween: 4 + 6 * 0.5 = 7.
    Run(1);
    EXPECT_FLOAT_EQ(value, 4.0f);
    Run(2);
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(Tweening, ADelayedCallOfNoTimeIsNeverSynchronous)
{
    int calls = 0;
    tweens.DelayedCall(0.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Run(1);
    EXPECT_EQ(calls, 1);
    Run(3);
    EXPECT_EQ(calls, 1);

    // Made by a tween's own callback, it waits for the next frame's step.
    tweens.DelayedCall(0.0f, [&] { tweens.DelayedCall(0.0f, [&] { calls += 10; }); });
    // The outer call fires in this frame and only makes the inner one, so calls is still 1 until
    // the next frame adds 10.
    Run(1);
    EXPECT_EQ(calls, 1);
    Run(1);
    EXPECT_EQ(calls, 11);
}

TEST_F(Tweening, ADelayedCallWaitsItsTime)
{
    int calls = 0;
    tweens.DelayedCall(0.6f, [&] { ++calls; });
    // Three frames are 0.5 s, short of 0.6; the fourth reaches 0.75 and fires the call.
    Run(3);
    EXPECT_EQ(calls, 0);
    Run(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, DiesWithTheObjectItAnimatesButNotWhenTheObjectIsHidden)
{
    auto tween = tweens.MoveLocal(box, {4, 0, 0}, 1.0f).SetEase(Ease::Linear);
    bool completed = false, killed = false;
    tween.OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    Run(2);
    box.SetActive(false);
    // Hidden for this frame, the box still moves: 0.5 s of 1 s is x = 2.
    Run(1);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, 2.0f);
    EXPECT_TRUE(tween.IsActive());

    // Dying with its object is neither completion nor a kill, so neither callback is made.
    box.Destroy();
    Run(1);
    EXPECT_FALSE(tween.IsActive());
    Run(3);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(killed);
    // Every call on the dead tween does nothing.
    tween.Restart();
    tween.Complete();
    tween.Kill(true);
    tween.SetLoops(3).Pause();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(Tweening, DiesWithTheBehaviourThatOwnsIt)
{
    struct View : Behaviour
    {};
    auto& view = box.Add<View>();
    // A tween of a plain value has no object to die with, so SetOwner ties it to the view. The
    // view goes before the first frame, which is why value is still 0.
    auto tween = ValueTo(1.0f, 1.0f).SetOwner(view);
    view.Destroy();
    Run(1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(Tweening, AnEmptyHandleIsSafe)
{
    Tween none;
    // Would fail the test if the Complete or Kill(true) below ever reached a callback.
    none.SetEase(Ease::InBack).SetLoops(-1).OnComplete([] { FAIL(); });
    none.Kill(true);
    none.Complete();
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.Duration(), 0.0f);
}

TEST_F(Tweening, LoopsRestartYoyoOrGrow)
{
    struct Case
    {
        LoopType Type;
        std::vector<float> Expected;
    };
    for (const Case& c :
         {Case{LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f}}, Case{LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}},
          Case{LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f}}})
    {
        // A new engine for each case, so that the active count at the end speaks of this one
        // tween.
        Engine run{{.EchoConsole = false}};
        float v = 0.0f;
        int steps = 0;
        run.Tweens()
            .To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(2, c.Type)
            .OnStepComplete([&] { ++steps; });
        // A frame of no length starts the tween without using up time. The four samples then fall
        // at exactly 0.25, 0.5, 0.75 and 1.0 s, two in each loop.
        run.Frame(0);
        std::vector<float> seen;
        for (int i = 0; i < 4; ++i)
        {
            run.Frame(0.25);
            seen.push_back(v);
        }
        // The sample at 0.5 s falls on the loop's edge and shows the new loop: Restart is back at
        // 0, while Yoyo and Incremental go on from 1.
        EXPECT_THAT(seen, ::testing::Pointwise(::testing::FloatEq(), c.Expected)) << int(c.Type);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(run.Tweens().ActiveCount(), 0);
    }
}

TEST_F(Tweening, EndlessLoopsRunUntilKilled)
{
    auto tween = ValueTo(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // 40 frames of time are 10 s, which is 20 loops of 0.5 s.
    Run(41);
    EXPECT_TRUE(tween.IsPlaying());
    // Minus one stands for a duration without end.
    EXPECT_EQ(tween.Duration(), -1.0f);
    EXPECT_EQ(tween.CompletedLoops(), 20);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweening, PausesPlaysAndRestartsFromTheStartItRead)
{
    value = 1.0f;
    auto tween = ValueTo(3.0f, 1.0f).SetEase(Ease::Linear);
    Run(3);
    tween.Pause();
    Run(4);
    EXPECT_FLOAT_EQ(value, 2.0f);
    tween.Play();
    Run(1);
    EXPECT_FLOAT_EQ(value, 2.5f);

    value = 100.0f;
    tween.Restart();
    // Restart writes the stored start at once, without waiting for a frame, and does not read the
    // 100 set above. The two frames that follow both count as time: 1 + 2 * 0.5 = 2.
    EXPECT_FLOAT_EQ(value, 1.0f);
    Run(2);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(Tweening, KillCompleteAndTheirCallbacks)
{
    std::vector<std::string> log;
    // Logs both endings of a tween under a name. The handle is taken by value, yet the callbacks
    // reach the same tween. The name is copied into each callback because the parameter is gone by
    // the time they run.
    auto track = [&](Tween t, std::string name) {
        t.OnComplete([&log, name] { log.push_back(name + " complete"); });
        t.OnKill([&log, name] { log.push_back(name + " kill"); });
        return t;
    };
    auto stopped = track(ValueTo(10.0f, 1.0f).SetEase(Ease::Linear), "stopped");
    Run(3);
    // A plain kill leaves the value where it was, at 10 * 0.5 = 5, and skips the complete
    // callback.
    stopped.Kill();
    EXPECT_FLOAT_EQ(value, 5.0f);

    auto finished = track(ValueTo(20.0f, 1.0f), "finished");
    // Killed before its first frame, it still jumps to its end, completing first and then dying.
    finished.Kill(true);
    EXPECT_FLOAT_EQ(value, 20.0f);

    auto completed = track(ValueTo(30.0f, 1.0f).SetLoops(-1), "completed");
    Run(1);
    // Completing an endless tween ends it at its target instead of waiting for a last loop, and it
    // is then killed like any finished one.
    completed.Complete();
    EXPECT_FLOAT_EQ(value, 30.0f);
    EXPECT_FALSE(completed.IsActive());

    // Without auto kill the finished tween stays active, which is what lets Restart bring it back.
    // No kill is logged for it.
    auto kept = track(ValueTo(0.0f, 0.5f).SetAutoKill(false), "kept");
    Run(4);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_TRUE(kept.IsComplete());
    kept.Restart();
    EXPECT_FALSE(kept.IsComplete());

    EXPECT_THAT(log, ElementsAre("stopped kill", "finished complete", "finished kill", "completed complete",
                                 "completed kill", "kept complete"));
}

TEST_F(Tweening, UnscaledTweensRunWhileTimeStandsStill)
{
    engine.Time().SetTimeScale(0.0f);
    float scaled = 0.0f;
    tweens.To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
    ValueTo(1.0f, 0.5f).SetUnscaledTime();
    int called = 0;
    // The last argument puts the call on unscaled time; without it the call would wait for as long
    // as time stands still.
    tweens.DelayedCall(
        0.25f, [&] { ++called; }, true);
    Run(3);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_EQ(called, 1);
}

TEST_F(Tweening, HelpersMoveScaleAndTurnObjects)
{
    auto& cart = engine.Scene().Create("Cart");
    cart.SetLocalPosition({10, 0, 0});
    cart.SetLocalScale(Vector3{2.0f});
    auto& child = cart.CreateChild("Child");
    // Move works in world space. Below a cart at x = 10 with scale 2, the child has to reach (-5,
    // 2.5, 0) locally to stand at (0, 5, 0).
    tweens.Move(child, {0, 5, 0}, 0.5f);
    box.SetLocalPosition({10, 0, 0});
    tweens.Scale(box, 2.0f, 0.5f);
    // Only z is written, so the x of 10 set above must survive.
    tweens.MoveLocalAxis(box, 2, -1.0f, 0.5f);
    Run(3);
    EXPECT_NEAR(child.Position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(child.Position().x, 0.0f, 1e-4f);
    EXPECT_EQ(box.LocalScale(), Vector3{2.0f});
    EXPECT_EQ(box.LocalPosition(), (Vector3{10, 0, -1}));

    // Short way round from 350 to 10 degrees; relative turns go the whole way.
    box.SetLocalEulerAngles({0, 0, 350});
    float lowest = 360.0f;
    tweens.RotateLocal(box, Vector3{0, 0, 10}, 0.5f).OnUpdate([&] {
        // Small angles are lifted by a full turn, so the short way reads as 350 to 370 and does
        // not fall below its start. The long way would pass through 180 and pull lowest down with
        // it.
        const float z = box.LocalEulerAngles().z;
        lowest = std::min(lowest, z < 180.0f ? z + 360.0f : z);
    });
    Run(3);
    EXPECT_GE(lowest, 349.9f);
    EXPECT_NEAR(box.LocalEulerAngles().z, 10.0f, 1e-3f);

    int turns = 0;
    float last = box.LocalEulerAngles().z;
    tweens.RotateLocal(box, Vector3{0, 0, 720}, 1.0f).SetRelative().SetEase(Ease::Linear).OnUpdate([&] {
        const float z = box.LocalEulerAngles().z;
        // The angle drops only where it wraps from 360 to 0. From 10 to 730 degrees that happens
        // twice, at 360 and at 720.
        turns += z < last ? 1 : 0;
        last = z;
    });
    // 20 steps of 36 degrees are fine enough for no wrap to be missed.
    Run(21, 0.05);
    EXPECT_EQ(turns, 2);
}

// The least a fade needs: an opacity to read and write, and a behaviour whose end also ends the
// tween.
struct Panel : Behaviour, IFadable
{
    float Alpha() const override { return Opacity; }
    void SetAlpha(float alpha) override { Opacity = alpha; }
    float Opacity = 1.0f;
};

TEST_F(Tweening, FadesAnythingWithAnOpacityAndDiesWithIt)
{
    auto& panel = box.Add<Panel>();
    tweens.Fade(panel, 0.0f, 0.5f).SetEase(Ease::Linear);
    Run(2);
    EXPECT_FLOAT_EQ(panel.Opacity, 0.5f);
    // Never given an owner and not yet run, this fade still dies with its panel.
    auto second = tweens.Fade(panel, 1.0f, 0.5f);
    panel.Destroy();
    Run(1);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(Tweening, PunchesAndShakesEndWhereTheyStarted)
{
    box.SetLocalPosition({1, 2, 3});
    float furthest = 0.0f;
    tweens.PunchScale(box, Vector3{0.3f}, 0.5f).OnUpdate([&] { furthest = std::max(furthest, box.LocalScale().x); });
    tweens.ShakePosition(box, 0.5f, Vector3{1.0f});
    // 39 steps of 0.025 s go well past the 0.5 s end, and are short enough to catch the punch near
    // its peak, at most 1 + 0.3.
    Run(40, 0.025);
    EXPECT_GT(furthest, 1.2f);
    EXPECT_LE(furthest, 1.3f);
    // Compared without tolerance: the end must restore the start exactly, not leave a small
    // remainder.
    EXPECT_EQ(box.LocalScale(), Vector3{1.0f});
    EXPECT_EQ(box.LocalPosition(), (Vector3{1, 2, 3}));
}

TEST_F(Tweening, ShakesRepeatWithTheSameSeed)
{
    // Records a shake on an engine of its own, so that the seed is the only thing that differs
    // between two calls. Ten frames reach at most 0.5 s of the 1 s shake, so it is still moving
    // throughout.
    const auto path = [](std::uint64_t seed) {
        Engine run{{.Seed = seed, .EchoConsole = false}};
        auto& o = run.Scene().Create("O");
        run.Tweens().ShakeRotation(o, 1.0f, Vector3{20.0f});
        std::vector<float> xs;
        for (int i = 0; i < 10; ++i)
        {
            run.Frame(0.05);
            xs.push_back(o.LocalRotation().x);
        }
        return xs;
    };
    EXPECT_EQ(path(7), path(7));
    EXPECT_NE(path(7), path(8));
}

TEST_F(Tweening, AnAuthoredCurveShapesTheTween)
{
    // Up to 1 at the middle and back: the tween ends where it began.
    ValueTo(10.0f, 1.0f).SetEase(Curve{{0, 0}, {0.5f, 1}, {1, 0}});
    Run(3);
    EXPECT_FLOAT_EQ(value, 10.0f);
    Run(2);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(Tweening, AFaultInOneTweenLeavesTheOthersRunning)
{
    // The setter throws on purpose. Its message has to end up in the console, while the tween
    // built next to it still reaches its end.
    tweens.To([] { return 0.0f; }, [](float) { throw std::runtime_error("no plate"); }, 1.0f, 1.0f);
    ValueTo(1.0f, 0.5f);
    Run(3);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(engine.Console().Contains("no plate"));
}

TEST_F(Tweening, KillsEverythingAnObjectOwns)
{
    tweens.Scale(box, 2.0f, 1.0f);
    tweens.MoveLocal(box, {1, 1, 1}, 1.0f);
    ValueTo(1.0f, 1.0f);
    // Only the two tweens acting on the box are counted and completed. The one on the plain value
    // has no owner and remains as the single active tween.
    EXPECT_EQ(tweens.Kill(box, true), 2);
    EXPECT_EQ(box.LocalScale(), Vector3{2.0f});
    EXPECT_EQ(tweens.ActiveCount(), 1);
}

} // namespace
} // namespace brindle
