#include "app/RestaurantScreen.h"
#include "engine/Engine.h"
#include "engine/io/FileStore.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/InterfaceRoom.h"
#include "framework/camera/MainCameraView.h"
#include "model/GameAssets.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "simulation/input/views/InputView.h"
#include "world/layout/LayoutAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fmt/format.h>
#include <string>
#include <vector>

namespace brindle::testing
{
namespace
{

struct Spot
{
    std::string What;
    Vector3 At;
};

// What a player taps or looks for on a floor: its stations, tables and area signs, and the restaurant's sign over
// the back wall, at its board's two upper corners.
std::vector<Spot> SpotsOf(const RestaurantLayoutConfig& layout)
{
    std::vector<Spot> spots;
    for (const AreaData& area : layout.AreaData)
    {
        for (const StationData& station : area.Stations)
            spots.push_back({fmt::format("station {} of area {}", station.Idx, area.Idx),
                             {float(station.Position.x), float(station.Position.y), InputView::Height}});
        for (const LockData& lock : area.LockData)
            spots.push_back({fmt::format("the sign of area {}", area.Idx),
                             Vector3{lock.Position.x, lock.Position.y, 0.0f} +
                                 Euler(Vector3{MainCameraView::Tilt, 0.0f, 0.0f}) * Vector3{0.0f, 0.0f, -1.1f}});
    }
    for (const TableData& table : layout.Tables)
        spots.push_back({"a table", {table.Position.x, table.Position.y, -0.5f}});
    const RestaurantBounds& floor = layout.RestaurantBounds;
    const float middle = 0.5f * float(floor.Min.x + floor.Max.x);
    for (const float side : {-1.2f, 1.2f})
        spots.push_back({"the restaurant's sign", {middle + side, float(floor.Max.y) + 0.9f, -1.8f}});
    return spots;
}

// Whether a screen point, in pixels from the bottom left, lies clear of the interface's strips and side columns.
bool Free(Vector2 point, Vector2 screen, const InterfaceRoom& room)
{
    const float scale = room.Scale(screen);
    const float fromTop = screen.y - point.y;
    if (point.x < 0.0f || point.x > screen.x || fromTop < room.Top * scale || point.y < room.Bottom * scale)
        return false;
    const float side = room.SideWidth * scale;
    if (point.x < side && fromTop < room.LeftDepth * scale)
        return false;
    return !(point.x > screen.x - side && fromTop < room.RightDepth * scale);
}

class CameraRoom : public ::testing::Test
{
protected:
    CameraRoom() : engine({.EchoConsole = false})
    {
        engine.Install(std::make_unique<GameAssets>(std::make_unique<DirectoryFileStore>("assets")));
        // Posed as the game's camera: leaning back on its rig and looking at the rig's origin.
        SceneObject& rig = engine.Scene().Create("Rig");
        SceneObject& eye = rig.CreateChild("Eye");
        eye.SetLocalRotation(Euler(MainCameraView::Tilt, 0, 0));
        eye.SetLocalPosition(eye.LocalRotation() * Vector3{0, 0, -60});
        camera = &eye.Add<Camera>();
        camera->NearClip = 1;
        camera->FarClip = 200;
    }

    std::shared_ptr<const RestaurantLayoutConfig> Plan(const std::string& path)
    {
        return LayoutAssets::Read(*GameAssets::Of(engine).Read(path), path, engine.Scene());
    }

    Engine engine;
    Camera* camera = nullptr;
};

// On a phone, a tall phone, a large one and a window wider than it is tall, every station, table and sign of every
// floor plan can be scrolled clear of the buttons and counters around the restaurant, and the framing keeps each
// restaurant's whole width on the screen.
TEST_F(CameraRoom, EverythingOnEveryFloorCanBeScrolledClearOfTheInterface)
{
    const InterfaceRoom room = RestaurantRoom();
    std::vector<std::string> plans;
    for (const auto& entry : std::filesystem::directory_iterator("assets/layouts"))
        if (entry.path().extension() == ".plan")
            plans.push_back("layouts/" + entry.path().filename().string());
    ASSERT_GE(plans.size(), 16u);
    for (const Vector2Int size : {Vector2Int{540, 960}, Vector2Int{1080, 1920}, Vector2Int{1280, 800},
                                  Vector2Int{720, 1600}, Vector2Int{1080, 2340}})
    {
        engine.SetScreenSize(size);
        const Vector2 screen(size);
        for (const std::string& path : plans)
        {
            const auto layout = Plan(path);
            const FloorFraming framing =
                Framing::ForFloor(layout->RestaurantBounds, path != "layouts/BrindleCorner.plan", screen, room);
            camera->OrthographicSize = framing.OrthoSize;
            ASSERT_LE(framing.Min, framing.Max) << path;
            const RestaurantBounds& floor = layout->RestaurantBounds;
            EXPECT_LE(float(floor.Max.x - floor.Min.x + 1), framing.OrthoSize * 2.0f * screen.x / screen.y + 1e-3f)
                << path << " at " << size.x << "x" << size.y << ": the floor's width fits the screen";
            for (const Spot& spot : SpotsOf(*layout))
            {
                bool reached = false;
                for (float y = framing.Min; y <= framing.Max + 1e-3f && !reached; y += 0.125f)
                {
                    camera->Object().Parent()->SetPosition({framing.Box.Center.x, y, 0});
                    const Vector3 point = camera->WorldToScreenPoint(spot.At);
                    reached = Free({point.x, point.y}, screen, room);
                }
                EXPECT_TRUE(reached) << path << " at " << size.x << "x" << size.y << ": " << spot.What << " at "
                                     << spot.At.x << ", " << spot.At.y;
            }
            // Scrolled as far towards the street as it goes, the screen's lower edge still shows paving, not lawn.
            camera->Object().Parent()->SetPosition({framing.Box.Center.x, framing.Min, 0});
            const float pavedEnd = float(floor.Min.y) - 0.5f - BoundsHelper::PavedDepth;
            EXPECT_LE(camera->WorldToScreenPoint({framing.Box.Center.x, pavedEnd, 0}).y, 0.0f)
                << path << " at " << size.x << "x" << size.y << ": bare lawn below the street";
            // Where the whole restaurant fits between the strips, it is all there from the start.
            camera->Object().Parent()->SetPosition({framing.Box.Center.x, framing.Start, 0});
            const Vector3 sign = camera->WorldToScreenPoint(SpotsOf(*layout).back().At);
            const Vector3 front = camera->WorldToScreenPoint({float(floor.Min.x), float(floor.Min.y) - 0.5f, 0});
            const float scale = room.Scale(screen);
            if (sign.y - front.y < screen.y - (room.Top + room.Bottom) * scale - 2.0f)
            {
                EXPECT_LE(sign.y, screen.y - room.Top * scale + 0.5f) << path << " at " << size.x << "x" << size.y;
                EXPECT_GE(front.y, room.Bottom * scale - 0.5f) << path << " at " << size.x << "x" << size.y;
            }
        }
    }
}

} // namespace
} // namespace brindle::testing
