/*
 * Follows tiles on their way to a mesh: borders are traced round them, grouped into shapes with
 * holes, their corners rounded, and the result built as a flat top with walls. Most expected
 * values can be worked out from a single tile or from a ring of eight. Outlines take a tile as the
 * square from its position to one further along each axis, while the finished meshes are centred
 * on the tile's position.
 */
#include "world/meshes/MeshTools.h"
#include "engine/core/Console.h"
#include "engine/render/Mesh.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brindle::MeshTools
{
namespace
{

using ::testing::ElementsAre;

// A block of 3 by 3 without its centre, so it has an outer outline and one hole.
std::vector<Vector2Int> Ring()
{
    std::vector<Vector2Int> tiles;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (x != 1 || y != 1)
                tiles.push_back({x, y});
    return tiles;
}

TEST(EdgeSolver, OutlinesKeepOnlyCornersAndRunClockwise)
{
    const std::vector<Border> one = EdgeSolver::GetBorders({{0, 0}});
    ASSERT_EQ(one.size(), 1u);
    // Starts at the top left corner. P0 and P2 of the bounds are the lowest and the highest
    // corner.
    EXPECT_THAT(one[0].Points(), ElementsAre(Vector2Int{0, 1}, Vector2Int{1, 1}, Vector2Int{1, 0}, Vector2Int{0, 0}));
    EXPECT_EQ(one[0].Bounds().P0, (Vector2{0, 0}));
    EXPECT_EQ(one[0].Bounds().P2, (Vector2{1, 1}));

    const std::vector<Border> row = EdgeSolver::GetBorders({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_EQ(row.size(), 1u);
    // The points where two tiles of the row meet lie on a straight side and are dropped.
    EXPECT_EQ(row[0].Points().size(), 4u);

    const std::vector<Border> corner = EdgeSolver::GetBorders({{0, 0}, {1, 1}});
    ASSERT_EQ(corner.size(), 2u) << "tiles that touch only at a corner";
    EXPECT_EQ(corner[0].Points().size(), 4u);
    EXPECT_EQ(corner[1].Points().size(), 4u);

    const std::vector<Border> ring = EdgeSolver::GetBorders(Ring());
    ASSERT_EQ(ring.size(), 2u);
    // The hole's outline runs clockwise like the outer one, so the direction cannot tell them
    // apart.
    for (const Border& border : ring)
        EXPECT_TRUE(IsClockwise(border.Points()));
}

TEST(EdgeSolver, AnOutlineOfMoreThanAThousandSidesIsCutOffWithAnError)
{
    // A staircase: every tile adds two corners to the one outline.
    std::vector<Vector2Int> stairs;
    // The 1200 tiles make one strip 601 wide and 600 high, with 2402 unit sides round it, well
    // past the limit.
    for (int i = 0; i < 600; ++i)
        stairs.insert(stairs.end(), {{i, i}, {i + 1, i}});
    Console console;
    console.SetEcho(false);
    // Going past the limit throws nothing; the error is only logged to the console passed in.
    EdgeSolver::GetBorders(stairs, &console);
    EXPECT_EQ(console.ErrorCount(), 1);
    EXPECT_TRUE(console.Contains("EdgeSolver exceeded maximum iterations on edge solving"));
    EXPECT_EQ(ErrorLogger::Format("x"), "<color=#FF007F> <b>[ERROR]: </b>x</color>");
}

TEST(ShapeBuilder, ARingIsOneShapeWithItsCentreAsAHole)
{
    const std::vector<Shape> plain = ShapeBuilder::GetShapes(Ring());
    ASSERT_FALSE(plain.empty());
    ASSERT_EQ(plain[0].Holes.size(), 1u);
    EXPECT_EQ(plain[0].Holes[0].Bounds().P0, (Vector2{1, 1}));

    // As pits: the frame is the ground, the ring a pit, and its centre an island of ground inside it.
    const std::vector<Shape> pits = ShapeBuilder::GetShapes(Ring(), 2);
    // The root comes last and the island first. The root starts at -2 because the frame reaches 2
    // tiles beyond the ring, whose lowest corner is at 0.
    ASSERT_EQ(pits.size(), 2u);
    EXPECT_TRUE(pits[1].IsRoot);
    EXPECT_EQ(pits[1].Outline.Bounds().P0, (Vector2{-2, -2}));
    EXPECT_FALSE(pits[0].IsRoot);
    EXPECT_EQ(pits[0].Outline.Bounds().P0, (Vector2{1, 1}));
}

TEST(MeshGenerator, CornersAreRoundedByTheRadiusAlongBothSides)
{
    const std::vector<Vector2Int> square{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    CornerConfig config;
    const std::vector<Vector2> round = MeshGenerator::GetWithRoundedCorners(square, {0, 0}, config);
    // Five points for each of the four corners, so indices 0 to 4 are the first corner rounded.
    ASSERT_EQ(round.size(), 20u);
    // The first corner rounded is the one at index 1, (0, 1): from 0.25 below it to 0.25 right of it.
    EXPECT_NEAR(round[0].x, 0.0f, 1e-5f);
    EXPECT_NEAR(round[0].y, 0.75f, 1e-5f);
    EXPECT_NEAR(round[4].x, 0.25f, 1e-5f);
    EXPECT_NEAR(round[4].y, 1.0f, 1e-5f);
    // A corner type outside the known ones is refused instead of being treated as a plain corner.
    config.Type = CornerType(7);
    EXPECT_THROW(MeshGenerator::GetWithRoundedCorners(square, {0, 0}, config), std::out_of_range);

    // Every side moves outwards by 0.08 and the points keep their order, so index 0 is still the
    // lowest corner and index 2 the highest.
    const std::vector<Vector2> wider = MeshGenerator::GetOffsetPoly({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 0.08f);
    EXPECT_NEAR(wider[0].x, -0.08f, 1e-5f);
    EXPECT_NEAR(wider[0].y, -0.08f, 1e-5f);
    EXPECT_NEAR(wider[2].x, 1.08f, 1e-5f);
    EXPECT_NEAR(wider[2].y, 1.08f, 1e-5f);
}

TEST(MeshGenerator, TheShapeMeshIsAFlatTopOverWallsWithAPitForEveryHole)
{
    const std::shared_ptr<Mesh> mesh = MeshGenerator::GetShapeMesh(Ring(), CornerConfig{});
    ASSERT_GT(mesh->TriangleCount(), 0u);
    mesh->Validate();
    // Depth grows with z: the top lies at 0 and the walls reach 1. Both values start at the wrong
    // end so that the triangles have to move them.
    float top = 1, bottom = 0;
    bool overCentre = false;
    for (std::size_t i = 0; i < mesh->Indices().size(); i += 3)
    {
        const Vector3 a = mesh->Positions()[mesh->Indices()[i]], b = mesh->Positions()[mesh->Indices()[i + 1]],
                      c = mesh->Positions()[mesh->Indices()[i + 2]];
        const Vector3 middle = (a + b + c) / 3.0f;
        top = std::min(top, middle.z);
        bottom = std::max(bottom, middle.z);
        // Only triangles lying flat in the top count here. The walls of the hole also come near
        // the centre, but they reach below 0.
        if (a.z == 0 && b.z == 0 && c.z == 0 && glm::length(Vector2(middle) - Vector2{1, 1}) < 0.3f)
            overCentre = true;
    }
    EXPECT_EQ(top, 0.0f);
    // A wall from 0 to 1 cut into two triangles has their middles at a third and two thirds, so
    // the deepest middle stays short of 1.
    EXPECT_GT(bottom, 0.5f) << "walls reach down to 1";
    EXPECT_FALSE(overCentre) << "the centre tile is a hole in the top";

    const std::shared_ptr<Mesh> pits = MeshGenerator::GetHoleMesh({{0, 0}}, 3, CornerConfig{});
    pits->Validate();
    // The tile at 0 reaches half a tile to the left, and the frame adds 3 more.
    EXPECT_NEAR(pits->GetBounds().Min().x, -3.5f, 1e-4f);
}

} // namespace
} // namespace brindle::MeshTools
