#include "engine/render/Camera.h"
#include "engine/render/GpuFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/buttons/ViewButton.h"
#include "generated/Contexts.h"
#include "simulation/stations/views/StationUpgradePopup.h"
#include "support/TestApp.h"

#include "engine/ui/Canvas.h"

#include <algorithm>
#include <fmt/format.h>

namespace brindle
{
namespace
{

using testing::TestApp;

// A tapped station's panel in the running game, standing over the station, drawn whole at a small and a tall phone's
// size and written out for a person to look at.
class StationPopupLook : public testing::GpuTest
{
protected:
    // A real tap on the station's tile, as the camera shows it.
    static StationUpgradePopupView* Open(TestApp& app, GameEntity& station)
    {
        const Camera& camera = *app.Contexts().game.mainCamera().Value.Get();
        const Vector2Int tile = station.gridPosition().Value;
        const Vector2 at(camera.WorldToScreenPoint({float(tile.x), float(tile.y), 0.0f}));
        app.Engine().Input().PointerDown(at);
        app.Engine().Input().PointerUp(at);
        app.RunFor(0.5);
        for (GameEntity& popup : app.Contexts().game.GetGroup(GameMatcher::StationUpgradePopup()))
            if (popup.hasEntityViewOld())
                return dynamic_cast<StationUpgradePopupView*>(popup.entityViewOld().Value.Get());
        return nullptr;
    }
};

TEST_F(StationPopupLook, StandsOverItsStationOnTheScreenAndTakesTapsWhereItIsDrawn)
{
    for (const Vector2Int screen : {Vector2Int{540, 960}, Vector2Int{1080, 2340}})
    {
        TestApp app(TestApp::ShippedAssets(), screen);
        app.StartAndWaitForGame();
        GameContext& game = app.Contexts().game;
        // The first station shows once the first guest has ordered.
        GameEntity* station = ContextsExtensions::GetEntityWithStationIdx(game, 0);
        ASSERT_NE(station, nullptr);
        ASSERT_TRUE(app.RunUntil([&] { return !station->isHidden(); }, 30.0));
        StationUpgradePopupView* view = Open(app, *station);
        ASSERT_NE(view, nullptr);

        for (Text* text : view->Object().GetAllInChildren<Text>())
            EXPECT_TRUE(text->Layout().Fits) << text->Object().Path() << ": " << text->Value();
        // All of the panel is on the screen, and its arrow over the station.
        const Rect panel = view->PopupParent->WorldRect();
        EXPECT_GE(panel.Min().x, 0.0f);
        EXPECT_LE(panel.Max().x, float(screen.x));
        EXPECT_GE(panel.Min().y, 0.0f);
        EXPECT_LE(panel.Max().y, float(screen.y));
        const Camera& camera = *game.mainCamera().Value.Get();
        const Vector2Int tile = station->gridPosition().Value;
        const Vector3 over = camera.WorldToScreenPoint({float(tile.x), float(tile.y), 0.0f});
        EXPECT_NEAR(view->ArrowTransform->WorldRect().Center().x, over.x, 2.0f);

        testing::ShotRenderer renderer(app.Engine());
        // Drawn over the floor's labels, the nearer ones too.
        const auto canvases = UiSystem::Of(app.Engine()).Canvases();
        const auto own = std::find(canvases.begin(), canvases.end(), view->Canvas.Get());
        ASSERT_NE(own, canvases.end());
        for (auto later = own + 1; later != canvases.end(); ++later)
            EXPECT_FALSE((*later)->InWorld()) << (*later)->Object().Path();
        app.Frame();
        renderer.Shoot().SavePng(ShotPath(fmt::format("station-popup-{}x{}.png", screen.x, screen.y)));

        // A real tap on its close button, found where it is drawn, closes it.
        app.Tap(view->CloseButton->Object());
        EXPECT_FALSE(station->isSelected());
        app.RunFor(0.5);
        EXPECT_EQ(game.GetGroup(GameMatcher::StationUpgradePopup()).Count(), 0);
    }
}

// With the floor scrolled to either end, the panel stands where the whole of it, its buy button too, is on the
// screen.
TEST_F(StationPopupLook, ThePanelAndItsButtonStayOnTheScreenWhereverTheFloorIsScrolled)
{
    const Vector2Int screen{540, 960};
    TestApp app(TestApp::ShippedAssets(), screen);
    app.StartAndWaitForGame();
    GameContext& game = app.Contexts().game;
    GameEntity* station = ContextsExtensions::GetEntityWithStationIdx(game, 0);
    ASSERT_NE(station, nullptr);
    ASSERT_TRUE(app.RunUntil([&] { return !station->isHidden(); }, 30.0));
    SceneObject& dolly = *game.mainCamera().Value.Get()->Object().Parent();
    for (const float end : {game.cameraScrollLimits().Min, game.cameraScrollLimits().Max})
    {
        SCOPED_TRACE(end);
        Vector3 position = dolly.Position();
        position.y = end;
        dolly.SetPosition(position);
        app.RunFor(0.2);

        StationUpgradePopupView* view = Open(app, *station);
        ASSERT_NE(view, nullptr);
        const Rect panel = view->PopupParent->WorldRect();
        EXPECT_GE(panel.Min().y, 0.0f);
        EXPECT_LE(panel.Max().y, float(screen.y));
        const Rect buy = view->BuyButton->Object().Require<RectTransform>().WorldRect();
        EXPECT_GE(buy.Min().y, 0.0f);
        EXPECT_LE(buy.Max().y, float(screen.y));
        app.Tap(view->CloseButton->Object());
        app.RunFor(0.5);
    }
}

} // namespace
} // namespace brindle
