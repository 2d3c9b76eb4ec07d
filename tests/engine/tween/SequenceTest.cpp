/*
 * Runs sequences of tweens on a real engine, frame by frame, and checks when each step starts,
 * what it leaves on the box and in which order callbacks fire. The fixture holds one engine, one
 * box and a log that callbacks write to. Each test builds its timeline first and then lets frames
 * pass, so n frames after building stand for n - 1 tenths of a second.
 */
#include "engine/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using ::testing::ElementsAre;

// Member order matters: tweens and box are references taken from engine, so engine must be built
// before them. The log comes first and so outlives the engine whose callbacks write to it.
struct Sequences : ::testing::Test
{
    std::vector<std::string> log;
    Engine engine{{.EchoConsole = false}};
    Tweens& tweens = engine.Tweens();
    SceneObject& box = engine.Scene().Create("Box");

    // A step of no length that logs its text when its turn comes. The text is captured by value
    // because the call runs long after Note has returned.
    Tween Note(std::string text)
    {
        return tweens.DelayedCall(0.0f, [this, text] { log.push_back(text); });
    }
    void ExpectAt(Vector3 expected)
    {
        const Vector3 p = box.LocalPosition();
        EXPECT_NEAR(p.x, expected.x, 1e-4f);
        EXPECT_NEAR(p.y, expected.y, 1e-4f);
        EXPECT_NEAR(p.z, expected.z, 1e-4f);
    }
    // The first frame only starts what was built; each later one moves a tenth of a second.
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
            engine.Frame(0.1);
    }
};

TEST_F(Sequences, EachStepReadsItsStartWhenItsTurnComes)
{
    box.SetLocalScale(Vector3{0.0f});
    auto pop = tweens.Sequence();
    pop.Append(tweens.Scale(box, 1.2f, 0.2f).SetEase(Ease::Linear))
        .Append(tweens.Scale(box, 1.0f, 0.2f).SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(pop.Duration(), 0.4f);
    // The two scale steps are run by the sequence and do not count as active tweens of their own.
    EXPECT_EQ(tweens.ActiveCount(), 1);

    // Three frames are 0.2 s, the end of the first step. One more is half way through the second,
    // which starts from the 1.2 it finds: 1.2 - 0.2 / 2 = 1.1.
    Run(3);
    EXPECT_FLOAT_EQ(box.LocalScale().x, 1.2f);
    Run(1);
    EXPECT_FLOAT_EQ(box.LocalScale().x, 1.1f);
    Run(1);
    EXPECT_FLOAT_EQ(box.LocalScale().x, 1.0f);
    EXPECT_FALSE(pop.IsActive());
}

TEST_F(Sequences, JoinInsertIntervalAndCallbacksKeepTheirPlaces)
{
    auto timeline = tweens.Sequence();
    // Join starts the scaling together with the move before it, at 0.0. The interval then moves
    // the end from 0.3 to 0.5, and the two inserts go to fixed times inside that span without
    // making it longer.
    timeline.AppendCallback([&] { log.push_back("0.0 start"); })
        .Append(tweens.MoveLocalAxis(box, 0, 1.0f, 0.3f).OnComplete([&] { log.push_back("0.3 moved"); }))
        .Join(tweens.Scale(box, 2.0f, 0.1f).OnComplete([&] { log.push_back("0.1 scaled"); }))
        .AppendInterval(0.2f)
        .AppendCallback([&] { log.push_back("0.5 after the pause"); })
        .Insert(0.2f, tweens.DelayedCall(0.0f, [&] { log.push_back("0.2 inserted"); }))
        .InsertCallback(0.35f, [&] { log.push_back("0.35 callback"); })
        .OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(timeline.Duration(), 0.5f);

    Run(1);
    EXPECT_THAT(log, ElementsAre("0.0 start"));
    // Six more frames reach 0.6 s, past the end. The log follows the times on the timeline, not
    // the order in which the steps were added.
    Run(6);
    EXPECT_THAT(log, ElementsAre("0.0 start", "0.1 scaled", "0.2 inserted", "0.3 moved", "0.35 callback",
                                 "0.5 after the pause", "done"));
}

TEST_F(Sequences, PrependMovesEverythingLater)
{
    auto s = tweens.Sequence();
    // Each prepend goes to the very front, so the last one made runs first: the call at 0.1, the
    // pause until 0.3, then the note.
    s.Append(Note("second")).PrependInterval(0.2f).Prepend(tweens.DelayedCall(0.1f, [&] { log.push_back("first"); }));
    EXPECT_FLOAT_EQ(s.Duration(), 0.3f);
    Run(2);
    EXPECT_THAT(log, ElementsAre("first"));
    Run(2);
    EXPECT_THAT(log, ElementsAre("first", "second"));
}

TEST_F(Sequences, NestAndLoopAsAWhole)
{
    auto inner = tweens.Sequence();
    inner.Append(tweens.MoveLocalAxis(box, 0, 1.0f, 0.2f).SetEase(Ease::Linear)).AppendCallback([&] {
        log.push_back("inner end");
    });
    auto outer = tweens.Sequence();
    // The inner sequence counts as one step of 0.2 s, so a loop lasts 0.4 s and two last 0.8 s.
    outer.Append(inner).Append(tweens.MoveLocalAxis(box, 1, 1.0f, 0.2f).SetEase(Ease::Linear)).SetLoops(2);
    EXPECT_FLOAT_EQ(outer.Duration(), 0.8f);

    Run(4);
    ExpectAt({1, 0.5f, 0});
    // The second loop rewinds both steps to the starts they read the first time.
    Run(1);
    ExpectAt({0, 0, 0});
    Run(1);
    ExpectAt({0.5f, 0, 0});
    Run(4);
    ExpectAt({1, 1, 0});
    EXPECT_THAT(log, ElementsAre("inner end", "inner end"));
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(Sequences, AYoyoSequenceRunsItsStepsBackwards)
{
    auto s = tweens.Sequence();
    s.Append(tweens.MoveLocalAxis(box, 0, 1.0f, 0.2f).SetEase(Ease::Linear))
        .Append(tweens.MoveLocalAxis(box, 1, 1.0f, 0.2f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // Time 0.4 is the turning point. On the way back y returns first, by 0.6, and then x, by 0.8.
    Run(5);
    ExpectAt({1, 1, 0});
    Run(2);
    ExpectAt({1, 0, 0});
    Run(2);
    ExpectAt({0, 0, 0});
}

TEST_F(Sequences, AnEndlessWiggleWithARestRepeatsExactly)
{
    // Up, a quick shake, down, and a one second rest, for ever.
    auto wiggle = tweens.Sequence();
    wiggle.Append(tweens.MoveLocalAxis(box, 2, -0.1f, 0.4f))
        .Append(tweens.RotateLocal(box, Vector3{0, 4, 0}, 0.07f))
        .Append(tweens.RotateLocal(box, Vector3{0, -4, 0}, 0.14f))
        .Append(tweens.RotateLocal(box, Vector3{0, 0, 0}, 0.07f))
        .Append(tweens.MoveLocalAxis(box, 2, 0.0f, 0.4f))
        .AppendInterval(1.0f)
        .SetLoops(-1);
    // Passing false leaves the loops out of the sum: 0.4 + 0.07 + 0.14 + 0.07 + 0.4 + 1.0 = 2.08.
    EXPECT_FLOAT_EQ(wiggle.Duration(false), 2.08f);
    Run(1);
    std::vector<Vector3> first, second;
    // 26 frames make one loop.
    for (int i = 0; i < 52; ++i)
    {
        // 2.08 / 0.08 is a whole 26, so both loops are sampled at the same points and can be
        // compared frame by frame. Another step length would need another count.
        engine.Frame(0.08);
        (i < 26 ? first : second).push_back(box.LocalPosition());
    }
    EXPECT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_NEAR(first[i].z, second[i].z, 1e-4f) << i;
    EXPECT_TRUE(wiggle.IsPlaying());
}

TEST_F(Sequences, AStepWhoseObjectIsGoneIsSkippedAndTheRestRuns)
{
    auto& other = engine.Scene().Create("Other");
    auto s = tweens.Sequence();
    s.Append(tweens.Scale(other, 3.0f, 0.2f)).Join(tweens.Scale(box, 2.0f, 0.2f)).SetLoops(2);
    // This frame starts both steps, so the other object goes away while its step is under way.
    Run(1);
    other.Destroy();
    // Gone before the second loop, which rewinds what is left and never the step whose object is gone.
    Run(6);
    EXPECT_EQ(box.LocalScale(), Vector3{2.0f});
    EXPECT_TRUE(s.IsComplete());
}

TEST_F(Sequences, AStepBelongsToOneSequenceAndIsRunOnlyByIt)
{
    auto step = tweens.Scale(box, 2.0f, 0.2f);
    auto first = tweens.Sequence();
    auto second = tweens.Sequence();
    first.Append(step);
    // The step already belongs to the first sequence, so this append is ignored and the second
    // stays empty.
    second.Append(step);
    EXPECT_FLOAT_EQ(second.Duration(), 0.0f);
    // Controlling the step itself does nothing while it is inside a sequence.
    step.Complete();
    EXPECT_EQ(box.LocalScale(), Vector3{1.0f});
    // No frame has run yet; completing the sequence is enough to take the step to its end.
    first.Complete();
    EXPECT_EQ(box.LocalScale(), Vector3{2.0f});
}

TEST_F(Sequences, KilledWithCompletionShowsItsEnd)
{
    auto s = tweens.Sequence();
    s.Append(tweens.MoveLocal(box, {1, 0, 0}, 1.0f)).Append(tweens.MoveLocal(box, {1, 1, 0}, 1.0f)).AppendCallback([&] {
        log.push_back("end");
    });
    // Only 0.1 s has passed, so the second move has not begun. Killing with completion still goes
    // through it and the closing callback.
    Run(2);
    s.Kill(true);
    ExpectAt({1, 1, 0});
    EXPECT_THAT(log, ElementsAre("end"));
}

} // namespace
} // namespace brindle
