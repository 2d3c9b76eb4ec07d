/*
 * Builds the meshes of the basic shapes in two ways. RoundedBox lays a grid of vertices over each
 * of the six faces and pulls it onto the rounded surface; the other shapes describe half an
 * outline in (radius, rise), which Revolve turns about the z axis. Both feed a local Builder that
 * picks each triangle's winding from its normals, so the shape code need not track orientation.
 * Revolve leaves the base at z = 0 and the top at minus the height, so the centred shapes shift
 * its result by half their height afterwards.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

namespace brindle::shapes
{
namespace
{

// Collects vertices and turns each triangle so that its front faces the way its corners' normals point.
struct Builder
{
    std::vector<Vector3> Positions;
    std::vector<Vector3> Normals;
    std::vector<std::uint32_t> Indices;

    std::uint32_t Add(Vector3 position, Vector3 normal)
    {
        Positions.push_back(position);
        Normals.push_back(normal);
        return std::uint32_t(Positions.size() - 1);
    }

    // The normals decide the winding, so they must be in place before the triangle is added; the
    // order of a, b and c does not matter.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
    {
        const Vector3 face = glm::cross(Positions[b] - Positions[a], Positions[c] - Positions[a]);
        // The cross product is twice the triangle's area in length, so it vanishes when corners
        // coincide, as they do where a whole ring lies on the axis.
        if (glm::dot(face, face) < 1e-14f)
            return;
        if (glm::dot(face, Normals[a] + Normals[b] + Normals[c]) < 0.0f)
            std::swap(b, c);
        Indices.insert(Indices.end(), {a, b, c});
    }

    // A grid of rows x columns vertices, row-major from first.
    void Grid(std::uint32_t first, int rows, int columns)
    {
        for (int r = 0; r + 1 < rows; ++r)
            for (int c = 0; c + 1 < columns; ++c)
            {
                // With 3 columns and first = 0, the first cell has a = 0, b = 1, d = 3 and e = 4,
                // and is split along a to e.
                const std::uint32_t a = first + std::uint32_t(r * columns + c);
                const std::uint32_t b = a + 1, d = a + std::uint32_t(columns), e = d + 1;
                Triangle(a, b, e);
                Triangle(a, e, d);
            }
    }

    Mesh Finish(Color color)
    {
        Mesh mesh;
        // The colours need the vertex count, so they are made before Positions is moved away. The
        // builder is spent after this call.
        mesh.SetColors(std::vector<Color>(Positions.size(), color));
        mesh.SetPositions(std::move(Positions));
        mesh.SetNormals(std::move(Normals));
        mesh.SetIndices(std::move(Indices));
        mesh.RecalculateBounds();
        return mesh;
    }
};

// A vector too short to have a direction gives the fallback, which avoids dividing by nearly zero.
Vector3 SafeNormalize(Vector3 v, Vector3 fallback)
{
    const float length = glm::length(v);
    return length > 1e-9f ? v / length : fallback;
}

// A profile point with the normal it has on the side of the segment before or after it.
struct ProfileVertex
{
    Vector2 Point;
    Vector2 Normal;
};

std::vector<ProfileVertex> ProfileVertices(std::vector<Vector2> profile)
{
    // Listed from the bottom outwards and up, the closed outline turns counterclockwise in (radius, rise); a profile
    // given the other way round is reversed so that normals point out.
    double area = 0.0;
    for (std::size_t i = 0; i < profile.size(); ++i)
    {
        const Vector2 a = profile[i], b = profile[(i + 1) % profile.size()];
        // Sums twice the signed area, including the edge that closes the outline. The points
        // (0,0), (1,0), (1,2), (0,2) give 0 + 2 + 2 + 0 = 4, which is positive, so their order is
        // kept.
        area += double(a.x) * b.y - double(b.x) * a.y;
    }
    if (area < 0.0)
        std::reverse(profile.begin(), profile.end());

    const std::size_t n = profile.size();
    std::vector<Vector2> segmentNormals;
    for (std::size_t i = 0; i + 1 < n; ++i)
    {
        const Vector2 d = profile[i + 1] - profile[i];
        const float length = glm::length(d);
        // The segment turned a quarter clockwise points out of a counterclockwise outline: a wall
        // going up, d = (0, 2), gets the normal (1, 0). A segment without length has no direction
        // and gets zero.
        segmentNormals.push_back(length > 1e-9f ? Vector2{d.y, -d.x} / length : Vector2{0.0f});
    }
    // The cosine is about 0.819. Segments 30 degrees apart have a dot product of 0.866 and share a
    // smoothed normal; at 45 degrees it is 0.707 and the point becomes a crease.
    const float smoothLimit = std::cos(glm::radians(35.0f));
    std::vector<ProfileVertex> out;
    for (std::size_t i = 0; i < n; ++i)
    {
        const bool hasBefore = i > 0, hasAfter = i + 1 < n;
        // An end of the profile has a segment on one side, which stands in for both. This indexing
        // needs at least two points, which Revolve checks before calling.
        const Vector2 before = hasBefore ? segmentNormals[i - 1] : segmentNormals[i];
        const Vector2 after = hasAfter ? segmentNormals[i] : segmentNormals[i - 1];
        if (glm::dot(before, after) >= smoothLimit)
        {
            const Vector2 mean = before + after;
            const float length = glm::length(mean);
            out.push_back({profile[i], length > 1e-9f ? mean / length : before});
        }
        else
        {
            // A crease: the ring is doubled, one copy for each side.
            out.push_back({profile[i], before});
            out.push_back({profile[i], after});
        }
    }
    return out;
}

Mesh Revolve(const std::vector<Vector2>& profile, Color color, int sides, Vector2 scale = {1.0f, 1.0f})
{
    if (profile.size() < 2)
        throw std::invalid_argument("A lathed shape needs at least two profile points");
    sides = std::max(sides, 3);
    const std::vector<ProfileVertex> rings = ProfileVertices(profile);
    Builder builder;
    // Grid does not wrap around, so each ring repeats its first position at the full turn to close
    // the surface: 24 sides take 25 columns.
    const int columns = sides + 1;
    for (std::size_t ring = 0; ring < rings.size(); ++ring)
    {
        const ProfileVertex& v = rings[ring];
        for (int s = 0; s <= sides; ++s)
        {
            const float angle = glm::two_pi<float>() * float(s) / float(sides);
            const float c = std::cos(angle), sn = std::sin(angle);
            const Vector3 position{v.Point.x * c * scale.x, v.Point.x * sn * scale.y, -v.Point.y};
            // The normal of an ellipse stretched by scale is divided by it.
            const Vector3 normal{v.Normal.x * c / scale.x, v.Normal.x * sn / scale.y, -v.Normal.y};
            builder.Add(position, SafeNormalize(normal, {0.0f, 0.0f, -1.0f}));
        }
    }
    // Two rings at one point (a crease) make no faces between them: Triangle drops the empty ones.
    builder.Grid(0, int(rings.size()), columns);
    return builder.Finish(color);
}

// A quarter arc from `from` around `center`, excluding its start.
void Arc(std::vector<Vector2>& out, Vector2 center, float radius, float fromAngle, float toAngle, int steps)
{
    // Starts at 1 because the caller has already added the arc's start; a second copy would make a
    // segment without length.
    for (int i = 1; i <= steps; ++i)
    {
        const float a = fromAngle + (toAngle - fromAngle) * float(i) / float(steps);
        out.push_back(center + radius * Vector2{std::cos(a), std::sin(a)});
    }
}

} // namespace

Mesh RoundedBox(Vector3 size, float radius, Color color, int steps)
{
    const Vector3 half = glm::abs(size) * 0.5f;
    // Capping the radius at half the smallest extent keeps inner from going negative, which the
    // clamp to the inner box below relies on.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    steps = std::max(steps, 1);
    const Vector3 inner = half - Vector3{radius};
    Builder builder;

    // Coordinates along one axis: the rounded band at each end in `steps` pieces and the flat middle in one.
    auto coordinates = [&](float innerHalf) {
        std::vector<float> values;
        if (radius <= 0.0f)
            return std::vector<float>{-innerHalf, innerHalf};
        // Runs from the outer face in to the flat part, and the next loop runs back out. With 3
        // steps that makes 8 values per axis; the cosine and sine crowd them towards the outer
        // edges.
        for (int i = 0; i <= steps; ++i)
            values.push_back(-innerHalf - radius * std::cos(glm::half_pi<float>() * float(i) / float(steps)));
        for (int i = 0; i <= steps; ++i)
            values.push_back(innerHalf + radius * std::sin(glm::half_pi<float>() * float(i) / float(steps)));
        return values;
    };

    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f})
        {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const std::vector<float> us = coordinates(inner[u]), vs = coordinates(inner[v]);
            // Each face adds its own vertices, even along shared edges. With radius 0 that is what
            // keeps the edges sharp, as each face has its own normal there.
            const auto first = std::uint32_t(builder.Positions.size());
            for (float b : vs)
                for (float a : us)
                {
                    Vector3 p{};
                    p[axis] = sign * half[axis];
                    p[u] = a;
                    p[v] = b;
                    Vector3 normal{};
                    normal[axis] = sign;
                    Vector3 position = p;
                    if (radius > 0.0f)
                    {
                        // Pulled onto the rounded surface: the nearest point of the inner box plus radius outwards.
                        const Vector3 core = glm::clamp(p, -inner, inner);
                        // For a box of size 2 with radius 0.5, the corner (1, 1, 1) has its core
                        // at (0.5, 0.5, 0.5), a normal of about 0.577 on each axis and ends up at
                        // about 0.789 on each. On the flat middle only the face's own axis
                        // differs, so the point stays put.
                        normal = SafeNormalize(p - core, normal);
                        position = core + normal * radius;
                    }
                    builder.Add(position, normal);
                }
            // The same index order serves both signs of an axis, because Triangle flips the faces
            // that would point inwards.
            builder.Grid(first, int(vs.size()), int(us.size()));
        }
    return builder.Finish(color);
}

Mesh Cylinder(Vector3 size, float radius, Color color, int sides, int steps)
{
    const float r = std::abs(size.x) * 0.5f, h = std::abs(size.z);
    // The radius may not pass the axis, nor may the two rims overlap in height.
    radius = std::clamp(radius, 0.0f, std::min(r, h * 0.5f));
    std::vector<Vector2> profile{{0.0f, 0.0f}};
    if (radius > 0.0f)
    {
        profile.push_back({r - radius, 0.0f});
        // For a size of (2, 2, 2) and radius 0.5 the outline goes (0.5, 0), around to (1, 0.5), up
        // to (1, 1.5) and around to (0.5, 2).
        Arc(profile, {r - radius, radius}, radius, -glm::half_pi<float>(), 0.0f, steps);
        profile.push_back({r, h - radius});
        Arc(profile, {r - radius, h - radius}, radius, 0.0f, glm::half_pi<float>(), steps);
    }
    else
    {
        profile.push_back({r, 0.0f});
        profile.push_back({r, h});
    }
    profile.push_back({0.0f, h});
    // The outline is round with radius r, and y is stretched to fit: size.x = 2 and size.y = 1
    // give r = 1 and a y scale of 0.5. A zero r would divide by zero, so it takes 1.
    Mesh mesh = Revolve(profile, color, sides, {1.0f, r > 0.0f ? std::abs(size.y) * 0.5f / r : 1.0f});
    Mesh centred;
    centred.Append(mesh, glm::translate(Matrix4(1.0f), Vector3{0.0f, 0.0f, h * 0.5f}));
    return centred;
}

Mesh Cone(Vector3 size, float topFraction, Color color, int sides)
{
    const float r = std::abs(size.x) * 0.5f, h = std::abs(size.z);
    topFraction = std::clamp(topFraction, 0.0f, 1.0f);
    std::vector<Vector2> profile{{0.0f, 0.0f}, {r, 0.0f}, {r * topFraction, h}};
    // A full cone already ends on the axis at (0, h); a frustum needs this further point to close
    // its top.
    if (topFraction > 0.0f)
        profile.push_back({0.0f, h});
    Mesh mesh = Revolve(profile, color, sides, {1.0f, r > 0.0f ? std::abs(size.y) * 0.5f / r : 1.0f});
    Mesh centred;
    centred.Append(mesh, glm::translate(Matrix4(1.0f), Vector3{0.0f, 0.0f, h * 0.5f}));
    return centred;
}

Mesh Sphere(Vector3 size, Color color, int sides)
{
    const Vector3 half = glm::abs(size) * 0.5f;
    // A half circle takes half as many steps as the full turn: 24 sides give 12 steps of 15
    // degrees. For a round sphere the steps must stay below the crease limit of about 35 degrees
    // to look smooth.
    const int rings = std::max(sides / 2, 2);
    std::vector<Vector2> profile;
    for (int i = 0; i <= rings; ++i)
    {
        const float a = glm::pi<float>() * float(i) / float(rings);
        profile.push_back({half.x * std::sin(a), half.z * (1.0f - std::cos(a))});
    }
    // The sine of pi is not exactly zero in floating point, so the poles are pinned to the axis.
    profile.front().x = 0.0f;
    profile.back().x = 0.0f;
    Mesh mesh = Revolve(profile, color, sides, {1.0f, half.x > 0.0f ? half.y / half.x : 1.0f});
    Mesh centred;
    centred.Append(mesh, glm::translate(Matrix4(1.0f), Vector3{0.0f, 0.0f, half.z}));
    return centred;
}

Mesh Lathe(std::span<const Vector2> profile, Color color, int sides)
{
    // Not centred like the others: a rise of 0 stays at z = 0. Revolve throws on fewer than two
    // points and raises sides to at least 3.
    return Revolve(std::vector<Vector2>(profile.begin(), profile.end()), color, sides);
}

} // namespace brindle::shapes
