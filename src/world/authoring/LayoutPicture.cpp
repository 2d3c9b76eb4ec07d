/*
 * Paints a floor plan into an image on the CPU, from two sources: the marker objects of the
 * editing scene and the layout baked from them. DrawGizmos gathers the lines, and Draw calls it
 * before anything else because the picture's size depends on how far those lines reach. Draw then
 * fixes the bounds, sets up a Canvas that maps tile units to pixels, and paints from back to
 * front, so each later layer covers the earlier ones. Order therefore matters: background and
 * grid, area floors, furniture, tables, and finally the lines.
 */
#include "world/authoring/LayoutPicture.h"

#include "engine/render/DebugLines.h"
#include "engine/scene/SceneObject.h"
#include "model/Tiles.h"
#include "model/paths/GeometryUtils.h"
#include "world/authoring/LayoutMarkers.h"
#include "world/meshes/MeshTools.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brindle::LayoutPicture
{

namespace
{

using namespace LayoutMarkerColors;

// Floors differ in tone, quieter than what is drawn on them.
constexpr std::array<Color, 6> FloorTones{Color::Hex(0x4A4560), Color::Hex(0x3F5A58), Color::Hex(0x5A4A44),
                                          Color::Hex(0x44506A), Color::Hex(0x58563F), Color::Hex(0x5A4258)};
constexpr Color Background = Color::Hex(0x201E2C);
constexpr Color Grid = Color::Hex(0x2C2A3A);

// The picture being painted and its mapping from the world. Min and Scale must be final before the
// first drawing call, since ToPixel uses them for every shape. With Min (-2, -2), Scale 32 and a
// height of 160, the world point (0, 0) lands on pixel (64, 96).
struct Canvas
{
    // Four bytes per pixel, rows from the top down.
    Image Picture;
    // The world point at the picture's lower left corner.
    Vector2 Min;
    float Scale;

    // Pixel coordinates of a world point: x right, y down the picture.
    Vector2 ToPixel(Vector3 p) const { return {(p.x - Min.x) * Scale, float(Picture.Height) - (p.y - Min.y) * Scale}; }

    // Mixes a colour into one pixel. Pixels outside the picture are dropped here, so FillTile can
    // pass whatever its tile covers without clipping.
    void Blend(int x, int y, Color c, float coverage)
    {
        if (x < 0 || y < 0 || x >= Picture.Width || y >= Picture.Height || coverage <= 0.0f)
            return;
        std::uint8_t* p = &Picture.Rgba[(std::size_t(y) * std::size_t(Picture.Width) + std::size_t(x)) * 4];
        const float a = std::clamp(c.A * coverage, 0.0f, 1.0f);
        const float channels[3]{c.R, c.G, c.B};
        // Mixed in byte range and rounded: a channel of 0.5 at a = 0.5 over a byte of 100 gives 50
        // + 63.75, stored as 114.
        for (int i = 0; i < 3; ++i)
            p[i] = std::uint8_t(std::lround(float(p[i]) * (1.0f - a) + channels[i] * 255.0f * a));
        p[3] = 255;
    }

    // Tiles are centred on whole coordinates, so the square reaches half a tile each way, less the
    // inset on every side.
    void FillTile(Vector2Int tile, Color c, float inset)
    {
        // The upper left corner in the picture takes the larger world y, because y runs down in
        // pixels.
        const Vector2 a = ToPixel({float(tile.x) - 0.5f + inset, float(tile.y) + 0.5f - inset, 0.0f});
        const Vector2 b = ToPixel({float(tile.x) + 0.5f - inset, float(tile.y) - 0.5f + inset, 0.0f});
        // Rounding outwards paints each pixel the square touches at full strength, so even a very
        // small square stays visible, with hard edges.
        for (int y = int(std::floor(a.y)); y < int(std::ceil(b.y)); ++y)
            for (int x = int(std::floor(a.x)); x < int(std::ceil(b.x)); ++x)
                Blend(x, y, c, 1.0f);
    }

    // A line of the given width in pixels, its edges smoothed over one pixel.
    void Line(Vector3 from, Vector3 to, Color c, float width)
    {
        const Vector2 a = ToPixel(from), b = ToPixel(to);
        const float half = std::max(width, 1.0f) * 0.5f;
        // One pixel more than half the width on each side leaves room for the smoothed edge; the
        // loops below clip this box to the picture.
        const int x0 = int(std::floor(std::min(a.x, b.x) - half - 1)),
                  x1 = int(std::ceil(std::max(a.x, b.x) + half + 1));
        const int y0 = int(std::floor(std::min(a.y, b.y) - half - 1)),
                  y1 = int(std::ceil(std::max(a.y, b.y) + half + 1));
        const Vector2 ab = b - a;
        const float length2 = glm::dot(ab, ab);
        for (int y = std::max(y0, 0); y <= std::min(y1, Picture.Height - 1); ++y)
            for (int x = std::max(x0, 0); x <= std::min(x1, Picture.Width - 1); ++x)
            {
                const Vector2 p{float(x) + 0.5f, float(y) + 0.5f};
                // The nearest place on the segment, as a fraction of its length. Clamping it gives
                // the line round ends, and a segment of no length keeps t at 0, which avoids
                // dividing by zero and draws a disc.
                const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
                const float distance = glm::length(p - (a + t * ab));
                // For a width of 3, half is 1.5: a pixel centre 1 away is fully covered, one 1.5
                // away half covered, and one 2 away untouched.
                Blend(x, y, c, std::clamp(half + 0.5f - distance, 0.0f, 1.0f));
            }
    }
};

} // namespace

// Collects lines only and paints nothing itself. The markers and area outlines come from the scene
// under root, the tiles and rails from the layout.
void DrawGizmos(const SceneObject& root, const RestaurantLayoutConfig& layout, DebugLines& lines)
{
    for (const LayoutMarker* marker : root.GetAllInChildren<LayoutMarker>(true))
        marker->DrawGizmos(lines);

    // Each area's floor as the region mesh of its tiles would be cut: its outlines with their corners rounded as the
    // shape test rounds them, and the holes in it.
    MeshTools::CornerConfig corners;
    corners.Radius = 0.3f;
    corners.VertexCount = 6;
    for (const EditorArea* area : root.GetAllInChildren<EditorArea>(true))
    {
        std::vector<Vector2Int> floor;
        // Only direct children count, so tiles nested deeper, such as those under a sub-area
        // object, do not shape this outline.
        for (const SceneObject* child : area->Object().Children())
            if (child->Has<EditorWalkableTile>() || child->Has<EditorFloorTile>())
                floor.push_back(Vector2IntExtensions::ToVector2Int(child->Position()));
        if (floor.empty())
            continue;
        for (const MeshTools::Shape& shape : MeshTools::ShapeBuilder::GetShapes(floor))
        {
            std::vector<const MeshTools::Border*> borders{&shape.Outline};
            for (const MeshTools::Border& hole : shape.Holes)
                borders.push_back(&hole);
            for (const MeshTools::Border* border : borders)
            {
                std::vector<Vector3> outline;
                // Border points are tile corners counted from the tile's lower left, so half a
                // tile is taken off to centre tiles on their positions.
                for (const Vector2 p :
                     MeshTools::MeshGenerator::GetWithRoundedCorners(border->Points(), {-0.5f, -0.5f}, corners))
                    outline.push_back({p.x, p.y, 0.0f});
                if (outline.empty())
                    continue;
                // Repeating the first point closes the loop.
                outline.push_back(outline.front());
                lines.Path(outline, White, 2.0f);
            }
        }
    }

    // What the restaurant's own views draw: the walkable tiles of each area, once the tiles of everything not
    // walkable are out; each sub-area's tiles; each rail as the game rounds it.
    HashSet<Vector2Int> blocked;
    // Filled from all areas before any tile is drawn, so that furniture of one area also hides a
    // walkable tile listed by another.
    for (const AreaData& area : layout.AreaData)
    {
        for (const StationData& station : area.Stations)
        {
            blocked.insert(station.Position);
            for (const StationSlotData& slot : station.StationSlots)
                blocked.insert(slot.Position);
        }
        for (const CounterData& counter : area.Counters)
            blocked.insert(counter.Position);
        // The customer's place is blocked, not the slot's own tile: a slot at (3, 2) with
        // CustomerDirection (0, -1) blocks (3, 1).
        for (const SlotData& slot : area.Slots)
            blocked.insert(slot.Position + slot.CustomerDirection);
    }
    for (const AreaData& area : layout.AreaData)
    {
        for (const Vector2Int tile : area.WalkableTiles)
            if (!blocked.contains(tile))
                lines.Sphere(Vector2IntExtensions::ToVector3XY(tile), 0.2f, Green, 1.0f);
        for (const SubAreaData& subArea : area.SubAreas)
            for (const Vector2Int tile : subArea.WalkableTiles)
                lines.Box(Vector2IntExtensions::ToVector3XY(tile), {0.1f, 0.1f, 0.05f}, Grey, 1.0f);
        for (const SubAreaConnectorData& rail : area.SubAreaConnectors)
        {
            if (rail.PathPoints.size() < 2)
                continue;
            const auto track = GeometryUtils::GetWithRoundedCorners(rail.PathPoints, 0.85f);
            std::vector<Vector3> poses;
            // Twenty poses divided by 19, so that the first falls on 0 and the last on exactly 1,
            // the track's two ends.
            for (int i = 0; i <= 19; ++i)
                poses.push_back(track->Evaluate01(float(i) / 19.0f).Position);
            lines.Path(poses, Cyan, 3.0f);
        }
    }
}

Image Draw(const SceneObject& root, const RestaurantLayoutConfig& layout, int pixelsPerTile)
{
    DebugLines lines;
    DrawGizmos(root, layout, lines);

    // Started inside out, so the first point covered sets both corners.
    Vector2 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};
    const auto cover = [&](Vector3 p) {
        min = glm::min(min, Vector2(p) - 0.5f);
        max = glm::max(max, Vector2(p) + 0.5f);
    };
    // Positions count as well as lines, because many markers draw nothing and would otherwise not
    // widen the picture.
    for (const SceneObject* object : {&root})
        for (const LayoutMarker* marker : object->GetAllInChildren<LayoutMarker>(true))
            cover(marker->Object().Position());
    for (const DebugLines::Segment& segment : lines.Segments())
    {
        cover(segment.From);
        cover(segment.To);
    }
    // Still inside out means that nothing was covered. The margin below then makes an empty
    // picture of two by two tiles, 64 pixels square at the default scale.
    if (min.x > max.x)
        min = max = Vector2{};
    min -= 1.0f;
    max += 1.0f;

    Canvas canvas{.Min = min, .Scale = float(pixelsPerTile)};
    canvas.Picture.Width = int(std::ceil((max.x - min.x) * canvas.Scale));
    canvas.Picture.Height = int(std::ceil((max.y - min.y) * canvas.Scale));
    canvas.Picture.Rgba.resize(std::size_t(canvas.Picture.Width) * std::size_t(canvas.Picture.Height) * 4);
    // The resize leaves zeroed, transparent pixels; Blend also sets their alpha to 255.
    for (int y = 0; y < canvas.Picture.Height; ++y)
        for (int x = 0; x < canvas.Picture.Width; ++x)
            canvas.Blend(x, y, Background, 1.0f);
    // An inset of 0.45 leaves a dot a tenth of a tile wide at each tile's centre.
    for (int x = int(std::floor(min.x)); x <= int(std::ceil(max.x)); ++x)
        for (int y = int(std::floor(min.y)); y <= int(std::ceil(max.y)); ++y)
            canvas.FillTile({x, y}, Grid, 0.45f);

    for (std::size_t i = 0; i < layout.AreaData.size(); ++i)
    {
        // Tones repeat after the last: the seventh area has the first one's tone again.
        const Color tone = FloorTones[i % FloorTones.size()];
        for (const Vector2Int tile : layout.AreaData[i].WalkableTiles)
            canvas.FillTile(tile, tone, 0.02f);
    }
    for (const AreaData& area : layout.AreaData)
    {
        for (const StationData& station : area.Stations)
        {
            canvas.FillTile(station.Position, Color::Hex(0x2F8F83), 0.08f);
            for (const StationSlotData& slot : station.StationSlots)
                canvas.FillTile(slot.Position, Color::Hex(0x6B6F80), 0.12f);
        }
        for (const CounterData& counter : area.Counters)
            canvas.FillTile(counter.Position, Color::Hex(0xB9B4C2), 0.1f);
    }
    // Painted after the counters and with a smaller inset, so a floor tile marker on a counter's
    // tile covers it.
    for (const EditorFloorTile* tile : root.GetAllInChildren<EditorFloorTile>(true))
        canvas.FillTile(Vector2IntExtensions::ToVector2Int(tile->Object().Position()), Color::Hex(0x8A6A4A), 0.05f);
    for (const EditorTable* table : root.GetAllInChildren<EditorTable>(true))
    {
        const Vector3 p = table->Object().Position();
        // A line from a point to itself is a disc, here 0.6 tiles across. The position is not
        // rounded, so a table between tiles shows where it really stands.
        canvas.Line(p, p, Color::Hex(0xC89060), 0.6f * canvas.Scale);
    }
    // Segment widths are in pixels and do not grow with pixelsPerTile.
    for (const DebugLines::Segment& segment : lines.Segments())
        canvas.Line(segment.From, segment.To, segment.Tint, segment.Width);
    // A member of a local is not moved implicitly on return; without the move the whole pixel
    // buffer would be copied.
    return std::move(canvas.Picture);
}

} // namespace brindle::LayoutPicture
