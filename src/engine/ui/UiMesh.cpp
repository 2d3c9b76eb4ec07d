/*
 * Builds indexed triangle lists and cuts them against straight lines. The Add methods and Append
 * put new vertices at the end and offset their indices by the count before, so triangles already
 * there stay valid. Clipping rebuilds the mesh from the kept pieces through those same Add
 * methods.
 */
#include "engine/ui/UiMesh.h"

namespace brindle
{
namespace
{

UiVertex Mix(const UiVertex& a, const UiVertex& b, float t)
{
    const auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {a.Position + (b.Position - a.Position) * t, a.Uv + (b.Uv - a.Uv) * t,
            Color{mix(a.Tint.R, b.Tint.R), mix(a.Tint.G, b.Tint.G), mix(a.Tint.B, b.Tint.B), mix(a.Tint.A, b.Tint.A)}};
}

} // namespace

void UiMesh::AddQuad(const Rect& area, const Rect& uv, const Color& tint)
{
    // Positions grow upwards while v grows downwards, so the lower edge gets the larger v: a uv
    // with Y 0.25 and Height 0.5 puts 0.75 at the bottom and 0.25 at the top.
    const float top = uv.Y;
    const float bottom = uv.Y + uv.Height;
    AddQuad({{area.X, area.Y}, {uv.X, bottom}, tint}, {{area.X, area.Y + area.Height}, {uv.X, top}, tint},
            {{area.X + area.Width, area.Y + area.Height}, {uv.X + uv.Width, top}, tint},
            {{area.X + area.Width, area.Y}, {uv.X + uv.Width, bottom}, tint});
}

void UiMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c)
{
    const auto base = std::uint32_t(Vertices.size());
    Vertices.insert(Vertices.end(), {a, b, c});
    Indices.insert(Indices.end(), {base, base + 1, base + 2});
}

void UiMesh::AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d)
{
    const auto base = std::uint32_t(Vertices.size());
    Vertices.insert(Vertices.end(), {a, b, c, d});
    Indices.insert(Indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
}

void UiMesh::Append(const UiMesh& other)
{
    // Must be read before the insert. With 4 vertices already here, the other mesh's index 2
    // becomes 6.
    const auto base = std::uint32_t(Vertices.size());
    Vertices.insert(Vertices.end(), other.Vertices.begin(), other.Vertices.end());
    for (const std::uint32_t index : other.Indices)
        Indices.push_back(base + index);
}

void UiMesh::ClipToHalfPlane(Vector2 point, Vector2 inward)
{
    // Only the sign and the ratio of these values are used, so inward need not have length 1.
    const auto side = [&](const UiVertex& v) { return glm::dot(v.Position - point, inward); };
    bool allInside = true;
    for (const auto& v : Vertices)
        allInside = allInside && side(v) >= 0.0f;
    // The common case of nothing to cut leaves the vertices and their sharing as they are.
    if (allInside)
        return;

    UiMesh kept;
    for (std::size_t t = 0; t + 2 < Indices.size(); t += 3)
    {
        const UiVertex corners[3] = {Vertices[Indices[t]], Vertices[Indices[t + 1]], Vertices[Indices[t + 2]]};
        // One line cuts a triangle into at most four corners: one corner inside leaves a triangle,
        // two leave a quad, none leaves nothing.
        UiVertex polygon[4];
        int count = 0;
        for (int i = 0; i < 3; ++i)
        {
            const UiVertex& a = corners[i];
            const UiVertex& b = corners[(i + 1) % 3];
            const float da = side(a);
            const float db = side(b);
            // A corner exactly on the line counts as inside.
            if (da >= 0.0f)
                polygon[count++] = a;
            // The signs differ here, so da - db is not zero. With da = 3 and db = -1 the cut lies
            // at 0.75 of the way from a to b.
            if ((da >= 0.0f) != (db >= 0.0f))
                polygon[count++] = Mix(a, b, da / (da - db));
        }
        if (count == 3)
            kept.AddTriangle(polygon[0], polygon[1], polygon[2]);
        else if (count == 4)
            kept.AddQuad(polygon[0], polygon[1], polygon[2], polygon[3]);
    }
    *this = std::move(kept);
}

void UiMesh::ClipToRect(const Rect& rect)
{
    // Each cut works on what the one before left, so what remains is inside all four edges.
    ClipToHalfPlane(rect.Min(), {1, 0});
    ClipToHalfPlane(rect.Min(), {0, 1});
    ClipToHalfPlane(rect.Max(), {-1, 0});
    ClipToHalfPlane(rect.Max(), {0, -1});
}

} // namespace brindle
