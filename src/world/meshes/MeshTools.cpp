/*
 * Builds meshes from tile sets by going from outlines to shapes to triangles. GetShapeMesh and
 * GetHoleMesh call ShapeBuilder::GetShapes, which takes outlines from EdgeSolver::GetBorders and
 * sorts them into solids and holes with Nest. Triangulate, Rim and Pit then append top, bevels and
 * walls to one pair of vertex and index lists, which Finish turns into a mesh. Outlines are
 * clockwise, holes included, so the sign of an offset means the same for both. The start index
 * given to an appending step must be the vertex count at that moment. The tessellator is the one
 * object kept between calls.
 */
#include "world/meshes/MeshTools.h"

#include "engine/core/Console.h"
#include "engine/render/Mesh.h"

#include <GL/glu.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <unordered_set>

namespace brindle::MeshTools
{

namespace
{

// Entry i is the neighbour across the side that runs from Diagonals[i] to the entry after it,
// wrapping at the end: i = 1 looks right, and its side goes from (1, 1) to (1, 0). The two tables
// must keep the same order, or a side would be tested against the wrong neighbour.
constexpr Vector2Int Directions[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
constexpr Vector2Int Diagonals[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
constexpr int MaxBorders = 1000;
constexpr int MaxPoints = 1000;
constexpr int MaxLevels = 1001;
// With this shift tile (0, 0) spans -0.5 to 0.5 on both axes.
const Vector2 Shift{-0.5f, -0.5f};

struct TileHash
{
    std::size_t operator()(Vector2Int t) const
    {
        // x fills the upper 32 bits and y the lower. The cast to unsigned matters for a negative
        // y, whose sign extension would otherwise flip the x half too.
        return std::hash<long long>()((long long)(t.x) << 32 ^ unsigned(t.y));
    }
};

Vector2 Normalised(Vector2 v)
{
    const float length = glm::length(v);
    // A vector too short to have a direction gives zero, so coinciding points do not lead to a
    // division by zero.
    return length <= 1e-5f ? Vector2{0.0f} : v / length;
}

Vector2 ToFloat(Vector2Int p)
{
    return {float(p.x), float(p.y)};
}

// The walk of one border from the first edge left, removing the edges it uses.
std::vector<Vector2Int> WalkBorder(std::vector<Edge>& edges, Console* console)
{
    // A copy, because the loop erases the edge from the list and still needs its tile to choose
    // the next one.
    Edge e = edges.front();
    std::vector<Vector2Int> points{e.P0};
    Vector2Int current = e.P1;
    int appended = 0;
    while (true)
    {
        edges.erase(std::find(edges.begin(), edges.end(), e));
        // These pointers look into edges and hold only until the next erase, which is why the
        // chosen edge is copied into e before the loop comes round.
        std::vector<const Edge*> candidates;
        for (const Edge& other : edges)
            if (other.P0 == current || other.P1 == current)
                candidates.push_back(&other);
        const Edge* next = nullptr;
        // A single edge at this corner leaves no choice. Where tiles (0, 0) and (1, 1) meet at (1,
        // 1), three can be left, and the walk stays on the tile it came along, which keeps the two
        // outlines apart.
        if (candidates.size() == 1)
            next = candidates.front();
        else
            for (const Edge* candidate : candidates)
                if (candidate->ReferencePoint == e.ReferencePoint)
                {
                    next = candidate;
                    break;
                }
        // Normally the outline has closed here: current is the first point again, so it is not
        // added twice.
        if (!next)
            return points;
        points.push_back(current);
        // An outline of N unit sides adds N - 1 points here, so one of 1000 sides still passes.
        // Beyond that the walk stops, and the unused edges stay in the list for a later border.
        if (++appended >= MaxPoints)
        {
            ErrorLogger::Log(console, "EdgeSolver exceeded maximum iterations on edge solving");
            return points;
        }
        e = *next;
        // An edge may be met from either end, so the walk goes on to the end that is not current.
        current = e.P0 == current ? e.P1 : e.P0;
    }
}

// Drops the points in the middle of straight runs.
void Simplify(std::vector<Vector2Int>& points)
{
    // k stays put after an erase because the following point moves into its place. Neighbours wrap
    // round, so a start point in the middle of a side goes too: (0, 1), (0, 2), (2, 2), (2, 0),
    // (0, 0) loses (0, 1).
    std::size_t k = 0;
    while (points.size() >= 3 && k < points.size())
    {
        const std::size_t n = points.size();
        const Vector2Int a = points[(k + n - 1) % n], b = points[k], c = points[(k + 1) % n];
        if ((a.y == b.y && b.y == c.y) || (a.x == b.x && b.x == c.x))
            points.erase(points.begin() + std::ptrdiff_t(k));
        else
            ++k;
    }
}

// One border in the nesting. Outline points into the caller's vector, so a node must not outlive
// it.
struct Node
{
    int Id = 0;
    int Rank = 0;
    const Border* Outline = nullptr;
    // While building: every border inside this one; after the nesting, only those directly inside.
    std::set<int> Children;
};

// Finds which border lies directly in which, then makes a shape of each border of even rank. The
// walk starts at the last border, so the caller puts the starting one at the end and must not pass
// an empty list.
std::vector<Shape> Nest(const std::vector<Border>& borders, Console* console)
{
    std::vector<Node> nodes(borders.size());
    for (std::size_t i = 0; i < borders.size(); ++i)
        nodes[i] = {int(i), 0, &borders[i], {}};
    for (std::size_t a = 0; a < nodes.size(); ++a)
        for (std::size_t b = 0; b < nodes.size(); ++b)
            if (a != b && borders[a].Contains(borders[b]))
                nodes[a].Children.insert(int(b));
    // A copy of the full containment sets, as the walk below overwrites Children with the direct
    // ones while chains still needs them all.
    const std::vector<std::set<int>> inside = [&] {
        std::vector<std::set<int>> all;
        for (const Node& node : nodes)
            all.push_back(node.Children);
        return all;
    }();
    // The ways down from one border to another through borders that nest: exactly one when nothing lies between.
    std::map<std::pair<int, int>, long long> memo;
    // Say A holds B and C, and B holds C. From A to C there are two chains, one straight and one
    // through B, so C is no direct child of A; from A to B there is one. The recursion ends
    // because containment does not run in circles, and memo saves counting shared stretches again.
    const std::function<long long(int, int)> chains = [&](int from, int to) -> long long {
        if (auto found = memo.find({from, to}); found != memo.end())
            return found->second;
        long long count = 0;
        for (const int c : inside[std::size_t(from)])
            count += c == to ? 1 : chains(c, to);
        return memo[{from, to}] = count;
    };
    std::vector<int> level{int(nodes.size()) - 1};
    for (int depth = 0; !level.empty(); ++depth)
    {
        if (depth >= MaxLevels)
        {
            ErrorLogger::Log(console, "ShapeBuilder exceeded maximum iterations on hierarchy solver");
            break;
        }
        std::vector<int> next;
        for (const int id : level)
        {
            Node& node = nodes[std::size_t(id)];
            std::set<int> direct;
            for (const int child : inside[std::size_t(id)])
                if (chains(id, child) == 1)
                    direct.insert(child);
            node.Children = direct;
            for (const int child : direct)
            {
                nodes[std::size_t(child)].Rank = node.Rank + 1;
                next.push_back(child);
            }
        }
        level = std::move(next);
    }
    std::vector<Shape> shapes;
    // Ranks alternate between solid and hole. Below a ground plate of rank 0, a pit has rank 1 and
    // becomes a hole of the plate, and ground left standing inside the pit has rank 2 and becomes
    // a shape of its own.
    for (const Node& node : nodes)
        if (node.Rank % 2 == 0)
        {
            Shape shape{node.Rank == 0, *node.Outline, {}};
            for (const int child : node.Children)
                shape.Holes.push_back(borders[std::size_t(child)]);
            shapes.push_back(std::move(shape));
        }
    return shapes;
}

// What one polygon run of the tessellator collects. Corners gets three entries per triangle. Kept
// owns the vertices made by OnCombine, each in its own allocation so that its address survives
// when the vector grows.
struct Tessellation
{
    std::vector<Vector2> Corners;
    std::vector<std::unique_ptr<GLdouble[]>> Kept;
};

// data is the Tessellation handed to gluTessBeginPolygon. vertex is a pointer given to
// gluTessVertex or returned by OnCombine, three doubles in either case; z is dropped because the
// polygon is flat.
void APIENTRY OnVertex(void* vertex, void* data)
{
    const auto* v = static_cast<const GLdouble*>(vertex);
    static_cast<Tessellation*>(data)->Corners.push_back({float(v[0]), float(v[1])});
}

void APIENTRY OnEdgeFlag(GLboolean, void*) {}

// GLU calls this where contours cross or points merge and a new vertex is needed. It may use the
// returned pointer until the polygon ends, so the memory belongs to the Tessellation and not to
// this call.
void APIENTRY OnCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data)
{
    auto& tess = *static_cast<Tessellation*>(data);
    tess.Kept.push_back(std::make_unique<GLdouble[]>(3));
    std::copy(coords, coords + 3, tess.Kept.back().get());
    *out = tess.Kept.back().get();
}

// The tessellator, made once and kept for every call.
GLUtesselator& Mesher()
{
    // One tessellator handles one polygon at a time, so a polygon must be ended before the next
    // begins, across threads too.
    static GLUtesselator* const mesher = [] {
        GLUtesselator* t = gluNewTess();
        gluTessCallback(t, GLU_TESS_VERTEX_DATA, reinterpret_cast<void(APIENTRY*)()>(&OnVertex));
        // With an edge-flag callback the tessellator hands out plain triangles only.
        gluTessCallback(t, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<void(APIENTRY*)()>(&OnEdgeFlag));
        gluTessCallback(t, GLU_TESS_COMBINE_DATA, reinterpret_cast<void(APIENTRY*)()>(&OnCombine));
        // The odd rule cuts holes whichever way they run: a point in a hole lies inside two
        // contours, an even number, and stays empty.
        gluTessProperty(t, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
        // With this normal the triangles come out counterclockwise seen from +z, which Triangulate
        // relies on when it reverses them.
        gluTessNormal(t, 0, 0, 1);
        return t;
    }();
    return *mesher;
}

std::vector<Vector2> Offset(const std::vector<Vector2>& points, float d)
{
    return MeshGenerator::GetOffsetPoly(points, d);
}

// The index the next appended vertex will get. It is read anew before each appending step, since
// the step before has added vertices.
std::uint32_t NextIndex(const std::vector<Vector3>& vertices)
{
    return std::uint32_t(vertices.size());
}

std::vector<Vector2> Corners(const Border& border, Vector2 shift)
{
    std::vector<Vector2> points;
    for (const Vector2Int p : border.Points())
        points.push_back(ToFloat(p) + shift);
    return points;
}

std::shared_ptr<Mesh> Finish(std::vector<Vector3> vertices, std::vector<std::uint32_t> triangles)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(std::move(vertices));
    mesh->SetIndices(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

// The bevel from the inset top edge down to the outline, and the wall below it.
void Rim(const std::vector<Vector2>& outline, float bevel, std::vector<Vector3>& vertices,
         std::vector<std::uint32_t>& triangles)
{
    // Bridge gets the inner ring first: the inset at z = 0, then the outline at z = bevel. With a
    // bevel of 0.08 the flat top ends 0.08 inside the outline.
    MeshGenerator::Bridge(NextIndex(vertices), 0.0f, bevel, Offset(outline, -bevel), outline, vertices, triangles);
    MeshGenerator::Extrude(NextIndex(vertices), outline, vertices, triangles, false, bevel, 1.0f);
}

// A pit's rim: the bevel from the hole's edge up to its widened top, and its wall.
void Pit(const std::vector<Vector2>& hole, float bevel, std::vector<Vector3>& vertices,
         std::vector<std::uint32_t>& triangles)
{
    // The hole is the inner ring, so it comes first as in Rim and the bevel faces the same way;
    // only the heights are swapped.
    MeshGenerator::Bridge(NextIndex(vertices), bevel, 0.0f, hole, Offset(hole, bevel), vertices, triangles);
    MeshGenerator::Extrude(NextIndex(vertices), hole, vertices, triangles, true, bevel, 1.0f);
}

} // namespace

bool Rect2D::Contains(Vector2 p) const
{
    const Vector2 ab = P1 - P0, bc = P2 - P1;
    // Projections onto two sides are compared with the squared side lengths, which needs no root
    // or division. In a rectangle 2 wide and 1 high at the origin, (0.5, 0.5) gives along = 0.5 of
    // 1 and across = 1 of 4.
    const float along = glm::dot(p - P0, ab), across = glm::dot(p - P1, bc);
    return 0.0f <= along && along <= glm::dot(ab, ab) && 0.0f <= across && across <= glm::dot(bc, bc);
}

Border::Border(std::vector<Vector2Int> points) : _points(std::move(points))
{
    float minX = 2147483648.0f, minY = 2147483648.0f, maxX = -2147483648.0f, maxY = -2147483648.0f;
    for (const Vector2Int p : _points)
    {
        minX = std::min(minX, float(p.x));
        minY = std::min(minY, float(p.y));
        maxX = std::max(maxX, float(p.x));
        maxY = std::max(maxY, float(p.y));
    }
    _aabb = {{minX, minY}, {minX, maxY}, {maxX, maxY}, {maxX, minY}, maxX - minX, maxY - minY};
}

bool Border::Contains(Vector2 p) const
{
    // The test for no points must come first, as size() - 1 below would wrap round. The bounds
    // reject far points without a walk over the sides.
    if (_points.empty() || !_aabb.Contains(p))
        return false;
    bool inside = false;
    for (std::size_t i = 0, j = _points.size() - 1; i < _points.size(); j = i++)
    {
        const Vector2 a = ToFloat(_points[i]), b = ToFloat(_points[j]);
        // Flips for each side that a ray towards +x crosses. A level side never passes the first
        // test, so b.y - a.y is not zero. In the square from (0, 0) to (1, 1), the point (0.5,
        // 0.5) crosses one side and is inside, while the corner (1, 1) crosses none and is
        // outside.
        if ((p.y < a.y) != (p.y < b.y) && p.x < (p.y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool Border::Contains(const Border& other) const
{
    // Only the corners are tested, which relies on outlines that do not cross each other.
    return std::all_of(other._points.begin(), other._points.end(),
                       [this](Vector2Int p) { return Contains(ToFloat(p)); });
}

bool IsClockwise(const std::vector<Vector2Int>& polygon)
{
    long long sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
    {
        const Vector2Int a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // The sum is twice the signed area: the unit square (0, 1), (1, 1), (1, 0), (0, 0) gives
        // 2. The cast makes the product 64 bits wide.
        sum += (long long)(b.x - a.x) * (a.y + b.y);
    }
    return sum > 0;
}

std::vector<Border> EdgeSolver::GetBorders(const std::vector<Vector2Int>& cellPositions, Console* console)
{
    // The set only answers lookups. The loop runs over the given list, so the order of edges and
    // borders follows the input and not the hash.
    const std::unordered_set<Vector2Int, TileHash> cells(cellPositions.begin(), cellPositions.end());
    std::vector<Edge> edges;
    for (const Vector2Int t : cellPositions)
        for (int i = 0; i < 4; ++i)
            if (!cells.contains(t + Directions[i]))
            {
                const Edge edge{t + Diagonals[i], t + Diagonals[(i + 1) % 4], t};
                // A side with a free neighbour belongs to one tile, so an equal edge means that
                // the same position was passed twice. A second copy would confuse the choice of
                // the next edge in WalkBorder.
                if (std::find(edges.begin(), edges.end(), edge) == edges.end())
                    edges.push_back(edge);
            }
    std::vector<Border> borders;
    while (!edges.empty())
    {
        if (int(borders.size()) >= MaxBorders)
        {
            ErrorLogger::Log(console, "EdgeSolver exceeded maximum iterations on border building");
            break;
        }
        std::vector<Vector2Int> points = WalkBorder(edges, console);
        // Sides run clockwise about their own tile, so an outline round a gap is walked
        // counterclockwise. Turning it gives GetOffsetPoly the direction it needs.
        if (!IsClockwise(points))
            std::reverse(points.begin(), points.end());
        Simplify(points);
        borders.emplace_back(std::move(points));
    }
    return borders;
}

std::vector<Shape> ShapeBuilder::GetShapes(const std::vector<Vector2Int>& holes, int padding, Console* console)
{
    int minX = std::numeric_limits<int>::max(), minY = minX, maxX = std::numeric_limits<int>::min(), maxY = maxX;
    for (const Vector2Int t : holes)
    {
        minX = std::min(minX, t.x);
        minY = std::min(minY, t.y);
        maxX = std::max(maxX, t.x);
        maxY = std::max(maxY, t.y);
    }
    std::vector<Border> borders = EdgeSolver::GetBorders(holes, console);
    // The plate goes last because Nest starts there. The + 1 reaches the far corner of the last
    // tile: tile (2, 3) with padding 1 gives a plate from (1, 2) to (4, 5). Padding must be at
    // least 1, since with 0 the pits' corners on the plate's right side would not count as inside
    // it.
    borders.emplace_back(std::vector<Vector2Int>{{minX - padding, minY - padding},
                                                 {minX - padding, maxY + padding + 1},
                                                 {maxX + padding + 1, maxY + padding + 1},
                                                 {maxX + padding + 1, minY - padding}});
    return Nest(borders, console);
}

std::vector<Shape> ShapeBuilder::GetShapes(const std::vector<Vector2Int>& holes, Console* console)
{
    std::vector<Border> borders = EdgeSolver::GetBorders(holes, console);
    // Without tiles there is no border for Nest to start from.
    if (borders.empty())
        return {};
    std::size_t largest = 0;
    // Compares the areas of the bounds, not of the outlines; on a tie the earlier border wins.
    for (std::size_t i = 1; i < borders.size(); ++i)
        if (borders[i].Bounds().Width * borders[i].Bounds().Height >
            borders[largest].Bounds().Width * borders[largest].Bounds().Height)
            largest = i;
    // Nest starts at the last border, so the largest is added once more at the end. The two equal
    // outlines do not contain each other.
    borders.push_back(borders[largest]);
    return Nest(borders, console);
}

std::vector<Vector2> MeshGenerator::GetWithRoundedCorners(const std::vector<Vector2Int>& gridHoles, Vector2 offset,
                                                          const CornerConfig& config)
{
    if (config.Type != CornerType::Circle && config.Type != CornerType::CubicBezier)
        throw std::out_of_range("cornerType");
    const std::size_t n = gridHoles.size();
    const float r = config.Radius;
    const int m = config.VertexCount;
    std::vector<Vector2> points;
    for (std::size_t i = 0; i < n; ++i)
    {
        // The corner being rounded is b, between a and c. Sides can be as short as 1, so with a
        // radius above 0.5 the curves of neighbouring corners would overlap.
        const Vector2 a = ToFloat(gridHoles[i]) + offset, b = ToFloat(gridHoles[(i + 1) % n]) + offset,
                      c = ToFloat(gridHoles[(i + 2) % n]) + offset;
        const Vector2 dA = Normalised(a - b), dC = Normalised(c - b);
        for (int j = 0; j < m; ++j)
        {
            // Runs from 0 to 1 with both ends included, so VertexCount must be at least 2; with 1
            // this would be zero divided by zero.
            const float t = float(j) / float(m - 1);
            if (config.Type == CornerType::Circle)
            {
                // The centre of the arc for a right-angled corner. For a = (0, 0), b = (0, 1), c =
                // (1, 1) and r = 0.25 it is (0.25, 0.75), and the arc runs from (0, 0.75) to
                // (0.25, 1).
                const Vector2 q = b + r * dA + r * dC;
                const Vector2 from = -dA;
                // The signed turn from the incoming to the outgoing direction, negative for a
                // right turn: -90 degrees in the example above.
                const float phi = std::atan2(from.x * dC.y - from.y * dC.x, glm::dot(from, dC));
                // Goes from 0 at t = 0 to phi at t = 1, in nearly even steps: for phi = 90
                // degrees, t = 0.5 gives 45 and t = 0.25 about 21.6.
                const float theta = 2.0f * std::atan2(t * std::sin(phi / 2), (1 - t) + t * std::cos(phi / 2));
                const Vector2 v = -r * dC;
                points.push_back(q + Vector2{v.x * std::cos(theta) - v.y * std::sin(theta),
                                             v.x * std::sin(theta) + v.y * std::cos(theta)});
            }
            else
            {
                const Vector2 p0 = b + r * dA, p2 = b + r * dC;
                // A quadratic curve with the corner itself as its one control point. For the same
                // corner and radius, t = 0.5 gives (0.0625, 0.9375).
                points.push_back((1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * b + t * t * p2);
            }
        }
    }
    return points;
}

std::vector<Vector2> MeshGenerator::GetOffsetPoly(const std::vector<Vector2>& polygon, float offset)
{
    const std::size_t n = polygon.size();
    std::vector<Vector2> moved;
    for (std::size_t i = 0; i < n; ++i)
    {
        const Vector2 p = polygon[i];
        const Vector2 u = Normalised(polygon[(i + 1) % n] - p), w = Normalised(p - polygon[(i + n - 1) % n]);
        // The sum of both side directions turned a quarter to the left, which is the outside of a
        // clockwise polygon.
        const Vector2 normal = Normalised({-(u.y + w.y), u.x + w.x});
        // The root lengthens the step so that the sides, not the corner, move by offset. At a
        // right angle it is 1.414, so 0.08 moves the corner 0.08 along each axis; on a straight
        // run it is 1. Sides that double back would make the divisor zero.
        moved.push_back(p + normal * std::sqrt(2.0f / (glm::dot(u, w) + 1.0f)) * offset);
    }
    return moved;
}

void MeshGenerator::Triangulate(std::uint32_t triangle0, const std::vector<Vector2>& polygonPoints,
                                std::vector<Vector3>& verts, std::vector<std::uint32_t>& tris,
                                const std::vector<std::vector<Vector2>>& holes)
{
    Tessellation result;
    // GLU reads these coordinates until gluTessEndPolygon, so they have to outlive the contour
    // calls. Each has its own allocation, as in Kept.
    std::vector<std::unique_ptr<GLdouble[]>> coordinates;
    GLUtesselator& mesher = Mesher();
    gluTessBeginPolygon(&mesher, &result);
    const auto contour = [&](const std::vector<Vector2>& points) {
        gluTessBeginContour(&mesher);
        for (const Vector2 p : points)
        {
            coordinates.push_back(std::make_unique<GLdouble[]>(3));
            GLdouble* c = coordinates.back().get();
            c[0] = p.x;
            c[1] = p.y;
            c[2] = 0;
            gluTessVertex(&mesher, c, c);
        }
        gluTessEndContour(&mesher);
    };
    contour(polygonPoints);
    for (const std::vector<Vector2>& hole : holes)
        contour(hole);
    gluTessEndPolygon(&mesher);
    std::uint32_t k = 0;
    for (std::size_t i = 0; i + 2 < result.Corners.size(); i += 3)
    {
        for (std::size_t c = 0; c < 3; ++c)
            verts.push_back({result.Corners[i + c].x, result.Corners[i + c].y, 0.0f});
        // Reversed, so that the top faces -z, away from the walls. Vertices are not shared between
        // triangles: from triangle0 = 0 the indices run 2, 1, 0, then 5, 4, 3.
        tris.insert(tris.end(), {triangle0 + k + 2, triangle0 + k + 1, triangle0 + k});
        k += 3;
    }
}

// Joins two rings point by point with a closed band of quads. Points pair up by index, so both
// rings need the same order and start; GetOffsetPoly keeps both.
void MeshGenerator::Bridge(std::uint32_t triangleId, float hA, float hB, const std::vector<Vector2>& pointsA,
                           const std::vector<Vector2>& pointsB, std::vector<Vector3>& vertices,
                           std::vector<std::uint32_t>& triangles)
{
    const std::uint32_t n = std::uint32_t(std::min(pointsA.size(), pointsB.size()));
    for (std::uint32_t i = 0; i < n; ++i)
    {
        vertices.push_back({pointsA[i].x, pointsA[i].y, hA});
        vertices.push_back({pointsB[i].x, pointsB[i].y, hB});
    }
    for (std::uint32_t i = 0; i < n; ++i)
    {
        // Points of the first ring have even places and those of the second odd ones. The
        // remainder closes the band: with n = 4 the last quad uses 6, 7, 0 and 1.
        const std::uint32_t a = triangleId + 2 * i, b = a + 1, c = triangleId + (2 * i + 2) % (2 * n),
                            d = triangleId + (2 * i + 3) % (2 * n);
        triangles.insert(triangles.end(), {a, b, c, c, b, d});
    }
}

void MeshGenerator::Extrude(std::uint32_t triangleId, const std::vector<Vector2>& points,
                            std::vector<Vector3>& vertices, std::vector<std::uint32_t>& triangles, bool isHole,
                            float start, float end)
{
    const std::uint32_t n = std::uint32_t(points.size());
    for (const Vector2 p : points)
    {
        vertices.push_back({p.x, p.y, start});
        vertices.push_back({p.x, p.y, end});
    }
    for (std::uint32_t i = 0; i < n; ++i)
    {
        const std::uint32_t a = triangleId + 2 * i, b = a + 1, c = triangleId + (2 * i + 2) % (2 * n),
                            d = triangleId + (2 * i + 3) % (2 * n);
        // The swapped order turns the wall round, so that a pit's wall faces into the pit and an
        // outer wall faces away from the solid.
        if (isHole)
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        else
            triangles.insert(triangles.end(), {a, b, c, c, b, d});
    }
}

std::shared_ptr<Mesh> MeshGenerator::GetShapeMesh(const std::vector<Vector2Int>& shapeTiles, const CornerConfig& config,
                                                  Console* console)
{
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    const std::vector<Shape> shapes = ShapeBuilder::GetShapes(shapeTiles, console);
    if (shapes.empty())
        return Finish({}, {});
    // The mesh is built from the first shape alone; later ones in the list add no geometry.
    const Shape& shape = shapes.front();
    const float b = config.Bevel;
    const std::vector<Vector2> outline = GetWithRoundedCorners(shape.Outline.Points(), Shift, config);
    std::vector<std::vector<Vector2>> holes, widened;
    for (const Border& hole : shape.Holes)
    {
        holes.push_back(GetWithRoundedCorners(hole.Points(), Shift, config));
        widened.push_back(Offset(holes.back(), b));
    }
    // The top shrinks by the bevel at the outline and at each hole, leaving the gap that Rim and
    // Pit fill.
    Triangulate(NextIndex(vertices), Offset(outline, -b), vertices, triangles, widened);
    Rim(outline, b, vertices, triangles);
    for (const std::vector<Vector2>& hole : holes)
        Pit(hole, b, vertices, triangles);
    return Finish(std::move(vertices), std::move(triangles));
}

std::shared_ptr<Mesh> MeshGenerator::GetHoleMesh(const std::vector<Vector2Int>& gridHoles, int padding,
                                                 const CornerConfig& config, Console* console)
{
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    const float b = config.Bevel;
    for (const Shape& shape : ShapeBuilder::GetShapes(gridHoles, padding, console))
    {
        // The ground plate keeps its square corners and gets neither bevel nor wall at its outer
        // edge, only at its pits.
        const std::vector<Vector2> outline =
            shape.IsRoot ? Corners(shape.Outline, Shift) : GetWithRoundedCorners(shape.Outline.Points(), Shift, config);
        std::vector<std::vector<Vector2>> holes, widened;
        for (const Border& hole : shape.Holes)
        {
            holes.push_back(GetWithRoundedCorners(hole.Points(), Shift, config));
            widened.push_back(Offset(holes.back(), b));
        }
        Triangulate(NextIndex(vertices), shape.IsRoot ? outline : Offset(outline, -b), vertices, triangles, widened);
        if (!shape.IsRoot)
            Rim(outline, b, vertices, triangles);
        for (const std::vector<Vector2>& hole : holes)
            Pit(hole, b, vertices, triangles);
    }
    return Finish(std::move(vertices), std::move(triangles));
}

std::string ErrorLogger::Format(const std::string& message)
{
    // The tint (1, 0, 0.5): each channel times 255, cut to a byte.
    constexpr int red = int(1.0f * 255), green = int(0.0f * 255), blue = int(0.5f * 255);
    // The channels read FF, 00 and 7F, as 127.5 is cut to 127.
    return fmt::format("<color=#{:02X}{:02X}{:02X}> <b>[ERROR]: </b>{}</color>", red, green, blue, message);
}

void ErrorLogger::Log(Console* console, const std::string& message)
{
    if (console)
        console->LogError(Format(message));
}

} // namespace brindle::MeshTools
