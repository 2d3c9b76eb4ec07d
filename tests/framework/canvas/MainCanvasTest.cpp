/*
 * Checks the main canvas: its safe area, the room for a banner and the views placed under it.
 * Every test first calls Start with a screen and a safe area, which adds the feature and runs a
 * frame; the parent object for views can then be read from the interface context. Views are
 * requested through the context and creation helpers and checked by their entity and parent.
 */
#include "framework/canvas/MainCanvas.h"
#include "engine/core/Console.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/canvas/MainCanvasFeature.h"
#include "framework/canvas/UiContextExtensions.h"
#include "framework/views/EntityViewCreationService.h"
#include "framework/views/EntityViewProxy.h"
#include "framework/views/EntityViews.h"
#include "framework/views/ViewWorld.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// The least a template needs to count as an interface view; its setup does nothing.
class Panel final : public UiEntityView
{
protected:
    void Setup() override {}
};

class MainCanvasTest : public ::testing::Test
{
protected:
    // Screen and safe area are set before the feature's first frame, so that it starts from these
    // values.
    void Start(Vector2Int screen, Rect safeArea)
    {
        world.engine().SetScreenSize(screen);
        world.engine().SetSafeArea(safeArea);
        world.AddFeature<MainCanvasFeature>();
        world.Frame();
    }
    UiContext& ui() { return world.contexts().ui; }

    testing::ViewWorld world;
};

TEST_F(MainCanvasTest, TheSafeAreaKeepsViewsClearOfTheNotchAndTheHomeIndicator)
{
    Start({1080, 2400}, {0, 48, 1080, 2232});
    // The safe area ends at 48 + 2232 = 2280 of 2400, leaving 120 above and 48 below. Both are
    // scaled by 0.8 in canvas units: 96 and 38.4.
    EXPECT_FLOAT_EQ(ui().safeArea().TopPadding, 96.0f);
    EXPECT_FLOAT_EQ(ui().safeArea().BottomPadding, 38.4f);
    ASSERT_TRUE(ui().hasSafeAreaParent());
    SceneObject& container = *ui().safeAreaParent().Value;
    // The insets sit on the container's parent, so views placed in the container need no offsets
    // of their own. The top one is negative, as it pulls the upper edge down.
    auto& area = container.Parent()->Require<RectTransform>();
    EXPECT_FLOAT_EQ(area.OffsetMin().y, 38.4f);
    EXPECT_FLOAT_EQ(area.OffsetMax().y, -96.0f);
    ASSERT_TRUE(ui().isMainCanvas());
    EXPECT_TRUE(container.GetInParent<Canvas>() != nullptr);
}

TEST_F(MainCanvasTest, AScreenWithoutInsetsLogsNoPaddings)
{
    Start({540, 960}, {0, 0, 540, 960});
    EXPECT_EQ(ui().safeArea().TopPadding, 0.0f);
    EXPECT_TRUE(world.engine().Console().Contains("SAFE AREA: top0 bottom: 0"));
}

TEST_F(MainCanvasTest, TheBannersRoomShowsWhileABannerIsWanted)
{
    Start({540, 960}, {0, 0, 540, 960});
    // The banner's room is found beside the container, under the same parent.
    SceneObject& banner = *ui().safeAreaParent().Value->Parent()->Find("BannerSafeArea");
    EXPECT_FALSE(banner.ActiveSelf());
    for (bool wanted : {true, false, true})
    {
        world.contexts().game.isShowBanner(wanted);
        world.Frame();
        EXPECT_EQ(banner.ActiveSelf(), wanted);
    }
}

TEST_F(MainCanvasTest, AUniqueViewIsMadeOnceUnderTheSafeArea)
{
    Start({540, 960}, {0, 0, 540, 960});
    int made = 0;
    // The counter goes up whenever the template is built, which tells a reused view from a second
    // one.
    world.engine().Templates().Register("IdleCashPopup", [&made](SceneObject& root) {
        ++made;
        root.Add<UiEntityViewProxy>();
        root.Add<Panel>();
    });
    UiEntity& first = UiContextExtensions::GetOrCreateUniqueView(world.contexts(), "IdleCashPopup");
    UiEntity& second = UiContextExtensions::GetOrCreateUniqueView(world.contexts(), "IdleCashPopup");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(first.viewObjectLink().Value->Parent(), ui().safeAreaParent().Value.Get());
    EXPECT_EQ(UiContextExtensions::GetUniqueView(ui(), "IdleCashPopup"), &first);

    first.isDestroyed(true);
    // The view is still there until a frame has handled the destroyed flag; after that the name is
    // free and the next request builds a new one.
    world.Frame();
    EXPECT_EQ(UiContextExtensions::GetUniqueView(ui(), "IdleCashPopup"), nullptr);
    UiContextExtensions::GetOrCreateUniqueView(world.contexts(), "IdleCashPopup");
    EXPECT_EQ(made, 2);
}

TEST_F(MainCanvasTest, ALegacyPanelOnTheMainCanvasIsParentedToTheSafeArea)
{
    Start({540, 960}, {0, 0, 540, 960});
    // No frame is run and no template is registered: the check covers the asset name and parent
    // written to the entity, not a built view.
    GameEntity& panel = EntityViewCreationService::CreateMainCanvasViewOld(world.contexts(), "Shop");
    EXPECT_EQ(panel.asset().Value, "Shop");
    EXPECT_EQ(panel.parent().Value.Get(), ui().safeAreaParent().Value.Get());
}

} // namespace
} // namespace brindle
