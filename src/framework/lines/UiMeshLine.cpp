/*
 * Turns cubic Bezier curves into bands of textured quads. Both graphics' BuildParts sample a path
 * at even steps of its 0 to 1 parameter through AddBand; they differ in the path and in the
 * texture coordinates they hand over. UiMeshLine makes its path anew for each build, while
 * UiSpline chains the pieces from SplineControlPoints once and keeps the chain.
 */
#include "framework/lines/UiMeshLine.h"

#include "model/paths/Bezier.h"
#include "model/paths/IPath.h"
#include "model/paths/PathChain.h"

#include <algorithm>
#include <cmath>

namespace brindle
{
namespace
{

constexpr float NoLength = 0.00001f;

Vector3 Flat(Vector2 p)
{
    return {p.x, p.y, 0.0f};
}

// Unit length, or zero for a vector too short to have a direction.
Vector2 Direction(Vector2 v)
{
    const float length = glm::length(v);
    return length <= NoLength ? Vector2{0, 0} : v / length;
}

// The side of a pose: its tangent turned a quarter to the right.
Vector2 Side(const EvalPoint& pose)
{
    // A pose's own y axis is taken as its tangent; an unrotated pose points up, (0, 1), and its
    // side is then (1, 0).
    const Vector3 tangent = pose.Rotation * Vector3{0, 1, 0};
    return {tangent.y, -tangent.x};
}

float Wrap(float x)
{
    // Keeps the fraction, also below zero: 1.25 gives 0.25 and -0.25 gives 0.75.
    return std::clamp(x - std::floor(x), 0.0f, 1.0f);
}

// Quads A, B, C, D along the path, sharing no corners: A and D on the side's plus side, B and C on its minus side.
// uv gives each quad's four texture coordinates from its index.
template <class Uv>
void AddBand(UiMesh& mesh, const IPath& path, int count, float width, const Color& colour, Uv uv)
{
    const float r = width * 0.5f;
    for (int i = 0; i < count; ++i)
    {
        // With a count of 4, quad 1 spans 0.25 to 0.5. The end pose of one quad is the start pose
        // of the next, so neighbours meet without a gap although they share no corners.
        const EvalPoint e0 = path.Evaluate01(float(i) / float(count));
        const EvalPoint e1 = path.Evaluate01(float(i + 1) / float(count));
        const Vector2 p0{e0.Position.x, e0.Position.y};
        const Vector2 p1{e1.Position.x, e1.Position.y};
        const Vector2 s0 = Side(e0) * r;
        const Vector2 s1 = Side(e1) * r;
        const auto [ua, ub, uc, ud] = uv(i);
        // Taken before the corners are added, so the indices stay right in a mesh that already
        // holds quads.
        const auto b = std::uint32_t(mesh.Vertices.size());
        mesh.Vertices.push_back({p0 + s0, ua, colour});
        mesh.Vertices.push_back({p0 - s0, ub, colour});
        mesh.Vertices.push_back({p1 - s1, uc, colour});
        mesh.Vertices.push_back({p1 + s1, ud, colour});
        // Two triangles, A C B and D C A, which share the diagonal A to C and wind the same way.
        mesh.Indices.insert(mesh.Indices.end(), {b, b + 2, b + 1, b + 3, b + 2, b});
    }
}

} // namespace

Color UiLines::VertexColor(const Color& colour)
{
    // A channel of 0.5 becomes 127.5, rounds to 128 and comes back as 128/255, about 0.502.
    const auto step = [](float channel) { return std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f) / 255.0f; };
    return {step(colour.R), step(colour.G), step(colour.B), step(colour.A)};
}

std::vector<Vector2> UiLines::SplineControlPoints(const std::vector<Vector2>& p, float rounding)
{
    const std::size_t m = p.size();
    if (m < 3)
        return {};
    // Three points give 7 entries: 0, 3 and 6 are the points themselves, and the others are the
    // handles between them.
    std::vector<Vector2> c(3 * m - 2);
    for (std::size_t i = 1; i + 1 < m; ++i)
    {
        // The two differences add up to p[i + 1] - p[i - 1], so the curve passes a point parallel
        // to the line between its neighbours. If those coincide, the direction is zero and both
        // handles fall on the point. For (0, 0), (200, 200), (0, 400) and a rounding of 0.3, the
        // direction is (0, 1), h about 84.9, and the handles lie near (200, 115) and (200, 285).
        const Vector2 t = Direction((p[i] - p[i - 1]) + (p[i + 1] - p[i]));
        const float h = glm::length(p[i] - p[i - 1]) * rounding;
        c[3 * i - 1] = p[i] - h * t;
        c[3 * i] = p[i];
        c[3 * i + 1] = p[i] + h * t;
    }
    c[0] = p[0];
    // An end point has no second neighbour, so its handle aims at the nearest inner handle. That
    // is why the ends come after the loop, which fills c[2] and c[3m - 5].
    c[1] = p[0] + Direction(c[2] - p[0]) * glm::length(p[0] - p[1]) * rounding;
    c[3 * m - 3] = p[m - 1];
    c[3 * m - 4] = p[m - 1] + Direction(c[3 * m - 5] - p[m - 1]) * glm::length(p[m - 1] - p[m - 2]) * rounding;
    return c;
}

std::shared_ptr<const IPath> UiMeshLine::Path() const
{
    return std::make_shared<CubicBezierPath>(Flat(P0), Flat(P1), Flat(P2), Flat(P3));
}

void UiMeshLine::BuildParts(std::vector<UiPart>& parts, const brindle::Rect&, float)
{
    parts.clear();
    if (PointCount <= 0)
        return;
    UiPart& part = parts.emplace_back();
    part.Texture = LineTexture;
    // The temporary path lives until this whole call ends, so passing it by reference holds.
    AddBand(part.Mesh, *Path(), PointCount, Width, UiLines::VertexColor(BuildTint()), [](int) {
        return std::array<Vector2, 4>{Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}};
    });
}

std::shared_ptr<const IPath> UiSpline::Path()
{
    if (_path)
        return _path;
    const std::vector<Vector2> c = UiLines::SplineControlPoints(Points, Rounding);
    if (c.empty())
        return nullptr;
    std::vector<std::shared_ptr<const IPath>> pieces;
    // The step is 3 because neighbouring pieces share an end point: 7 control points give pieces
    // at 0 and 3.
    for (std::size_t k = 0; k + 3 < c.size(); k += 3)
        pieces.push_back(std::make_shared<CubicBezierPath>(Flat(c[k]), Flat(c[k + 1]), Flat(c[k + 2]), Flat(c[k + 3])));
    _path = std::make_shared<PathChain>(std::move(pieces));
    return _path;
}

void UiSpline::BuildParts(std::vector<UiPart>& parts, const brindle::Rect&, float)
{
    parts.clear();
    const std::shared_ptr<const IPath> path = Path();
    // Too few points make no curve, and then there is nothing to draw.
    if (PointCount <= 0 || !path)
        return;
    UiPart& part = parts.emplace_back();
    part.Texture = LineTexture;
    // PointCount is above zero here, thanks to the check before, so the division is sound.
    const float step = UvScale / float(PointCount);
    AddBand(part.Mesh, *path, PointCount, Width, UiLines::VertexColor(BuildTint()), [step](int i) {
        const float from = Wrap(step * float(i));
        const float to = Wrap(step * float(i + 1));
        return std::array<Vector2, 4>{Vector2{0, from}, Vector2{1, from}, Vector2{1, to}, Vector2{0, to}};
    });
}

} // namespace brindle
