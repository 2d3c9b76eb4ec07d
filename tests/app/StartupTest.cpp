/*
 * Follows the start from the consent popup to the built game. The start-up ends once the consent
 * is given and the mediation has answered; the init context is then empty and the app context
 * takes over, which builds the game when its gate opens. Tests of the later stages store a consent
 * of 1 before Start, because the popup would otherwise hold everything up.
 */
#include "app/SceneRoot.h"
#include "app/init/InitController.h"
#include "engine/io/Links.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "generated/Contexts.h"
#include "model/Barrier.h"
#include "platform/ads/AdMediation.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::TestApp;

constexpr const char* Popup = "Consent/Popup";
constexpr const char* Loading = "LoadingScreen/Screen";

TEST(Startup, ANewPlayerAcceptsTheTermsOnceAndSeesTheLoadingScreenUntilTheGameIsReady)
{
    TestApp app;
    app.Start();
    app.Frame();
    ASSERT_TRUE(app.Visible(Popup));
    ASSERT_TRUE(app.Visible(Loading));
    const auto* text = app.Visible("Consent/Popup/Panel/Body/Paragraph")->Get<Text>();
    EXPECT_EQ(text->PlainText(), "By choosing Accept, you agree to our \nPrivacy Policy.");

    // The mediation is ready long before the player accepts: nothing moves on without the consent.
    app.RunFor(3.0);
    EXPECT_FALSE(app.IsAppRunning());
    // Nothing is stored before the player answers, so leaving at the popup means being asked again
    // at the next start.
    EXPECT_FALSE(app.Files().Exists("settings.json"));

    app.AcceptConsent();
    EXPECT_FALSE(app.Visible(Popup));
    EXPECT_TRUE(app.IsAppRunning());
    EXPECT_EQ(app.Contexts().init.Count(), 0) << "the start-up leaves nothing behind";
    EXPECT_NE(app.Files().Read("settings.json")->find("\"GDPRConsent\": 1"), std::string::npos)
        << "written at once, not at the next pause";

    // The local store and ads report ready within a few frames and open the gate; the screen then fades for 0.6 s.
    ASSERT_TRUE(app.RunUntil([&] { return app.Contexts().app.isAppSystemsInitialized(); }, 1.0));
    // Shows that the gate was opened by the services' reports and not by the time limit.
    EXPECT_FALSE(app.Engine().Console().Contains("[APP_INIT_TIMEOUT]"));
    EXPECT_TRUE(app.Visible(Loading));
    // Both sides of the fade's end are tested: 0.5 lies within the 0.6 s, and 0.5 + 0.2 = 0.7 lies
    // past it.
    app.RunFor(0.5);
    EXPECT_TRUE(app.Visible(Loading)) << "still fading";
    app.RunFor(0.2);
    EXPECT_FALSE(app.Visible(Loading));
}

TEST(Startup, AStoredConsentSkipsThePopupAndAnyOtherValueAsksAgain)
{
    // Only 1 counts as consent. With 2 stored, the popup shows, the app is still not running after
    // a second, and accepting overwrites the 2 with 1.
    for (const int stored : {1, 2, 0})
    {
        TestApp app;
        app.Settings().SetInt("GDPRConsent", stored);
        app.Start();
        app.Frame();
        EXPECT_EQ(app.Visible(Popup) != nullptr, stored != 1) << stored;
        app.RunFor(1.0);
        EXPECT_EQ(app.IsAppRunning(), stored == 1) << stored;
        if (stored != 1)
        {
            app.AcceptConsent();
            EXPECT_EQ(app.Settings().GetInt("GDPRConsent"), 1);
        }
    }
}

TEST(Startup, WaitsForeverForAMediationThatNeverAnswers)
{
    TestApp app;
    app.Settings().SetInt("GDPRConsent", 1);
    // Chosen before Start, so that no answer can slip through before the outcome is set.
    app.Mediation().SetOutcome(LocalAdMediation::Outcome::Silent);
    app.Start();
    app.RunFor(20.0);
    EXPECT_FALSE(app.IsAppRunning());
    EXPECT_TRUE(app.Visible(Loading));
    // The consent is there and the start-up is still not complete, so the mediation is what it
    // waits for.
    EXPECT_TRUE(app.Contexts().init.isGDPRConsent());
    EXPECT_FALSE(app.Contexts().init.isInitComplete());
}

TEST(Startup, TheApplicationTakesOverInOneFrameAndBuildsTheGameOnceTheGateOpens)
{
    TestApp app;
    app.Settings().SetInt("GDPRConsent", 1);
    app.Start();
    // The mediation answers at the start of a frame; that frame's pass ends the start-up, and the init controller
    // dropped inside the pass is not freed under its own feet.
    ASSERT_TRUE(app.RunUntil([&] { return app.Mediation().IsInitialized(); }));
    // Checked with no further frame, because the hand-over must be finished in the very frame in
    // which the mediation is first seen initialized.
    EXPECT_TRUE(app.IsAppRunning());
    EXPECT_EQ(app.Contexts().init.Count(), 0);
    EXPECT_EQ(app.Engine().ExceptionCount(), 0);

    AppContext& game = app.Contexts().app;
    // The barrier is empty between the hand-over and the gate, which makes the count of 1 below
    // the mark of a game built once.
    EXPECT_EQ(game.gameBarrier().Value->Count(), 0);
    ASSERT_TRUE(app.RunUntil([&] { return game.isAppSystemsInitialized(); }, 2.5));
    EXPECT_EQ(game.gameBarrier().Value->Count(), 1) << "built in the frame in which the gate opened";
    // Raises both flags by hand after the gate has opened. A count of 2 would mean that a late
    // report builds the game a second time.
    game.isIapFeatureInitialized(true);
    game.isAdFeatureInitialized(true);
    app.RunFor(0.1);
    EXPECT_EQ(game.gameBarrier().Value->Count(), 1) << "a late service changes nothing";
}

TEST(Startup, ThePrivacyLinkOpensThePageThatShipsWithTheGame)
{
    TestApp app;
    app.Start();
    app.Frame();
    SceneObject& paragraph = *app.Visible("Consent/Popup/Panel/Body/Paragraph");
    auto& text = paragraph.Require<Text>();
    ASSERT_EQ(text.Layout().Links.size(), 1u);
    // The middle of the link's first glyph.
    const Vector2 middle = text.Layout().Links[0].Areas.at(0).Center();
    // The link's areas lie in the paragraph's own space, so the point is transformed before the
    // pointer gets it.
    const Vector2 at = Vector2(paragraph.TransformPoint(Vector3(middle, 0.0f)));
    // Tap takes a whole object, and the link is just a stretch of text within one, so the pointer
    // is driven by hand.
    app.Engine().Input().PointerDown(at);
    app.Engine().Input().PointerUp(at);
    app.Frame();
    app.Frame();

    SceneObject* page = app.Engine().Scene().Find("Page privacy");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Find("Page/Panel/Header/Title")->Require<Text>().PlainText(), "Your privacy");
    EXPECT_TRUE(app.Links().Opened().empty()) << "nothing leaves the game";
    EXPECT_TRUE(app.Visible(Popup)) << "the consent is still to be given";

    app.Tap(*page->Find("Page/Panel/Body/Row/Button Close"));
    app.Frame();
    // Looks with Find and not with Visible: the page must be gone from the scene, not merely
    // hidden.
    EXPECT_FALSE(app.Engine().Scene().Find("Page privacy"));
}

TEST(Startup, ARunCanEndAndAnotherStartInTheSameProcess)
{
    TestApp app;
    app.Settings().SetInt("GDPRConsent", 1);
    app.StartAndWaitForGame();
    app.Stop();
    // One frame passes with no run alive before the second start, so the engine has to manage
    // without an app as well.
    app.Frame();
    app.StartAndWaitForGame();
    EXPECT_TRUE(app.IsAppRunning());
    EXPECT_EQ(app.Engine().ExceptionCount(), 0);
    // Ids start from 0 again in every run: the error queue is the run's first App entity.
    EXPECT_EQ(app.Contexts().app.errorLoggingQueueEntity()->id().Value, 0);
}

} // namespace
} // namespace brindle
