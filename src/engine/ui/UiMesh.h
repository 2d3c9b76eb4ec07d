#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Batch2D.h"

#include <cstdint>
#include <vector>

namespace brindle
{

// Texture coordinates with v = 0 at the picture's top row.
using UiVertex = Vertex2D;

// Triangles of an interface graphic, in its rectangle's units or, once placed, in screen pixels.
struct UiMesh
{
    std::vector<UiVertex> Vertices;
    std::vector<std::uint32_t> Indices;

    void Clear()
    {
        Vertices.clear();
        Indices.clear();
    }
    bool Empty() const { return Indices.empty(); }

    // A quad over area showing the part uv of a picture (uv.Y is the top row).
    void AddQuad(const Rect& area, const Rect& uv, const Color& tint);
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
    // The four corners in order around the quad: (0, 1, 2) and (2, 3, 0).
    void AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);
    void Append(const UiMesh& other);

    // Keeps only the parts of each triangle on the inner side of the line through `point`: where
    // dot(p - point, inward) >= 0. Texture coordinates and colours are interpolated along cut edges.
    void ClipToHalfPlane(Vector2 point, Vector2 inward);
    void ClipToRect(const Rect& rect);
};

} // namespace brindle
