/*
 * Checks the debug drawings through what they leave behind: line segments of a certain colour,
 * messages in the console, or a mesh. A test puts the component into the scene, lets the engine
 * take a Step and then looks at the result; the shape test calls Rebuild itself instead.
 */
#include "support/LooksFixture.h"

#include "engine/host/Device.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "framework/views/EntityViewProxy.h"
#include "model/paths/LinearPath.h"
#include "world/debug/DebugViews.h"
#include "world/views/WorldTemplates.h"

namespace brindle::testing
{
namespace
{

class DebugViewsTest : public LooksFixture
{
protected:
    // Graphics::Of is given an engine that is not const, hence the cast, although the segments are
    // just read here.
    int Red() const
    {
        int red = 0;
        for (const DebugLines::Segment& s : Graphics::Of(const_cast<Engine&>(engine)).Lines().Segments())
            red += s.Tint.R == 1 && s.Tint.G == 0 && s.Tint.B == 0;
        return red;
    }
};

// What a development build draws over an area and a walker: a green ball on each walkable tile, following every
// recount, and the walker's path in cyan.
TEST_F(DebugViewsTest, AreasShowTheirWalkableTilesAndWalkersTheirPath)
{
    engine.Install(std::make_unique<Device>()).IsDevelopmentBuild = true;
    RegisterWorldTemplates(engine);
    // Compares the colour without its alpha, and runs anew at each call, so it sees the lines as
    // they are after the latest Step.
    const auto count = [&](Color tint) {
        int segments = 0;
        for (const DebugLines::Segment& s : Graphics::Of(engine).Lines().Segments())
            segments += s.Tint.R == tint.R && s.Tint.G == tint.G && s.Tint.B == tint.B;
        return segments;
    };
    const Color green{0, 1, 0, 1}, cyan{0, 1, 1, 1};

    GameEntity& area = game().CreateEntity();
    area.isArea(true);
    area.AddWalkableTiles(TileSet{{0, 0}, {1, 0}});
    SceneObject& areaView = engine.Scene().Instantiate(Template("AreaView"));
    WalkableTilesDebugView* tiles = areaView.GetInChildren<WalkableTilesDebugView>(true);
    ASSERT_NE(tiles, nullptr) << "a part of the area's view";
    tiles->Setup(*contexts, area);
    Step();
    // How many segments make up a ball is left open; the number for two tiles serves as the
    // measure for the later count.
    const int two = count(green);
    EXPECT_GT(two, 0);
    // A counter takes a tile: its ball goes.
    area.ReplaceWalkableTiles(TileSet{{0, 0}});
    Step();
    EXPECT_EQ(tiles->Tiles(), (std::vector<Vector2Int>{{0, 0}}));
    // One ball is left of two, so twice its segments must equal the first count. This fails too if
    // the old balls are still among the lines.
    EXPECT_EQ(count(green) * 2, two);

    engine.Templates().Register("Walker", [](SceneObject& root) {
        root.Add<GameEntityViewProxy>();
        root.Add<PathDebugView>();
    });
    GameEntity& walker = game().CreateEntity();
    walker.AddPath(std::make_shared<LinearPath>(std::vector<Vector3>{{0, 0, 0}, {4, 0, 0}}));
    View("Walker", walker);
    Step();
    EXPECT_GT(count(cyan), 0);
}

// The way from node 2 to node 0 leads through node 1, and the log shows it as two steps.
TEST_F(DebugViewsTest, TheGraphTestLogsItsShortestWay)
{
    engine.Console().SetEcho(false);
    engine.Scene().Create("Graph").Add<GraphTest>();
    Step();
    EXPECT_TRUE(engine.Console().Contains("Getting path"));
    EXPECT_TRUE(engine.Console().Contains("Path: 2 -> 1 >> 1 -> 0"));
}

TEST_F(DebugViewsTest, ThePathFindTestDrawsTheRouteOverItsTilesOnlyWhenThereIsOne)
{
    SceneObject& root = engine.Scene().Create("Tiles");
    SceneObject* last = &root;
    // The tiles are children of one root and make a corner: two to the right, then one up. The
    // last one becomes the end of the route.
    for (const Vector3 at : {Vector3{1, 0, 0}, Vector3{2, 0, 0}, Vector3{2, 1, 0}})
    {
        last = &root.CreateChild("Tile");
        last->SetPosition(at);
    }
    auto& test = root.Add<PathFindTest>();
    test.Start = root;
    test.End = *last;
    Step();
    EXPECT_GT(Red(), 0);

    // The new end is at (9, 9) and is no child of the root, so no tile leads there. The red lines
    // of the step before have to be gone as well.
    test.End = engine.Scene().Create("Away");
    test.End->SetPosition({9, 9, 0});
    Step();
    EXPECT_EQ(Red(), 0) << "no route off the tiles";
}

TEST_F(DebugViewsTest, TheShapeTestShowsNothingForNoTilesAndAPitPlateForHoles)
{
    SceneObject& object = engine.Scene().Create("Shape");
    auto& test = object.Add<ShapeTest>();
    test.MeshTarget = object.Add<MeshRenderer>(std::make_shared<Mesh>(), ModelLibrary::Of(engine).World());
    test.Rebuild();
    // With no tiles the empty mesh set above is replaced by none at all.
    EXPECT_EQ(test.MeshTarget->Mesh(), nullptr);
    // (0, 0) is listed twice, so a repeated tile has to be accepted.
    test.Shape = {{0, 0}, {0, 0}, {1, 0}};
    test.GetHole = true;
    test.Rebuild();
    ASSERT_NE(test.MeshTarget->Mesh(), nullptr);
    // The tile at x = 0 begins at -0.5, and ten tiles further out is -10.5.
    EXPECT_NEAR(test.MeshTarget->Mesh()->GetBounds().Min().x, -10.5f, 1e-3f) << "ten tiles of ground round the pits";
}

} // namespace
} // namespace brindle::testing
