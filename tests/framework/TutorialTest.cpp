/*
 * Checks the tutorial's views and its spotlight in a small scene built by hand: a canvas, a safe
 * area and three features. A test changes flags on entities and runs a step, in which the features
 * carry the change to the views and the engine then draws a frame. Taps are sent as pointer input
 * in window pixels, so the spotlight's test shows what reaches the button below and what is held
 * back.
 */
#include "app/frame/DestroyFeature.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/tutorial/TutorialViews.h"
#include "framework/views/AssetFeature.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"
#include "generated/GameEventSystems.h"
#include "model/Runtime.h"
#include "support/FreshContexts.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// A window of the given size with the interface's safe area, the views and the Game context's events.
class TutorialScreen
{
public:
    // Views and the spotlight's template are installed before the features that will make use of
    // them. Features run in the order they are added: assets first, then the events, then
    // destruction.
    explicit TutorialScreen(Vector2Int screen = {1080, 1920})
        : _engine(EngineOptions{.ScreenSize = screen, .EchoConsole = false}), _binding(*_contexts, _engine)
    {
        EntityViews::Install(_engine);
        _engine.Templates().Register(std::string(SpotLightViewOld::TemplateName), BuildSpotLightView);
        SceneObject& canvas = _engine.Scene().Create("Canvas");
        canvas.Add<Canvas>();
        SceneObject& safeArea = canvas.CreateChild("SafeArea");
        safeArea.Add<RectTransform>().FillParent();
        SafeArea = &safeArea;
        _contexts->ui.SetSafeAreaParent(Weak<SceneObject>(&safeArea));
        _frame.Add<AssetFeature>(*_contexts);
        _frame.Add<GameEventSystems>(*_contexts);
        _frame.Add<DestroyFeature>(*_contexts);
    }

    Contexts& contexts() { return *_contexts; }
    Engine& engine() { return _engine; }

    // Execute and Cleanup belong together as one turn; the engine's frame follows, so it sees the
    // entities' changes already applied.
    void Step()
    {
        _frame.Execute();
        _frame.Cleanup();
        _engine.Frame(1.0 / 60);
    }
    // Press and release at one point within one frame; the step that follows lets the engine act
    // on them.
    void Tap(Vector2 at)
    {
        _engine.Input().PointerDown(at);
        _engine.Input().PointerUp(at);
        Step();
    }
    // Gives a named child of the safe area with a RectTransform, the common base for the views
    // under test.
    SceneObject& Part(const char* name)
    {
        SceneObject& object = SafeArea->CreateChild(name);
        object.Add<RectTransform>();
        return object;
    }

    // Points into the scene and owns nothing; it is valid as long as the engine member lives.
    SceneObject* SafeArea = nullptr;

private:
    // Members are destroyed in reverse order, so the features go before the engine, and the engine
    // before the contexts.
    testing::FreshContexts _contexts;
    Engine _engine;
    EngineBinding _binding;
    ecs::Feature _frame{"Frame"};
};

// Four views cover both settings of ShowOnTutorial, for the tutorial as a whole and for steps 2
// and 3. The setting is made before Init, because Init applies the present state at once, without
// waiting for a step.
TEST(TutorialViews, ShowAndHideWithTheTutorialAndItsSteps)
{
    TutorialScreen screen;
    GameEntity& feature = screen.contexts().game.CreateEntity();
    auto& during = screen.Part("During").Add<TutorialView>();
    auto& outside = screen.Part("Outside").Add<TutorialView>();
    outside.ShowOnTutorial = false;
    auto& steps = screen.Part("Steps").Add<TutorialStepView>();
    steps.TutorialSteps = {2, 3};
    auto& otherSteps = screen.Part("OtherSteps").Add<TutorialStepView>();
    otherSteps.TutorialSteps = {2, 3};
    otherSteps.ShowOnTutorial = false;
    for (Behaviour* view : std::initializer_list<Behaviour*>{&during, &outside})
        static_cast<TutorialView*>(view)->Init(feature);
    steps.Init(feature);
    otherSteps.Init(feature);
    EXPECT_FALSE(during.Object().ActiveSelf());
    EXPECT_TRUE(outside.Object().ActiveSelf());
    EXPECT_FALSE(steps.Object().ActiveSelf());

    feature.isTutorial(true);
    // Step 1 is in neither list, so the step view stays hidden and its opposite stays shown
    // although the tutorial runs.
    feature.AddTutorialStep(1);
    screen.Step();
    EXPECT_TRUE(during.Object().ActiveSelf());
    EXPECT_FALSE(outside.Object().ActiveSelf());
    EXPECT_FALSE(steps.Object().ActiveSelf());
    EXPECT_TRUE(otherSteps.Object().ActiveSelf());

    for (int step : {2, 3})
    {
        feature.ReplaceTutorialStep(step);
        screen.Step();
        EXPECT_TRUE(steps.Object().ActiveSelf()) << step;
        EXPECT_FALSE(otherSteps.Object().ActiveSelf()) << step;
    }
    // Having no step counts as being outside the list.
    feature.RemoveTutorialStep();
    feature.isTutorial(false);
    screen.Step();
    EXPECT_FALSE(steps.Object().ActiveSelf());
    EXPECT_TRUE(otherSteps.Object().ActiveSelf());
    EXPECT_FALSE(during.Object().ActiveSelf());

    // Puts a listed step in place, so that the checks after Dispose show a return to the state of
    // no step.
    feature.AddTutorialStep(2);
    screen.Step();
    steps.Dispose();
    otherSteps.Dispose();
    EXPECT_FALSE(steps.Object().ActiveSelf()) << "after Dispose, the state of no step";
    EXPECT_TRUE(otherSteps.Object().ActiveSelf());
    during.Dispose();
    feature.isTutorial(true);
    screen.Step();
    EXPECT_FALSE(during.Object().ActiveSelf()) << "a disposed view no longer follows";
}

// The freeze works by disabling the scroll area and enabling it again when the tutorial ends. Init
// on an entity without a tutorial leaves the list usable.
TEST(TutorialViews, AListIsFrozenDuringTheTutorial)
{
    TutorialScreen screen;
    GameEntity& feature = screen.contexts().game.CreateEntity();
    SceneObject& list = screen.Part("List");
    list.Add<UiImage>();
    auto& scroll = list.Add<ScrollView>();
    auto& freeze = list.Add<DisableScrollTutorialView>();
    freeze.ScrollArea = scroll;
    freeze.Init(feature);
    EXPECT_TRUE(scroll.Enabled());
    feature.isTutorial(true);
    screen.Step();
    EXPECT_FALSE(scroll.Enabled());
    feature.isTutorial(false);
    screen.Step();
    EXPECT_TRUE(scroll.Enabled());
    freeze.Dispose();
}

// The first call makes the entity with a radius of 200; later calls return that same entity and
// leave its radius alone. So a caller that needs a certain radius has to set it.
TEST(Spotlight, IsMadeOnceAndKeepsTheRadiusLastSet)
{
    TutorialScreen screen;
    GameEntity& spotlight = SpotLightExtensions::GetSpotlight(screen.contexts());
    EXPECT_FLOAT_EQ(spotlight.radius().Value, 200.0f);
    spotlight.ReplaceRadius(150.0f);
    EXPECT_EQ(&SpotLightExtensions::GetSpotlight(screen.contexts()), &spotlight);
    EXPECT_FLOAT_EQ(spotlight.radius().Value, 150.0f);
    screen.Step();
    EXPECT_FALSE(screen.engine().Scene().Find("Canvas/SpotLightView")->ActiveSelf()) << "hidden until Active";
}

// In a window half the reference size the hole of 200 canvas units is 100 pixels wide on either side of its centre:
// the picture and the finger both go by that.
TEST(Spotlight, LetsTapsThroughItsHoleAloneAtAnyWindowSize)
{
    for (const Vector2Int size : {Vector2Int{1080, 1920}, Vector2Int{540, 960}})
    {
        SCOPED_TRACE(size.x);
        TutorialScreen screen(size);
        // For the 540 window this is 0.5, so the radius of 200 units becomes 100 pixels.
        const float scale = float(size.x) / 1080.0f;
        SceneObject& target = screen.Part("Target");
        // The target fills the reference area, so a tap that gets past the spotlight lands on it
        // and counts as a click. The counter thus tells hole from dimmed part.
        target.Require<RectTransform>().SetSizeDelta({1080, 1920});
        target.Add<UiImage>();
        int clicks = 0;
        target.Add<SimpleButton>().AddClickListener([&clicks] { ++clicks; });
        GameEntity& spotlight = SpotLightExtensions::GetSpotlight(screen.contexts());
        SceneObject& pointAt = screen.Part("PointAt");
        spotlight.ReplaceTransform(Weak<SceneObject>(&pointAt));
        spotlight.isActive(true);
        screen.Step();
        screen.Step();
        const Vector3 centre3 = pointAt.Position();
        const Vector2 centre{centre3.x, centre3.y};

        screen.Tap(centre);
        EXPECT_EQ(clicks, 1) << "through the middle";
        // The rim itself still belongs to the hole: 200 pixels from the centre in the large
        // window, 100 in the small one.
        screen.Tap(centre + Vector2{200.0f * scale, 0});
        EXPECT_EQ(clicks, 2) << "on the rim";
        // The extra 1.5 is in pixels and is not scaled, so the tap is equally close to the rim in
        // both windows.
        screen.Tap(centre + Vector2{200.0f * scale + 1.5f, 0});
        EXPECT_EQ(clicks, 2) << "just outside";

        // Invisible takes away the dimming, down to an alpha of 0, but not the blocking.
        spotlight.isInvisible(true);
        screen.Step();
        auto* dim = screen.engine().Scene().Find("Canvas/SpotLightView/Background")->Get<Graphic>();
        EXPECT_FLOAT_EQ(dim->Tint().A, 0.0f);
        // 300 units from the centre is well outside the radius of 200, so the count has to stay at
        // 2.
        screen.Tap(centre + Vector2{300.0f * scale, 0});
        EXPECT_EQ(clicks, 2) << "invisible, it still takes the taps outside the hole";
    }
}

} // namespace
} // namespace brindle
