/*
 * Checks the mesh that BuildMesh makes of a straight path along y: its counts, its first ring and
 * where the sleepers lie. The rails' vertices come first, and the sleepers' follow from 800 on, 8
 * apiece.
 */
#include "engine/render/Mesh.h"
#include "model/paths/LinearPath.h"
#include "world/rails/RailMeshView.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

std::shared_ptr<Mesh> Straight(float length)
{
    return RailMeshView::BuildMesh(LinearPath(std::vector<Vector3>{{0, 0, 0}, {0, length, 0}}));
}

TEST(RailMesh, TwoRailsOfAHundredRingsAndTwoSleepersAUnit)
{
    struct Case
    {
        float Length;
        std::size_t Sleepers;
    };
    for (const Case c : {Case{5.5f, 10}, Case{0.9f, 0}, Case{1.0f, 2}})
    {
        const std::shared_ptr<Mesh> mesh = Straight(c.Length);
        // 2 rails * 100 rings * 4 corners = 800, and 2 * 99 gaps * 6 triangles = 1188. Sleepers go
        // by whole units of length: 5.5 gives 10, not 11, and 0.9 gives none.
        EXPECT_EQ(mesh->VertexCount(), 800 + 8 * c.Sleepers) << c.Length;
        EXPECT_EQ(mesh->TriangleCount(), 1188 + 10 * c.Sleepers) << c.Length;
        mesh->Validate();
    }
    const std::shared_ptr<Mesh> mesh = Straight(5.5f);
    const std::vector<Vector3>& p = mesh->Positions();
    const Vector3 firstRing[] = {{-0.22f, 0, 0.05f}, {-0.22f, 0, -0.05f}, {-0.28f, 0, -0.05f}, {-0.28f, 0, 0.05f}};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(glm::length(p[std::size_t(k)] - firstRing[k]), 0.0f, 1e-5f) << k;
    // The sleepers are centred evenly from one end to the other.
    for (int i = 0; i < 10; ++i)
    {
        // Corners 0 and 2 lie on either side of the centre, so their mean is the centre itself;
        // the last one is at 5.5 * 9 / 9, the very end.
        const Vector3 a = p[800 + 8 * std::size_t(i)], c = p[800 + 8 * std::size_t(i) + 2];
        EXPECT_NEAR(0.5f * (a.y + c.y), 5.5f * float(i) / 9.0f, 1e-4f) << i;
    }
    EXPECT_EQ(Straight(5.5f)->Positions(), p) << "the same path gives the same mesh";
}

} // namespace
} // namespace brindle
