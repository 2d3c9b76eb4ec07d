#pragma once

#include "engine/ui/UiMesh.h"

namespace brindle
{

enum class ImageType
{
    // The picture stretched over the rectangle.
    Simple,
    // Corners kept at their size and edges stretched, by the picture's border.
    Sliced,
    // A rounded rectangle drawn as geometry with a soft one-pixel edge, sharp at any size; no picture needed.
    Rounded,
};

enum class FillMethod
{
    None,
    Horizontal,
    Vertical,
    Radial,
};

// Where a fill starts: Left or Bottom (0) and Right or Top (1) for straight fills; for radial ones the side
// the sweep starts at, 0 bottom, 1 right, 2 top, 3 left.
struct ImageShape
{
    ImageType Type = ImageType::Simple;
    // Left, bottom, right and top border in picture pixels, and the units one picture pixel covers.
    Vector4 Border{};
    float UnitsPerPixel = 1.0f;
    bool FillCenter = true;
    float CornerRadius = 0.0f;
    bool PreserveAspect = false;
    FillMethod Fill = FillMethod::None;
    int FillOrigin = 0;
    float FillAmount = 1.0f;
    bool Clockwise = true;
};

// The white texel that untextured shapes sample.
inline constexpr Rect WhiteUv{0.5f, 0.5f, 0.0f, 0.0f};

// Builds an image's triangles over rect (in its units). pictureSize is in pixels and uv the part of the texture
// the picture occupies; pixelsPerUnit sets how wide the soft edge of a rounded shape is.
void BuildImageMesh(UiMesh& mesh, const Rect& rect, const ImageShape& shape, Vector2 pictureSize, const Rect& uv,
                    const Color& tint, float pixelsPerUnit);

// Cuts a mesh down to the fill amount of rect.
void ApplyFill(UiMesh& mesh, const Rect& rect, FillMethod method, int origin, float amount, bool clockwise);

// Whether a point is inside a rounded rectangle, edge included.
bool InsideRoundedRect(Vector2 point, const Rect& rect, float radius);

// The outline of a rounded rectangle, clockwise, with corners fine enough that no facet shows at this pixel size.
std::vector<Vector2> RoundedOutline(const Rect& rect, float radius, float pixel);

// A rounded rectangle as a fan with a soft edge of the given width, shrunk to the rectangle when the radius is too big.
void AddRoundedRect(UiMesh& mesh, const Rect& rect, float radius, const Color& tint, float softEdge);

} // namespace brindle
