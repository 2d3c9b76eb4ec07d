#include "framework/camera/InterfaceRoom.h"

#include "framework/camera/MainCameraView.h"
#include "model/layout/RestaurantLayoutConfig.h"

#include <algorithm>
#include <cmath>

namespace brindle
{
namespace
{

// A screen no taller than this share of its width is framed across its width, as a phone is held.
constexpr float PortraitAspect = 9.0f / 16.0f;
// The sign stands just behind the back wall and its board reaches this high, in tiles.
constexpr float SignBehind = 1.0f;
constexpr float SignHeight = 2.0f;
// How far inside the free part of the screen a tile or the sign can be brought, in world units.
constexpr float Clearance = 0.5f;
// However much room the interface asks, a quarter of the screen's height is left to the floor.
constexpr float LeastFreeHeight = 0.25f;

// How much of a step across the floor and of a step up shows as a step up the screen.
struct Lean
{
    float Across;
    float Up;
};

Lean CameraLean()
{
    const float tilt = std::abs(MainCameraView::Tilt) * 0.017453292f;
    return {std::cos(tilt), std::sin(tilt)};
}

bool HasRoom(const InterfaceRoom& room)
{
    return room.Top > 0.0f || room.Bottom > 0.0f || room.SideWidth > 0.0f;
}

} // namespace

float InterfaceRoom::Scale(Vector2 screen) const
{
    if (Reference.x <= 0.0f || Reference.y <= 0.0f)
        return 1.0f;
    return std::min(screen.x / Reference.x, screen.y / Reference.y);
}

float InterfaceRoom::FreeHeight(Vector2 screen) const
{
    if (screen.y <= 0.0f)
        return 1.0f;
    return std::max(1.0f - (Top + Bottom) * Scale(screen) / screen.y, LeastFreeHeight);
}

float Framing::OrthoSize(Vector3 boxSize, Vector2 screen, const InterfaceRoom& room)
{
    const float aspect = screen.y > 0.0f ? screen.x / screen.y : 1.0f;
    const float halfWidthOverAspect = boxSize.x * 0.5f / aspect;
    const float halfHeight = boxSize.y * 0.5f / room.FreeHeight(screen);
    return halfWidthOverAspect > halfHeight ? halfWidthOverAspect : halfHeight;
}

FloorFraming Framing::ForFloor(const RestaurantBounds& floor, bool chained, Vector2 screen, const InterfaceRoom& room)
{
    const Lean lean = CameraLean();
    Vector2 top{float(floor.Max.x + 1), float(floor.Max.y + 1)};
    // Above a restaurant of the chain there is room for its sign and the street.
    if (chained)
        top.y += 6.0f;
    FloorFraming framing;
    framing.Box = BoundsHelper::GetBounds({float(floor.Min.x), float(floor.Min.y)}, top);
    const float specMin = float(floor.Min.y) + BoundsHelper::CameraLimitMargin;
    const float specMax = top.y - BoundsHelper::CameraLimitMargin;

    // A screen wider than a phone's shows as much of the restaurant's height as a phone would of its width: the
    // floor from its front edge to the sign over its back wall.
    const float aspect = screen.y > 0.0f ? screen.x / screen.y : 1.0f;
    const float back = float(floor.Max.y) + SignBehind;
    const float front = float(floor.Min.y) - 0.5f;
    if (aspect > PortraitAspect)
    {
        const float whole = (back - front) * lean.Across + SignHeight * lean.Up + Clearance * 2.0f;
        const float asPhone = framing.Box.Size().x * room.FreeHeight(screen) / PortraitAspect;
        framing.Box.Extents.y = std::max(framing.Box.Extents.y, std::min(whole, asPhone) * 0.5f);
    }
    const float size = framing.OrthoSize = OrthoSize(framing.Box.Size(), screen, room);

    // The free part of the screen, in world units up from its middle: below the top strip, above the bottom one,
    // and below the columns for what lies under them.
    const float perUnit = screen.y > 0.0f ? size * 2.0f / screen.y * room.Scale(screen) : 0.0f;
    const float freeTop = size - room.Top * perUnit;
    const float freeBottom = -size + room.Bottom * perUnit;
    const float halfWidth = size * aspect;
    const float side = room.SideWidth * perUnit;
    float rowTop = freeTop;
    if (float(floor.Min.x) - 0.5f - framing.Box.Center.x < -halfWidth + side)
        rowTop = std::min(rowTop, size - room.LeftDepth * perUnit);
    if (float(floor.Max.x) + 0.5f - framing.Box.Center.x > halfWidth - side)
        rowTop = std::min(rowTop, size - room.RightDepth * perUnit);

    // The rig's y is the floor's y at the screen's middle; a point of the floor shows at (y - rig) * lean above it.
    const float backRowDown = float(floor.Max.y) + (Clearance - rowTop) / lean.Across;
    const float signDown = back + (SignHeight * lean.Up + Clearance - freeTop) / lean.Across;
    const float frontRowUp = float(floor.Min.y) - (freeBottom + Clearance) / lean.Across;
    framing.Max = std::max({specMax, backRowDown, signDown});
    framing.Min = std::min(specMin, frontRowUp);
    // A wide floor on a tall screen would let the street scroll up past its paving onto bare lawn: the lower limit
    // rises until the screen's lower edge stays on it, though never so far that the front row cannot come clear.
    const float pavedEnd = front - BoundsHelper::PavedDepth + size / lean.Across;
    framing.Min = std::max(framing.Min, std::min({pavedEnd, frontRowUp, framing.Max}));

    float start = specMin + (specMax - specMin) * std::clamp(floor.CameraStartPos, 0.0f, 1.0f);
    if (HasRoom(room))
    {
        // What the floor plan puts in the middle of the screen goes to the middle of the free part, and a
        // restaurant that fits there whole starts whole.
        start -= (freeTop + freeBottom) * 0.5f / lean.Across;
        const float signAtTop = back + (SignHeight * lean.Up - freeTop) / lean.Across;
        const float frontAtBottom = front - freeBottom / lean.Across;
        if (signAtTop <= frontAtBottom)
            start = std::clamp(start, signAtTop, frontAtBottom);
    }
    // The scroll's own rule: the lower limit wins over the upper.
    framing.Start = std::max(std::min(start, framing.Max), framing.Min);
    return framing;
}

} // namespace brindle
