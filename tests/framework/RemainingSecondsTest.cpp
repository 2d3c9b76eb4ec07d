/*
 * Checks the whole seconds derived from a running timer and the two views that show them. The
 * timer is lowered first, the seconds are taken from what is left, and listeners are told last, so
 * a single step carries a change all the way to the text. The first tests count what a listener
 * hears, the next one binds a view to its entity by hand, and the last goes through a template and
 * a UI entity that refers to the timer.
 */
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/timers/RemainingSecondsFeature.h"
#include "framework/timers/RemainingSecondsView.h"
#include "framework/timers/RemainingSecondsViewOld.h"
#include "framework/timers/TimerFeature.h"
#include "framework/views/EntityViewProxy.h"
#include "framework/views/EntityViews.h"
#include "framework/views/ViewWorld.h"
#include "generated/Contexts.h"
#include "generated/GameEventSystems.h"
#include "model/Runtime.h"
#include "support/FreshContexts.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// The countdowns, the whole seconds after them and the Game context's change events, as the application orders them.
class Countdowns
{
public:
    Countdowns() : _engine(EngineOptions{.EchoConsole = false}), _binding(*_contexts, _engine)
    {
        _frame.Add<TimerFeature>(*_contexts);
        _frame.Add<RemainingSecondsFeature>(*_contexts);
        _frame.Add<GameEventSystems>(*_contexts);
    }

    GameContext& game() { return _contexts->game; }
    Engine& engine() { return _engine; }

    // Advances the clock without running an engine frame, as the systems are all these tests need.
    // A quarter of a second is exact in binary, so the countdowns carry no rounding error.
    void Step(double dt = 0.25)
    {
        _engine.Time().BeginFrame(dt);
        _frame.Execute();
        _frame.Cleanup();
    }

private:
    testing::FreshContexts _contexts;
    Engine _engine;
    EngineBinding _binding;
    ecs::Feature _frame{"Frame"};
};

// Keeps the values in the order heard, so a repeated or skipped second shows up in the comparison.
struct Heard final : Trackable, IRemainingSecondsListener
{
    std::vector<std::int64_t> Values;
    void OnRemainingSeconds(GameEntity&, std::int64_t value) override { Values.push_back(value); }
};

TEST(RemainingSeconds, FollowTheCountdownOnceASecondAndGoWithItsEnd)
{
    Countdowns countdowns;
    GameEntity& e = countdowns.game().CreateEntity();
    e.isShowRemainingSeconds(true);
    e.AddTimer(2.5);
    Heard heard;
    e.AddRemainingSecondsListener(Weak<IRemainingSecondsListener>(&heard));

    // Ten quarters use up the 2.5 seconds exactly. Both 2.25 and 2.0 round down to 2, which is why
    // 2 is heard once.
    for (int frame = 0; frame < 10; ++frame)
        countdowns.Step();
    // 2.25, 2.0, 1.75 ... 0.25 left: each whole second heard once, and 0 for the last part of a second.
    EXPECT_EQ(heard.Values, (std::vector<std::int64_t>{2, 1, 0}));
    EXPECT_FALSE(e.hasTimer());
    EXPECT_FALSE(e.hasRemainingSeconds());
}

TEST(RemainingSeconds, ARestartedTimerKeepsItsSecondsAndALongFrameJumpsOnce)
{
    Countdowns countdowns;
    GameEntity& e = countdowns.game().CreateEntity();
    e.isShowRemainingSeconds(true);
    e.AddTimer(60);
    Heard heard;
    e.AddRemainingSecondsListener(Weak<IRemainingSecondsListener>(&heard));
    // 60 is lowered to 59.75 before the seconds are taken, so 60 itself is never heard.
    countdowns.Step();
    EXPECT_EQ(e.remainingSeconds().Value, 59) << "the first value is the one left after the first lowering";

    e.ReplaceTimer(120);
    countdowns.Step();
    ASSERT_TRUE(e.hasRemainingSeconds()) << "the removal that the replace fires does not count as the end";
    EXPECT_EQ(e.remainingSeconds().Value, 119);
    // A correction after a pause moves the countdown by many seconds at once: heard once.
    e.timer().Value = 100.75;
    // The value was written in place, without a replace. It is lowered to 100.5 and heard as 100,
    // with none of the seconds between 119 and 100.
    countdowns.Step();
    EXPECT_EQ(heard.Values, (std::vector<std::int64_t>{59, 119, 100}));

    e.isShowRemainingSeconds(false);
    // Eight steps bring the timer from 100.5 to 98.5, while the seconds stay at 100.
    for (int frame = 0; frame < 8; ++frame)
        countdowns.Step();
    EXPECT_EQ(e.remainingSeconds().Value, 100) << "no longer followed, it keeps its last value until the end";
}

TEST(RemainingSeconds, TheOldViewShowsTheTimeInItsColoursAndHidesWithoutSeconds)
{
    Countdowns countdowns;
    SceneObject& canvas = countdowns.engine().Scene().Create("Canvas");
    canvas.Add<Canvas>();
    SceneObject& pill = canvas.CreateChild("Pill");
    pill.Add<RectTransform>();
    SceneObject& object = pill.CreateChild("Countdown");
    object.Add<RectTransform>();
    auto& view = object.Add<RemainingSecondsViewOld>();
    // The pill is the parent of the view's object, so the view has to hide it as well or an empty
    // background would remain.
    view.Background = Weak<SceneObject>(&pill);
    view.TimerText = object.Add<Text>();
    view.Text = "Ends in {0}";
    view.TextColor = Color::Hex(0x33304A);
    view.TimeColor = Color::Hex(0xEF4B5B);

    GameEntity& e = countdowns.game().CreateEntity();
    e.isShowRemainingSeconds(true);
    e.AddTimer(3726);
    // Bound by hand, as no view proxy is used here. The timer has not been lowered yet, so there
    // are no seconds and the view starts hidden.
    view.Init(e);
    EXPECT_FALSE(object.ActiveSelf()) << "no seconds yet";
    EXPECT_FALSE(pill.ActiveSelf());
    countdowns.Step();
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_TRUE(pill.ActiveSelf());
    // One step leaves 3725.75 seconds, that is 1 hour, 2 minutes and 5 seconds, shown without the
    // seconds. The time's colour is nested within the text's colour, where {0} stood.
    EXPECT_EQ(view.TimerText->Value(), "<color=#33304A>Ends in <color=#EF4B5B>1h 2m</color></color>");

    // The last second shows as nothing, pill and all, rather than an empty pill.
    e.ReplaceTimer(0.5);
    // 0.25 seconds are left, which round down to 0; the view hides at 0 although the timer still
    // runs.
    countdowns.Step();
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FALSE(pill.ActiveSelf());
}

TEST(RemainingSeconds, TheUiViewShowsTheTimerItsEntityNamesAndLetsItGo)
{
    testing::ViewWorld world;
    world.AddFeature<TimerFeature>();
    world.AddFeature<RemainingSecondsFeature>();
    const Template countdown{"Countdown", [](SceneObject& root) {
                                 root.Add<RectTransform>();
                                 root.Add<UiEntityViewProxy>();
                                 auto& view = root.Add<RemainingSecondsView>();
                                 // The label is a child of its own, so the view can hide the text
                                 // while its root stays active.
                                 SceneObject& label = root.CreateChild("Label");
                                 label.Add<RectTransform>();
                                 view.TimerText = label.Add<Text>();
                                 view.Text = "Ends in {0}";
                                 view.TimeColor = Color::Hex(0xEF4B5B);
                             }};
    UiEntity* shown = nullptr;
    // Makes a UI entity that refers to the timer, with the reference in place before the view is
    // built, and remembers the entity in shown.
    const auto show = [&](GameEntityRef timer) -> RemainingSecondsView& {
        UiEntity& ui = world.contexts().ui.CreateEntity();
        shown = &ui;
        ui.AddTimerRef(timer);
        SceneObject& object = UiEntityExtensions::AddViewFromTemplate(world.contexts(), ui, countdown, &world.Canvas());
        return object.Require<RemainingSecondsView>();
    };

    GameEntity& offer = world.contexts().game.CreateEntity();
    offer.isShowRemainingSeconds(true);
    offer.AddTimer(3726.5);
    RemainingSecondsView& view = show(GameEntityRef(offer));
    // Taken now, because the next call of show points shown at another entity.
    UiEntity& viewEntity = *shown;
    EXPECT_FALSE(view.TimerText->Object().ActiveSelf()) << "no seconds yet";
    world.Frame();
    EXPECT_TRUE(view.TimerText->Object().ActiveSelf());
    // The text's colour was not set in the template, so this is the view's own default. Anything
    // from 3720 up to 3780 seconds reads as 1h 2m, so the length of the frame does not matter.
    EXPECT_EQ(view.TimerText->Value(), "<color=#33304A>Ends in <color=#EF4B5B>1h 2m</color></color>");

    // An empty reference gives the view no countdown to follow, so it neither hides the label nor
    // writes to it.
    RemainingSecondsView& lost = show(GameEntityRef());
    world.Frame();
    EXPECT_TRUE(lost.TimerText->Object().ActiveSelf()) << "a reference to nothing leaves the text as it was made";
    EXPECT_EQ(lost.TimerText->Value(), "");

    // The view's entity is destroyed while the offer lives on in the Game context, so the listener
    // must be taken off the offer or it would point at a view that is gone.
    viewEntity.isDestroyed(true);
    world.Frame();
    EXPECT_FALSE(offer.hasRemainingSecondsListener()) << "the countdown no longer tells a view that went";
}

} // namespace
} // namespace brindle
