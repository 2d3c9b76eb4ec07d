#pragma once

#include "engine/math/Vectors.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace brindle
{

class Console;
class Mesh;

// Turns a set of tiles into a mesh with rounded corners, a bevelled rim and walls: the outlines of the tiles, their
// nesting into shapes with holes, rounding and offsetting, then a flat top (cut by the GLU tessellator), bevels and
// walls. Tile (x, y) covers the corners (x, y) to (x + 1, y + 1); polygons move by (-0.5, -0.5) before they become
// geometry, so that tiles are centred where the world has them. The top is at z = 0, the walls reach down to z = 1.
// Runaway walks end with a logged error and what was built; the console may be null.
namespace MeshTools
{

// One unit side of one tile, from P0 to P1. Equal when both ends are.
struct Edge
{
    Vector2Int P0{}, P1{}, ReferencePoint{};
    bool operator==(const Edge& other) const { return P0 == other.P0 && P1 == other.P1; }
};

// A rectangle by its corners: P0 (min x, min y), P1 (min x, max y), P2 (max x, max y), P3 (max x, min y).
struct Rect2D
{
    Vector2 P0{}, P1{}, P2{}, P3{};
    float Width = 0.0f, Height = 0.0f;
    // Edges included.
    bool Contains(Vector2 p) const;
};

// A closed clockwise outline of corner points, corners only.
class Border
{
public:
    explicit Border(std::vector<Vector2Int> points);

    const std::vector<Vector2Int>& Points() const { return _points; }
    const Rect2D& Bounds() const { return _aabb; }
    // The even-odd rule, after a test against the bounds.
    bool Contains(Vector2 p) const;
    // Every point of other inside this one; a border never contains itself.
    bool Contains(const Border& other) const;

private:
    std::vector<Vector2Int> _points;
    Rect2D _aabb;
};

// A solid region: its outline and the holes cut into it.
struct Shape
{
    bool IsRoot = false;
    Border Outline;
    std::vector<Border> Holes;
};

enum class CornerType
{
    CubicBezier = 0,
    Circle = 1,
};

struct CornerConfig
{
    CornerType Type = CornerType::Circle;
    float Radius = 0.25f;
    int VertexCount = 5;
    float Bevel = 0.08f;
};

// The clockwise test: the sum over the sides of (x1 - x0) * (y0 + y1) is above 0.
bool IsClockwise(const std::vector<Vector2Int>& polygon);

namespace EdgeSolver
{
// The outlines of the tiles, in the order their first edges were found. Tiles that touch only at a corner get separate
// outlines.
std::vector<Border> GetBorders(const std::vector<Vector2Int>& cellPositions, Console* console = nullptr);
} // namespace EdgeSolver

namespace ShapeBuilder
{
// The tiles as pits in a ground plate that reaches padding tiles beyond them: the plate is the root.
std::vector<Shape> GetShapes(const std::vector<Vector2Int>& holes, int padding, Console* console = nullptr);
// The tiles as raised regions.
std::vector<Shape> GetShapes(const std::vector<Vector2Int>& holes, Console* console = nullptr);
} // namespace ShapeBuilder

namespace MeshGenerator
{
std::shared_ptr<Mesh> GetShapeMesh(const std::vector<Vector2Int>& shapeTiles, const CornerConfig& config,
                                   Console* console = nullptr);
std::shared_ptr<Mesh> GetHoleMesh(const std::vector<Vector2Int>& gridHoles, int padding, const CornerConfig& config,
                                  Console* console = nullptr);
// VertexCount points for each corner, starting with the corner at index 1. Throws std::out_of_range for a corner type
// outside the two.
std::vector<Vector2> GetWithRoundedCorners(const std::vector<Vector2Int>& gridHoles, Vector2 offset,
                                           const CornerConfig& config);
// Moves every side by a signed distance: outwards for a positive one on a clockwise polygon.
std::vector<Vector2> GetOffsetPoly(const std::vector<Vector2>& polygon, float offset);
void Triangulate(std::uint32_t triangle0, const std::vector<Vector2>& polygonPoints, std::vector<Vector3>& verts,
                 std::vector<std::uint32_t>& tris, const std::vector<std::vector<Vector2>>& holes);
void Extrude(std::uint32_t triangleId, const std::vector<Vector2>& points, std::vector<Vector3>& vertices,
             std::vector<std::uint32_t>& triangles, bool isHole, float start, float end);
void Bridge(std::uint32_t triangleId, float hA, float hB, const std::vector<Vector2>& pointsA,
            const std::vector<Vector2>& pointsB, std::vector<Vector3>& vertices, std::vector<std::uint32_t>& triangles);
} // namespace MeshGenerator

namespace ErrorLogger
{
// The message as the builder's errors read: tinted and marked [ERROR].
std::string Format(const std::string& message);
void Log(Console* console, const std::string& message);
} // namespace ErrorLogger

} // namespace MeshTools

} // namespace brindle
