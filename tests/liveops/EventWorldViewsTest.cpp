#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/views/EntityViewProxy.h"
#include "generated/Contexts.h"
#include "liveops/events/EventBadgeExtensions.h"
#include "liveops/events/EventCheats.h"
#include "liveops/eventviews/EventBannerView.h"
#include "liveops/eventviews/EventPanelViews.h"
#include "liveops/eventviews/SubareaUnlockView.h"
#include "model/config/EventConfig.h"
#include "support/TestApp.h"

namespace brindle
{
namespace
{

using testing::TestApp;

// Starts the shipped game on a Thursday, while the week's event runs.
void StartOnAThursday(TestApp& app)
{
    UtcTime thursday{};
    ASSERT_TRUE(ParseUtcTime("2026-01-08T12:00:00Z", thursday));
    app.Clock().Set(thursday);
    app.StartAndWaitForGame();
    ASSERT_TRUE(app.Contexts().game.isActiveEvent());
}

// The banner over an event restaurant's sign takes the colour of the week it flies for, also when the week changes.
TEST(EventBanner, TheClothIsDyedInTheWeeksColourAndFollowsANewWeek)
{
    TestApp app(TestApp::ShippedAssets());
    ASSERT_NO_FATAL_FAILURE(StartOnAThursday(app));
    GameContext& game = app.Contexts().game;
    SceneObject& holder = app.Engine().Scene().Create("Sign");
    SceneObject& banner = app.Engine().Scene().Instantiate(Template(EventBannerViews::BannerTemplate), &holder);
    app.Frame();

    auto* view = banner.Get<EventBackgroundTextureViewOld>();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->Renderer);
    const auto colourOnCloth = [&] { return view->Renderer->Material()->GetColor("_Color").value_or(Color{}); };
    EXPECT_EQ(colourOnCloth(), EventBadgeExtensions::GetCurrentEventAssets(game).Color);
    EXPECT_NE(view->Renderer->Material(), view->Material) << "a copy is dyed, never the shared material";
    EXPECT_FALSE(view->Material->GetColor("_Color").has_value());

    // A week with another look.
    const Color before = colourOnCloth();
    int other = game.activeEventEntity()->eventID().Value + 1;
    while (EventBadgeExtensions::GetEventAssets(game, other).Color == before)
        ++other;
    EventCheats::StartDebugEvent(game, other);
    app.Frame();
    EXPECT_EQ(colourOnCloth(), EventBadgeExtensions::GetEventAssets(game, other).Color);
    EXPECT_EQ(app.Engine().ExceptionCount(), 0);
}

// A view that belongs to a part of the floor shows its visual only while that part is open, also when the view was
// made before the part.
TEST(SubareaUnlock, TheVisualShowsExactlyWhileItsSubAreaIsOpen)
{
    TestApp app(TestApp::ShippedAssets());
    app.StartAndWaitForGame();
    GameContext& game = app.Contexts().game;
    app.Engine().Templates().Register("WingLamp", [](SceneObject& root) {
        root.Add<GameEntityViewProxy>();
        auto& view = root.Add<SubareaUnlockView>();
        view._unlockWithSubarea = 77;
        view._visual = Weak<SceneObject>(&root.CreateChild("Lit"));
    });
    GameEntity& lamp = game.CreateEntity();
    SceneObject& view = app.Engine().Scene().Instantiate(Template("WingLamp"));
    view.Require<GameEntityViewProxy>().Link(app.Contexts(), lamp);
    app.Frame();
    SceneObject* lit = view.Find("Lit");
    ASSERT_TRUE(lit);
    EXPECT_FALSE(lit->ActiveSelf()) << "no such part yet";

    GameEntity& wing = game.CreateEntity();
    wing.AddSubAreaId(77);
    wing.isLocked(true);
    app.Frame();
    EXPECT_FALSE(lit->ActiveSelf()) << "locked";
    for (const bool locked : {false, true, false})
    {
        wing.isLocked(locked);
        app.Frame();
        EXPECT_EQ(lit->ActiveSelf(), !locked);
    }
    lamp.isDestroyed(true);
    app.Frame();
    wing.isLocked(true);
    app.Frame();
    EXPECT_EQ(app.Engine().ExceptionCount(), 0) << "a view that has gone hears nothing";
}

// A timer whose view has gone back to its pool while the event runs on: the event's next second must not reach it.
TEST(EventTimer, AnUnboundTimerIsNoLongerToldTheEventsSeconds)
{
    TestApp app(TestApp::ShippedAssets());
    ASSERT_NO_FATAL_FAILURE(StartOnAThursday(app));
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
