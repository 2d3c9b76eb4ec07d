#include "support/LooksFixture.h"

#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "world/debug/DebugViews.h"

namespace brindle::testing
{
namespace
{

class DebugViewsTest : public LooksFixture
{
protected:
    int Red() const
    {
        int red = 0;
        for (const DebugLines::Segment& s : Graphics::Of(const_cast<Engine&>(engine)).Lines().Segments())
            red += s.Tint.R == 1 && s.Tint.G == 0 && s.Tint.B == 0;
        return red;
    }
};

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
    EXPECT_EQ(test.MeshTarget->Mesh(), nullptr);
    test.Shape = {{0, 0}, {0, 0}, {1, 0}};
    test.GetHole = true;
    test.Rebuild();
    ASSERT_NE(test.MeshTarget->Mesh(), nullptr);
    EXPECT_NEAR(test.MeshTarget->Mesh()->GetBounds().Min().x, -10.5f, 1e-3f) << "ten tiles of ground round the pits";
}

} // namespace
} // namespace brindle::testing
