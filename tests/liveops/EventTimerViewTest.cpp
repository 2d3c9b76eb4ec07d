/*
 * Runs the shipped game at a fixed UTC time at which an event is active, binds a timer view to a
 * throwaway entity, and then destroys that entity while the event goes on. The check rests on a
 * marker text: once the view is unbound, a change of the event's remaining time must leave the
 * marker in place. Both settings of the bubble flag go through the same steps.
 */
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "generated/Contexts.h"
#include "liveops/eventviews/EventPanelViews.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::TestApp;

// A timer whose view has gone back to its pool while the event runs on: the event's next second must not reach it.
TEST(EventTimer, AnUnboundTimerIsNoLongerToldTheEventsSeconds)
{
    TestApp app(TestApp::ShippedAssets());
    UtcTime thursday{};
    ASSERT_TRUE(ParseUtcTime("2026-01-08T12:00:00Z", thursday));
    app.Clock().Set(thursday);
    app.StartAndWaitForGame();
    GameContext& game = app.Contexts().game;
    GameEntity* event = game.activeEventEntity();
    ASSERT_TRUE(event && event->hasRemainingSeconds());
    for (const bool bubble : {false, true})
    {
        GameEntity& owner = game.CreateEntity();
        SceneObject& label = app.Engine().Scene().Create("Timer");
        auto& text = label.Add<Text>();
        auto& timer = label.Add<EventTimerView>();
        timer.Timer = text;
        timer.IsBubble = bubble;
        timer.Setup(app.Contexts(), owner);
        app.Frame();
        ASSERT_FALSE(text.Value().empty());

        owner.isDestroyed(true);
        app.Frame();
        // Written only after the frame that handles the destruction, so that another text can come
        // only from the event's change below.
        text.SetText("unbound");
        event->ReplaceRemainingSeconds(event->remainingSeconds().Value - 1);
        app.Frame();
        EXPECT_EQ(text.Value(), "unbound") << (bubble ? "the bubble's timer" : "the panel's timer");
        label.Destroy();
    }
    EXPECT_EQ(app.Engine().ExceptionCount(), 0);
}

} // namespace
} // namespace brindle
