/*
 * Drives the popup queue and the numbering of open panels through a test world. Panels are queued
 * with OpenPopup and closed by clearing isOpen, and frames run in between so that the feature can
 * react. The waiting popups are held by one entity of the ui context, which the tests read through
 * popupStack. The fixture builds a new world for each test, so queues don't carry over.
 */
#include "framework/kit/Kit.h"
#include "framework/popups/GameUiFeature.h"
#include "framework/popups/PopupExtensions.h"
#include "framework/views/EntityViews.h"
#include "framework/views/ViewWorld.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

class PopupQueue : public ::testing::Test
{
protected:
    PopupQueue() { world.AddFeature<GameUiFeature>(); }

    UiEntity& Panel() { return world.contexts().ui.CreateEntity(); }
    void Queue(UiEntity& e, bool first = false) { PopupExtensions::OpenPopup(world.contexts(), e, first); }
    void Close(IPanelEntity& e)
    {
        // Clearing the flag only marks the panel as closed; the frame gives the queue its chance
        // to open the next one.
        e.isOpen(false);
        world.Frame();
    }

    testing::ViewWorld world;
};

TEST_F(PopupQueue, PopupsOpenOneAtATimeInTheOrderTheyWereQueued)
{
    UiEntity& a = Panel();
    UiEntity& b = Panel();
    UiEntity& c = Panel();
    Queue(a);
    Queue(b);
    Queue(c);
    Queue(b);
    world.Frame();
    EXPECT_TRUE(a.isOpen());
    EXPECT_FALSE(b.isOpen());
    // The two entries are b and c, as a left the stack when it opened. A second entry for b would
    // make it three.
    EXPECT_EQ(world.contexts().ui.popupStack().Value.size(), 2u) << "b is queued once";

    // A panel that was never queued does not hold the queue back, nor move it on.
    UiEntity& settings = Panel();
    settings.isOpen(true);
    world.Frame();
    Close(settings);
    EXPECT_FALSE(b.isOpen());

    Close(a);
    EXPECT_TRUE(b.isOpen());
    EXPECT_FALSE(c.isOpen());
    Close(b);
    EXPECT_TRUE(c.isOpen());
}

TEST_F(PopupQueue, APopupQueuedFirstWaitsOnlyForTheOneThatIsOpen)
{
    UiEntity& a = Panel();
    UiEntity& b = Panel();
    UiEntity& c = Panel();
    Queue(a);
    world.Frame();
    Queue(b);
    Queue(c);
    UiEntity& idle = Panel();
    // Passing true puts idle ahead of b and c, which were queued earlier, but a is already open
    // and is not closed for it.
    Queue(idle, true);
    world.Frame();
    EXPECT_TRUE(a.isOpen());
    EXPECT_FALSE(idle.isOpen());
    Close(a);
    EXPECT_TRUE(idle.isOpen());
    EXPECT_FALSE(b.isOpen());
}

TEST_F(PopupQueue, PopupsThatWentAwayAreDroppedAndAnOpenPanelIsNotQueued)
{
    UiEntity& open = Panel();
    open.isOpen(true);
    Queue(open);
    EXPECT_FALSE(open.isPopup());

    UiEntity& a = Panel();
    UiEntity& b = Panel();
    UiEntity& blocker = Panel();
    Queue(blocker);
    world.Frame();
    Queue(a);
    Queue(b);
    // Both waiting popups go while blocker is still open, so closing blocker finds no living popup
    // to open and the stack must end up empty.
    a.isDestroyed(true);
    b.isDestroyed(true);
    world.Frame();
    Close(blocker);
    EXPECT_TRUE(world.contexts().ui.popupStack().Value.empty());
}

TEST_F(PopupQueue, TheIdleCashPopupJumpsTheQueueAndGoesWithTheRestaurant)
{
    world.contexts().ui.SetSafeAreaParent(Weak<SceneObject>(&world.Canvas()));
    RegisterTemplate(world.engine(), "IdleCashPopup", [](SceneObject& root) { kit::UiPopup(root, "Welcome back"); });
    UiEntity& offer = Panel();
    UiEntity& invite = Panel();
    Queue(offer);
    world.Frame();
    Queue(invite);
    // With offer open and invite waiting, the new popup must go in front of invite to be the one
    // that opens next.
    UiEntity& idle = UiContextExtensions::OpenIdleCashPanel(world.contexts());
    EXPECT_TRUE(idle.isCleanupOnExit());
    EXPECT_EQ(&UiContextExtensions::OpenIdleCashPanel(world.contexts()), &idle) << "one idle-cash popup";
    Close(offer);
    EXPECT_TRUE(idle.isOpen());
    EXPECT_FALSE(invite.isOpen());
}

TEST_F(PopupQueue, TheQueueGoesWithTheRestaurant)
{
    Queue(Panel());
    UiEntity* queue = world.contexts().ui.popupStackEntity();
    ASSERT_NE(queue, nullptr);
    EXPECT_TRUE(queue->isCleanupOnExit());
}

TEST_F(PopupQueue, OpenPanelsOfBothContextsAreNumberedInTheOrderTheyOpened)
{
    GameEntity& shop = world.contexts().game.CreateEntity();
    UiEntity& character = Panel();
    character.isOpen(true);
    // character opened first, yet shop gets 0: both opened before the same frame, and within one
    // numbering run the order between them isn't known.
    shop.isOpen(true);
    world.Frame();
    EXPECT_EQ(shop.openIndex().Value, 0) << "between two runs, Game panels come first";
    EXPECT_EQ(character.openIndex().Value, 1);

    UiEntity& chest = Panel();
    chest.isOpen(true);
    world.Frame();
    EXPECT_EQ(chest.openIndex().Value, 2);

    // Closed and opened again before the numbering runs: it keeps its place.
    character.isOpen(false);
    character.isOpen(true);
    world.Frame();
    EXPECT_EQ(character.openIndex().Value, 1);

    // Closing shop takes its number away and closes the gap, so character moves from 1 to 0 and
    // chest from 2 to 1.
    Close(shop);
    EXPECT_FALSE(shop.hasOpenIndex());
    EXPECT_EQ(character.openIndex().Value, 0);
    EXPECT_EQ(chest.openIndex().Value, 1);
}

} // namespace
} // namespace brindle
