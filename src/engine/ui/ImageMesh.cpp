/*
 * Builds the triangles of an image: a plain quad, a nine-part sliced picture or a rounded
 * rectangle with a soft edge, then cuts them down to the filled share. BuildImageMesh drives this,
 * working in a mesh of its own and appending the result to the caller's. Shapes are made whole
 * first and clipped afterwards, so each fill method works with each image type. InsideRoundedRect
 * stands apart as the matching point test.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brindle
{

// Folds the point into one quadrant about the centre, so one corner stands for all four. In a 100
// by 60 rectangle with radius 10, an offset of (48, 28) lies (8, 8) into the corner: 128 is more
// than 100, so it is outside. An offset of (45, 25) gives 50 and is inside.
bool InsideRoundedRect(Vector2 point, const Rect& rect, float radius)
{
    const Vector2 half = rect.Size() * 0.5f;
    const Vector2 offset = glm::abs(point - rect.Center());
    if (offset.x > half.x || offset.y > half.y)
        return false;
    // The test above has already turned away rectangles of negative size, so the upper bound here
    // cannot fall below the lower.
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    // Past the straight part of the edge, measured in the corner's quarter circle.
    const Vector2 corner = glm::max(offset - (half - Vector2(radius)), Vector2(0.0f));
    return glm::dot(corner, corner) <= radius * radius * (1.0f + 1e-5f) + 1e-6f;
}

std::vector<Vector2> RoundedOutline(const Rect& rect, float radius, float pixel)
{
    radius = std::clamp(radius, 0.0f, std::min(rect.Width, rect.Height) * 0.5f);
    // Finer for larger corners on screen: a radius of 20 pixels takes 12 steps, one of 3 takes the
    // minimum of 4 and one of 60 the maximum of 24. A square corner's two points coincide and are
    // merged into one below.
    const int steps = radius <= 0.0f ? 1 : std::clamp(int(std::ceil(radius / std::max(pixel, 1e-3f) * 0.6f)), 4, 24);
    const Vector2 centers[4] = {{rect.X + rect.Width - radius, rect.Y + radius},
                                {rect.X + radius, rect.Y + radius},
                                {rect.X + radius, rect.Y + rect.Height - radius},
                                {rect.X + rect.Width - radius, rect.Y + rect.Height - radius}};
    std::vector<Vector2> outline;
    // Clockwise from the right end of the bottom right corner, the way AddQuad winds.
    // Quarter turns are exact, so that where corners meet (a circle) their points coincide rather than nearly so.
    const Vector2 axes[5] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    const float apart = std::max(pixel, 1e-3f) * 0.05f;
    for (int corner = 0; corner < 4; ++corner)
    {
        const float start = -float(std::numbers::pi) * 0.5f * float(corner);
        for (int s = 0; s <= steps; ++s)
        {
            const float angle = start - float(std::numbers::pi) * 0.5f * float(s) / float(steps);
            const Vector2 direction = s == 0       ? axes[corner]
                                      : s == steps ? axes[corner + 1]
                                                   : Vector2(std::cos(angle), std::sin(angle));
            const Vector2 point = centers[corner] + direction * radius;
            // Near-duplicates must go: AddRoundedRect normalises the edges between neighbours, and
            // an edge of zero length has no direction.
            if (outline.empty() || glm::distance(outline.back(), point) > apart)
                outline.push_back(point);
        }
    }
    // The outline is a closed loop without a repeated end. On a circle the last corner finishes
    // exactly where the first began.
    if (outline.size() > 1 && glm::distance(outline.front(), outline.back()) <= apart)
        outline.pop_back();
    return outline;
}

void AddRoundedRect(UiMesh& mesh, const Rect& rect, float radius, const Color& tint, float softEdge)
{
    if (rect.Width <= 0.0f || rect.Height <= 0.0f)
        return;
    // The soft edge straddles the outline: half inside, half outside, so the shape keeps its size.
    const float half = softEdge * 0.5f;
    // With radius 10 and a soft edge of 1, the solid part is inset by 0.5 with radius 9.5 and the
    // clear ring lies 0.5 outside with radius 10.5, so the middle of the fade follows the
    // requested shape.
    const Rect inner{rect.X + half, rect.Y + half, std::max(0.0f, rect.Width - softEdge),
                     std::max(0.0f, rect.Height - softEdge)};
    const std::vector<Vector2> outline = RoundedOutline(inner, radius - half, softEdge);
    // Each outline point moves out along the corner's direction, or straight out on a square corner.
    std::vector<Vector2> normals;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        const Vector2 before = outline[(i + n - 1) % n];
        const Vector2 after = outline[(i + 1) % n];
        // Turning an edge's direction this way points outwards only because the outline runs
        // clockwise; reversing that order would push the ring inwards.
        const auto outward = [](Vector2 along) { return glm::normalize(Vector2(-along.y, along.x)); };
        Vector2 normal = outward(outline[i] - before) + outward(after - outline[i]);
        const float length = glm::length(normal);
        normal = length > 1e-6f ? normal / length : Vector2(0.0f);
        // At a square corner the two edge normals are at right angles: push out far enough to keep the edge width.
        const float cosine = glm::dot(normal, outward(after - outline[i]));
        // At a square corner the cosine is about 0.707, so the step grows to about 1.414 and each
        // edge still moves by the full width. The lower limit keeps a very sharp turn from
        // throwing its point far away.
        normals.push_back(cosine > 0.1f ? normal / cosine : normal);
    }
    const UiVertex middle{inner.Center(), {WhiteUv.X, WhiteUv.Y}, tint};
    const auto count = std::uint32_t(outline.size());
    const auto base = std::uint32_t(mesh.Vertices.size());
    mesh.Vertices.push_back(middle);
    for (std::uint32_t i = 0; i < count; ++i)
        mesh.Vertices.push_back({outline[i], {WhiteUv.X, WhiteUv.Y}, tint});
    // A fan around the centre covers the shape because it is convex. Indices start from base, as
    // the mesh may already hold other vertices.
    for (std::uint32_t i = 0; i < count; ++i)
        mesh.Indices.insert(mesh.Indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % count});
    if (softEdge <= 0.0f)
        return;
    const Color clear = tint.WithAlpha(0.0f);
    const auto ring = std::uint32_t(mesh.Vertices.size());
    for (std::uint32_t i = 0; i < count; ++i)
        mesh.Vertices.push_back({outline[i] + normals[i] * softEdge, {WhiteUv.X, WhiteUv.Y}, clear});
    for (std::uint32_t i = 0; i < count; ++i)
    {
        const std::uint32_t j = (i + 1) % count;
        // Two triangles per side join the solid outline to the clear ring, and the colour between
        // them makes the fade.
        mesh.Indices.insert(mesh.Indices.end(),
                            {base + 1 + i, ring + i, ring + j, ring + j, base + 1 + j, base + 1 + i});
    }
}

namespace
{

void AddSliced(UiMesh& mesh, const Rect& rect, const ImageShape& shape, Vector2 pictureSize, const Rect& uv,
               const Color& tint)
{
    Vector4 border = shape.Border * shape.UnitsPerPixel;
    // Borders that meet shrink together rather than overlap.
    const float across = border.x + border.z;
    if (across > rect.Width && across > 0.0f)
    {
        // Borders of 30 and 30 in a width of 40 become 20 each. The texture coordinates below
        // still use the full borders, so the corners are squeezed, not cropped.
        border.x *= rect.Width / across;
        border.z *= rect.Width / across;
    }
    const float up = border.y + border.w;
    if (up > rect.Height && up > 0.0f)
    {
        border.y *= rect.Height / up;
        border.w *= rect.Height / up;
    }
    const float xs[4] = {rect.X, rect.X + border.x, rect.X + rect.Width - border.z, rect.X + rect.Width};
    const float ys[4] = {rect.Y, rect.Y + border.y, rect.Y + rect.Height - border.w, rect.Y + rect.Height};
    const Vector2 texel =
        pictureSize.x > 0 && pictureSize.y > 0 ? Vector2(uv.Width, uv.Height) / pictureSize : Vector2(0);
    // Texture rows run from the top, so v falls as y rises.
    const float us[4] = {uv.X, uv.X + shape.Border.x * texel.x, uv.X + uv.Width - shape.Border.z * texel.x,
                         uv.X + uv.Width};
    // Row 0 is the bottom one: with the whole texture, 100 pixels high, and a bottom border of 20,
    // it spans v from 1 to 0.8.
    const float vs[4] = {uv.Y + uv.Height, uv.Y + uv.Height - shape.Border.y * texel.y, uv.Y + shape.Border.w * texel.y,
                         uv.Y};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
        {
            if (row == 1 && column == 1 && !shape.FillCenter)
                continue;
            // Zero borders leave cells without area; with none set only the middle cell is drawn.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row])
                continue;
            mesh.AddQuad(Rect::FromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                         Rect{us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]}, tint);
        }
}

} // namespace

// The amount is a share of the width, the height or the full turn, so a radial fill of 0.25 on an
// oblong is a quarter of the angle, not necessarily of the area.
void ApplyFill(UiMesh& mesh, const Rect& rect, FillMethod method, int origin, float amount, bool clockwise)
{
    if (method == FillMethod::None || amount >= 1.0f)
        return;
    if (amount <= 0.0f)
    {
        mesh.Clear();
        return;
    }
    if (method == FillMethod::Horizontal)
    {
        // For a width of 200 and an amount of 0.25, origin 0 cuts at 50 from the left and keeps
        // the left part; any other origin cuts at 150 and keeps the right.
        if (origin == 0)
            mesh.ClipToHalfPlane({rect.X + rect.Width * amount, 0}, {-1, 0});
        else
            mesh.ClipToHalfPlane({rect.X + rect.Width * (1 - amount), 0}, {1, 0});
        return;
    }
    if (method == FillMethod::Vertical)
    {
        if (origin == 0)
            mesh.ClipToHalfPlane({0, rect.Y + rect.Height * amount}, {0, -1});
        else
            mesh.ClipToHalfPlane({0, rect.Y + rect.Height * (1 - amount)}, {0, 1});
        return;
    }
    // A radial sweep is cut into wedges of at most a quarter turn, each the meeting of two half-planes.
    const float pi = float(std::numbers::pi);
    // Origin 0 starts at the bottom, 1 at the right, 2 at the top and 3 at the left. Angles rise
    // anticlockwise, so a clockwise sweep ends at the start angle instead of beginning there.
    const float start = pi * (-0.5f + 0.5f * float(origin % 4));
    const float sweep = 2.0f * pi * amount;
    const float low = clockwise ? start - sweep : start;
    const Vector2 center = rect.Center();
    const UiMesh whole = std::move(mesh);
    mesh.Clear();
    // An amount of 0.625 is 2.5 quarter turns, cut into 3 wedges of 75 degrees. The small
    // subtraction keeps rounding from adding a wedge to an exact quarter or half.
    const int pieces = int(std::ceil(sweep / (pi * 0.5f) - 1e-4f));
    for (int i = 0; i < pieces; ++i)
    {
        const float from = low + sweep * float(i) / float(pieces);
        const float to = low + sweep * float(i + 1) / float(pieces);
        // Clipping alters the mesh, so each wedge starts from a fresh copy of the whole.
        UiMesh wedge = whole;
        wedge.ClipToHalfPlane(center, {-std::sin(from), std::cos(from)});
        wedge.ClipToHalfPlane(center, {std::sin(to), -std::cos(to)});
        mesh.Append(wedge);
    }
}

void BuildImageMesh(UiMesh& mesh, const Rect& rect, const ImageShape& shape, Vector2 pictureSize, const Rect& uv,
                    const Color& tint, float pixelsPerUnit)
{
    Rect area = rect;
    if (shape.PreserveAspect && shape.Type == ImageType::Simple && pictureSize.x > 0 && pictureSize.y > 0)
    {
        // A 200 by 100 picture in a 100 by 100 rectangle scales by 0.5 and sits centred as 100 by
        // 50. The fill then runs over that smaller area, not the empty bands.
        const float scale = std::min(rect.Width / pictureSize.x, rect.Height / pictureSize.y);
        const Vector2 size = pictureSize * scale;
        area = Rect{rect.Center().x - size.x * 0.5f, rect.Center().y - size.y * 0.5f, size.x, size.y};
    }
    UiMesh built;
    switch (shape.Type)
    {
    case ImageType::Simple: built.AddQuad(area, uv, tint); break;
    case ImageType::Sliced: AddSliced(built, area, shape, pictureSize, uv, tint); break;
    case ImageType::Rounded:
        // The soft edge is one pixel wide, 0.5 units at 2 pixels per unit; the lower limit avoids
        // dividing by zero.
        AddRoundedRect(built, area, shape.CornerRadius, tint, 1.0f / std::max(pixelsPerUnit, 1e-3f));
        break;
    }
    ApplyFill(built, area, shape.Fill, shape.FillOrigin, shape.FillAmount, shape.Clockwise);
    // Appended only after the fill, which clips or clears all it is given and would otherwise cut
    // what the caller's mesh already held.
    mesh.Append(built);
}

} // namespace brindle
