/*
 * Runs popup views from their template to the end of their closing. A template is linked to an
 * entity, isOpen is flipped directly or by a button, and RunFor lets the animation advance while
 * alpha, scale and ActiveSelf show how far it has come. The entity's flag leads and the view
 * follows it. The last two tests leave popups as such and check notification badges, which are set
 * up on an entity by hand and must stop listening when they are let go.
 */
#include "framework/popups/PopupView.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/popups/ShowWhenNotificationView.h"
#include "framework/views/AssetFeature.h"
#include "framework/views/EntityViewProxy.h"
#include "framework/views/EntityViews.h"
#include "framework/views/ViewWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace brindle
{
namespace
{

class PopupViews : public ::testing::Test
{
protected:
    PopupViews()
    {
        world.AddFeature<AssetFeature>();
        RegisterTemplate(world.engine(), "Offer", [](SceneObject& root) { kit::UiPopup(root, "Offer"); });
        // Two options set Notice apart from Offer: a click on the dimmed background leaves it
        // open, and its entity is destroyed once the closing has ended.
        RegisterTemplate(world.engine(), "Notice", [](SceneObject& root) {
            kit::UiPopup(root, "Notice", {.SkipBackgroundClick = true, .DestroyOnClose = true});
        });
        RegisterTemplate(world.engine(), "Shop", [](SceneObject& root) { kit::GamePopup(root, "Shop"); });
        RegisterTemplate(world.engine(), "Dish",
                         [](SceneObject& root) { kit::UiPopup(root, "Garden Strawberries and Cream"); });
        // Map is put together by hand rather than by the kit, so its Parts must be filled in here:
        // the group that fades and the child that holds the content.
        RegisterTemplate(world.engine(), "Map", [](SceneObject& root) {
            root.Add<UiEntityViewProxy>();
            auto& view = root.Add<GameUi::FullscreenPopupView>();
            root.Add<RectTransform>().FillParent();
            view.Parts.FadeGroup = root.Add<CanvasGroup>();
            view.Parts.Container = root.CreateChild("Panel");
        });
    }

    // The view is linked by the time this returns, so ViewOf can be used on the entity without
    // running a frame first.
    UiEntity& Ui(const char* name)
    {
        UiEntity& e = world.contexts().ui.CreateEntity();
        UiEntityExtensions::AddViewFromTemplate(world.contexts(), e, Template(name), &world.Canvas());
        return e;
    }
    SceneObject& ViewOf(IViewObjectLinkEntity& e) { return *e.viewObjectLink().Value; }
    float Alpha(SceneObject& view) { return view.Require<CanvasGroup>().Alpha(); }
    // The alpha sits on the root of the view, but the scale is read from the panel inside it.
    float Scale(SceneObject& view) { return kit::PopupPanel(view).LocalScale().x; }

    testing::ViewWorld world;
};

TEST_F(PopupViews, APopupGrowsInWhenOpenedAndHidesOnceItHasShrunkAway)
{
    UiEntity& offer = Ui("Offer");
    SceneObject& view = ViewOf(offer);
    EXPECT_FALSE(view.ActiveSelf()) << "hidden until opened";

    offer.isOpen(true);
    world.Frame();
    EXPECT_TRUE(view.ActiveSelf());
    world.RunFor(0.15f);
    EXPECT_FLOAT_EQ(Alpha(view), 1.0f);
    EXPECT_FLOAT_EQ(Scale(view), 1.0f);

    offer.isOpen(false);
    // The two waits bracket the closing: after 0.1 seconds the view must still be active, after
    // 0.25 in all it must be hidden. Hiding it as soon as isOpen drops would cut the animation
    // off.
    world.RunFor(0.1f);
    EXPECT_TRUE(view.ActiveSelf()) << "still closing";
    world.RunFor(0.15f);
    EXPECT_FALSE(view.ActiveSelf());
    // Half size is the closed look, and also the size from which the next opening starts.
    EXPECT_FLOAT_EQ(Scale(view), 0.5f);
    EXPECT_TRUE(offer.IsEnabled()) << "kept for the next opening";
}

TEST_F(PopupViews, ALongTitleShrinksToFitBesideTheCloseButton)
{
    // The short title goes through the same checks as the long one, so fitting the long one can't
    // upset the usual case.
    for (const char* name : {"Offer", "Dish"})
    {
        SCOPED_TRACE(name);
        UiEntity& popup = Ui(name);
        popup.isOpen(true);
        world.RunFor(0.3f);
        SceneObject& view = ViewOf(popup);
        Text& title = *view.Find("Panel/Header/Title")->GetInChildren<Text>(true);
        EXPECT_TRUE(title.Layout().Fits) << title.Value();
        const Rect cross = kit::PopupCloseButton(view).Object().Require<RectTransform>().WorldRect();
        const Rect heading = title.Object().Require<RectTransform>().WorldRect();
        EXPECT_LT(heading.Max().x, cross.Min().x);
        // Ending left of the cross is not enough: the heading must also stay centred on the panel,
        // to within 1 unit, so it can't make room by sliding to the left.
        EXPECT_NEAR(heading.Center().x, view.Find("Panel")->Require<RectTransform>().WorldRect().Center().x, 1.0f);
    }
}

TEST_F(PopupViews, OpeningAgainWhileClosingStartsOverFromHalfSize)
{
    UiEntity& offer = Ui("Offer");
    SceneObject& view = ViewOf(offer);
    offer.isOpen(true);
    world.RunFor(0.2f);
    offer.isOpen(false);
    world.RunFor(0.1f);
    offer.isOpen(true);
    // The closing had brought the scale somewhere between 1 and 0.5. One frame after reopening it
    // is below 0.6, which shows a restart from 0.5 and not a turn back from the size reached.
    world.Frame();
    EXPECT_LT(Scale(view), 0.6f);
    // This wait outlasts what was left of the closing, so if that still ran it would have hidden
    // the view by now.
    world.RunFor(0.3f);
    EXPECT_TRUE(view.ActiveSelf()) << "the stopped closing never hid it";
    EXPECT_FLOAT_EQ(Scale(view), 1.0f);
}

TEST_F(PopupViews, TheCloseButtonAndTheDimmedScreenCloseItUnlessTheBackgroundIsSkipped)
{
    UiEntity& offer = Ui("Offer");
    SceneObject& view = ViewOf(offer);
    offer.isOpen(true);
    world.Frame();
    // The click clears isOpen itself, so the flag can be read with no frame in between; the
    // animation comes later.
    kit::PopupBackground(view).Click();
    EXPECT_FALSE(offer.isOpen());

    UiEntity& notice = Ui("Notice");
    SceneObject& noticeView = ViewOf(notice);
    notice.isOpen(true);
    world.Frame();
    kit::PopupBackground(noticeView).Click();
    EXPECT_TRUE(notice.isOpen());
    kit::PopupCloseButton(noticeView).FakeClick();
    EXPECT_FALSE(notice.isOpen());
    world.RunFor(0.3f);
    EXPECT_FALSE(notice.IsEnabled()) << "destroyed once closed";
}

TEST_F(PopupViews, AClosingPopupWhoseEntityGoesFirstTouchesNothingAfterwards)
{
    // Left the restaurant just after closing: the panel goes with it while its closing still runs, and its pooled
    // view is handed straight to the next one.
    const auto pooledNotice = [this]() -> UiEntity& {
        UiEntity& e = world.contexts().ui.CreateEntity();
        // Pooling is asked for before the view is added. When the entity goes, its view is kept
        // and handed to the next entity made here.
        e.isPooled(true);
        e.isCleanupOnExit(true);
        UiEntityExtensions::AddViewFromTemplate(world.contexts(), e, Template("Notice"), &world.Canvas());
        return e;
    };
    UiEntity& first = pooledNotice();
    SceneObject& view = ViewOf(first);
    first.isOpen(true);
    world.RunFor(0.2f);
    first.isOpen(false);
    // One frame is enough for the closing to start, and leaves most of the shrinking still to come
    // when the entity is destroyed.
    world.Frame();
    first.isDestroyed(true);
    world.Frame();
    // Created right after the destroyed entity was let go, so it may take that one's place. A
    // closing that still ran to its end would then destroy the wrong entity.
    UiEntity& bystander = world.contexts().ui.CreateEntity();
    world.RunFor(0.4f);
    EXPECT_GT(Scale(view), 0.6f) << "the closing stopped when its entity went";
    EXPECT_FALSE(bystander.isDestroyed());

    UiEntity& next = pooledNotice();
    // The checks below mean something only if the very same view is reused, so the test stops here
    // otherwise.
    ASSERT_EQ(&ViewOf(next), &view);
    next.isOpen(true);
    world.RunFor(0.5f);
    EXPECT_TRUE(view.ActiveSelf()) << "the old closing does not hide the new popup";
    EXPECT_TRUE(next.IsEnabled() && !next.isDestroyed()) << "nor destroy the entity in the old one's place";
    EXPECT_EQ(world.engine().Console().ErrorCount(), 0);
}

TEST_F(PopupViews, ALegacyPopupOpensAndClosesAsTheUiOneDoes)
{
    GameEntity& shop = world.contexts().game.CreateEntity();
    shop.AddParent(Weak<SceneObject>(&world.Canvas()));
    shop.AddAsset("Shop");
    // A legacy view is made by AssetFeature while a frame runs, so entityViewOld can't be read
    // before this.
    world.Frame();
    SceneObject& view = shop.entityViewOld().Value->Object();
    EXPECT_FALSE(view.ActiveSelf());
    shop.isOpen(true);
    world.RunFor(0.2f);
    EXPECT_TRUE(view.ActiveSelf());
    kit::PopupCloseButton(view).FakeClick();
    world.RunFor(0.3f);
    EXPECT_FALSE(view.ActiveSelf());
    EXPECT_FALSE(shop.isUseExternalCloseButton());
}

TEST_F(PopupViews, AFullscreenPanelFoundOpenAnimatesInFromTheClosedLook)
{
    UiEntity& map = world.contexts().ui.CreateEntity();
    // The flag is set before there is a view, so no change will be announced to it later. The view
    // has to read the state when it is linked, and begin at alpha 0 although it is already active.
    map.isOpen(true);
    UiEntityExtensions::AddViewFromTemplate(world.contexts(), map, Template("Map"), &world.Canvas());
    SceneObject& view = ViewOf(map);
    EXPECT_TRUE(map.isUseExternalCloseButton());
    EXPECT_TRUE(view.ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(view), 0.0f);
    world.RunFor(0.2f);
    EXPECT_FLOAT_EQ(Alpha(view), 1.0f);
}

TEST_F(PopupViews, ANotificationBadgeShowsWhileItsEntityHasANotification)
{
    SceneObject& badge = world.Canvas().CreateChild("Badge");
    auto& view = badge.Add<NotificationView>();
    GameEntity& item = world.contexts().game.CreateEntity();
    view.Setup(item);
    EXPECT_FALSE(badge.ActiveSelf());
    item.isNotification(true);
    world.Frame();
    EXPECT_TRUE(badge.ActiveSelf());
    item.isNotification(false);
    world.Frame();
    EXPECT_FALSE(badge.ActiveSelf());

    item.isNotification(true);
    // The notification was set just before and no frame has delivered it yet. Taking the listener
    // off now must also keep that pending change from showing the badge.
    view.Cleanup();
    EXPECT_FALSE(item.hasNotificationListener());
    world.Frame();
    EXPECT_FALSE(badge.ActiveSelf()) << "no longer told once cleaned up";
    item.isDestroyed(true);
    world.Frame();
    // This second Cleanup comes after the entity is gone, so it must not reach for it.
    view.Cleanup();
}

// The badge of an open button keeps out of the way of anything open, of either context, and follows its news.
TEST_F(PopupViews, ABadgeHidesWhileAnythingIsOpenAndComesBackWhenItCloses)
{
    SceneObject& badge = world.Canvas().CreateChild("Badge");
    auto& view = badge.Add<ShowWhenNotificationView>();
    GameContext& game = world.contexts().game;
    GameEntity& feature = game.CreateEntity();
    feature.isNotification(true);
    GameEntity& panel = game.CreateEntity();
    UiEntity& popup = world.contexts().ui.CreateEntity();
    UiEntity& other = world.contexts().ui.CreateEntity();
    other.isOpen(true);
    // Init has to look at what is open already, since other opened before the badge began to watch
    // and won't be announced.
    view.Init(feature, world.contexts());
    EXPECT_FALSE(badge.ActiveSelf()) << "a popup was open already";
    other.isOpen(false);
    EXPECT_TRUE(badge.ActiveSelf());

    struct Step
    {
        const char* What;
        std::function<void()> Change;
        bool Shown;
    };
    // The steps build on one another, so their order matters. The badge shows while feature has
    // its notification and nothing is open in either context: after the third step popup still
    // holds it back, after the fourth nothing does. Destroying an open popup counts as closing it.
    const Step steps[] = {
        {"a Game panel opens", [&] { panel.isOpen(true); }, false},
        {"a Ui popup opens over it", [&] { popup.isOpen(true); }, false},
        {"the panel closes, the popup stays", [&] { panel.isOpen(false); }, false},
        {"the popup closes", [&] { popup.isOpen(false); }, true},
        {"the news goes", [&] { feature.isNotification(false); }, false},
        {"a panel opens and closes meanwhile", [&] { panel.isOpen(true), panel.isOpen(false); }, false},
        {"the news comes back", [&] { feature.isNotification(true); }, true},
        {"an open popup is destroyed", [&] { popup.isOpen(true), popup.isDestroyed(true); }, true},
    };
    for (const Step& step : steps)
    {
        // A frame follows each change because notifications reach their listeners during a frame.
        step.Change();
        world.Frame();
        EXPECT_EQ(badge.ActiveSelf(), step.Shown) << step.What;
    }

    view.Dispose();
    EXPECT_FALSE(feature.hasNotificationListener());
    // Either of these two changes would hide a badge that still watched, so its staying visible
    // shows that both watches are off.
    feature.isNotification(false);
    panel.isOpen(true);
    EXPECT_TRUE(badge.ActiveSelf()) << "no longer told once disposed";
    // Destroying the badge with its watch on lets go of both groups.
    panel.isOpen(false);
    view.Init(feature, world.contexts());
    badge.Destroy();
    world.Frame();
    // No expectation follows: a watch left on would call into the destroyed badge at this point.
    panel.isOpen(true);
    world.Frame();
}

} // namespace
} // namespace brindle
