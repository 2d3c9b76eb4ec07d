/*
 * Judges generated shapes and mesh operations by their numbers alone, without drawing anything.
 * InwardFaces is the shared measure: it counts triangles wound towards the origin, so the meshes
 * given to it have to surround the origin. The tests build shapes, move or mirror them with
 * Append, and compare winding, bounds and normals, and the last one feeds Validate broken data.
 */
#include "engine/render/Shapes.h"
#include "engine/render/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// Every face of a convex shape centred on the origin must look away from the centre, or culling would hide it.
int InwardFaces(const Mesh& mesh)
{
    int inward = 0;
    const auto& p = mesh.Positions();
    const auto& index = mesh.Indices();
    for (std::size_t i = 0; i < index.size(); i += 3)
    {
        const Vector3 a = p[index[i]], b = p[index[i + 1]], c = p[index[i + 2]];
        // The winding decides the direction: (-1,-1,0), (0,1,0), (1,-1,0) gives a vector along -z.
        // The triangle's middle, taken from the origin, points outward, so a positive dot product
        // means an outward face. A triangle without area gives 0 and is counted as inward.
        const Vector3 face = glm::cross(b - a, c - a);
        if (glm::dot(face, (a + b + c) / 3.0f) <= 0.0f)
            ++inward;
    }
    return inward;
}

struct ShapeCase
{
    const char* Name;
    Mesh Shape;
    Vector3 Size;
};

TEST(Shapes, FaceOutwardAndFillTheirSize)
{
    // Three different sides, so that a shape with two axes swapped fails the bounds check.
    const Vector3 size{1.2f, 0.8f, 0.6f};
    const Color red = Color::Hex(0xEF4B5B);
    // Pairs of radius and height. The profile starts and ends at radius 0, which closes the shape
    // at both ends.
    const std::vector<Vector2> vase{{0.0f, 0.0f}, {0.3f, 0.0f}, {0.45f, 0.3f}, {0.2f, 0.7f}, {0.0f, 0.7f}};
    ShapeCase cases[] = {
        {"sharp box", shapes::RoundedBox(size, 0.0f, red), size},
        {"rounded box", shapes::RoundedBox(size, 0.15f, red), size},
        {"cylinder", shapes::Cylinder(size, 0.0f, red), size},
        {"rounded cylinder", shapes::Cylinder(size, 0.1f, red), size},
        {"cone", shapes::Cone(size, 0.0f, red), size},
        {"frustum", shapes::Cone(size, 0.5f, red), size},
        {"sphere", shapes::Sphere(size, red), size},
    };
    for (ShapeCase& shape : cases)
    {
        SCOPED_TRACE(shape.Name);
        EXPECT_NO_THROW(shape.Shape.Validate());
        // A plain box has 12 triangles, and one lacking a side would have 10 and fail.
        EXPECT_GT(shape.Shape.TriangleCount(), 10u);
        EXPECT_EQ(InwardFaces(shape.Shape), 0);
        const Bounds bounds = shape.Shape.GetBounds();
        EXPECT_NEAR(bounds.Size().x, shape.Size.x, 1e-4f);
        EXPECT_NEAR(bounds.Size().y, shape.Size.y, 1e-4f);
        EXPECT_NEAR(bounds.Size().z, shape.Size.z, 1e-4f);
        EXPECT_NEAR(glm::length(bounds.Center), 0.0f, 1e-4f);
        for (const Vector3& n : shape.Shape.Normals())
            EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    }

    // A lathe stands on its base and rises towards -z, whichever way round its profile is listed.
    Mesh upward = shapes::Lathe(vase, red);
    std::vector<Vector2> reversed(vase.rbegin(), vase.rend());
    Mesh downward = shapes::Lathe(reversed, red);
    for (Mesh* lathe : {&upward, &downward})
    {
        EXPECT_NEAR(lathe->GetBounds().Max().z, 0.0f, 1e-5f);
        EXPECT_NEAR(lathe->GetBounds().Min().z, -0.7f, 1e-5f);
        Mesh centred;
        // The lathe spans z from -0.7 to 0; moving it by 0.35 puts the origin inside, as
        // InwardFaces needs.
        centred.Append(*lathe, glm::translate(Matrix4(1.0f), Vector3{0.0f, 0.0f, 0.35f}));
        EXPECT_EQ(InwardFaces(centred), 0);
    }
}

TEST(Shapes, RoundedEdgesAreSmoothAndSharpOnesAreNot)
{
    // On a rounded box some normals lie between the axes; on a sharp one every normal is an axis.
    auto diagonalNormals = [](const Mesh& mesh) {
        // Counts normals with no component near 1: an edge normal such as (0.71, 0.71, 0) counts,
        // (0, 0, 1) does not.
        int count = 0;
        for (const Vector3& n : mesh.Normals())
            if (std::abs(n.x) < 0.99f && std::abs(n.y) < 0.99f && std::abs(n.z) < 0.99f)
                ++count;
        return count;
    };
    EXPECT_EQ(diagonalNormals(shapes::RoundedBox(Vector3{1.0f}, 0.0f, Color{})), 0);
    EXPECT_GT(diagonalNormals(shapes::RoundedBox(Vector3{1.0f}, 0.2f, Color{})), 0);
}

TEST(Mesh, AppendMovesTurnsAndKeepsFacesOutwardEvenWhenMirrored)
{
    const Mesh ball = shapes::Sphere(Vector3{1.0f}, Color::Hex(0x3FA7F0));
    Mesh moved;
    moved.Append(ball, glm::translate(Matrix4(1.0f), Vector3{5.0f, 0.0f, 0.0f}));
    EXPECT_NEAR(moved.GetBounds().Center.x, 5.0f, 1e-5f);

    Mesh mirrored;
    // A negative scale on one axis reverses the winding, so Append has to turn the triangles round
    // again to keep them outward.
    mirrored.Append(ball, glm::scale(Matrix4(1.0f), Vector3{-1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(InwardFaces(mirrored), 0);

    // Normals recalculated from the faces agree with the sphere's own.
    Mesh recalculated = ball;
    const std::uint64_t before = recalculated.Version();
    recalculated.RecalculateNormals();
    EXPECT_GT(recalculated.Version(), before);
    for (std::size_t i = 0; i < ball.VertexCount(); ++i)
    {
        if (std::abs(ball.Positions()[i].x) > 0.1f)
        {
            // A dot product of 0.9 allows about 26 degrees between the two, as flat faces only
            // approximate the round surface.
            EXPECT_GT(glm::dot(ball.Normals()[i], recalculated.Normals()[i]), 0.9f);
        }
    }
}

TEST(Mesh, ValidateNamesWhatIsWrong)
{
    Mesh mesh;
    mesh.SetPositions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.SetIndices({0, 1, 2});
    EXPECT_NO_THROW(mesh.Validate());

    // Index 3 is one past the last of three vertices.
    mesh.SetIndices({0, 1, 3});
    EXPECT_THROW(mesh.Validate(), std::invalid_argument);
    // Two indices do not make a whole triangle.
    mesh.SetIndices({0, 1});
    EXPECT_THROW(mesh.Validate(), std::invalid_argument);
    // Good indices go back first, so that the single UV for three vertices is the only thing left
    // to reject.
    mesh.SetIndices({0, 1, 2});
    mesh.SetUvs({{0, 0}});
    EXPECT_THROW(mesh.Validate(), std::invalid_argument);
}

} // namespace
} // namespace brindle
