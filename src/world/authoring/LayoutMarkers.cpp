#include "world/authoring/LayoutMarkers.h"

#include "engine/render/DebugLines.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/MainCameraView.h"
#include "model/Tiles.h"
#include "model/paths/GeometryUtils.h"
#include "model/paths/PathPose.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brindle
{

namespace
{

using namespace LayoutMarkerColors;

Vector3 At(Vector2Int tile)
{
    return Vector2IntExtensions::ToVector3XY(tile);
}

Vector3 At(Vector2 point)
{
    return {point.x, point.y, 0.0f};
}

std::vector<Vector2> Points(const std::vector<Weak<SceneObject>>& objects)
{
    std::vector<Vector2> points;
    for (const auto& object : objects)
        if (object)
        {
            const Vector3 p = object->Position();
            points.push_back({p.x, p.y});
        }
    return points;
}

std::vector<Vector3> Polyline(const std::vector<Vector2>& points)
{
    std::vector<Vector3> line;
    for (const Vector2 p : points)
        line.push_back(At(p));
    return line;
}

void Cube(DebugLines& lines, Vector3 center, float edge, Color color)
{
    lines.Box(center, Vector3{edge}, color);
}

// A marker of where something stands and the way it looks from there.
void Facing(DebugLines& lines, Vector2Int from, Vector2Int direction, Color color, float endRadius)
{
    lines.Line(At(from), At(from + direction), color);
    lines.Sphere(At(from + direction), endRadius, color);
}

} // namespace

Vector2Int LayoutMarker::Tile() const
{
    return Vector2IntExtensions::ToVector2Int(Object().Position());
}

Vector2 LayoutMarker::Point() const
{
    const Vector3 p = Object().Position();
    return {p.x, p.y};
}

void EditorTipSlot::DrawGizmos(DebugLines& lines) const
{
    Cube(lines, At(Point()), 0.7f, Cyan);
}

void EditorSlotTile::DrawGizmos(DebugLines& lines) const
{
    const Vector2Int tile = Tile();
    Facing(lines, tile, CustomerDirection, Blue, 0.25f);
    lines.Line(At(tile), At(tile + AttendDirection), Red);
    lines.Sphere(At(tile), 0.1f, Red);
}

void EditorStation::Validate()
{
    StationSlotTiles.clear();
    for (SceneObject* child : Object().Children())
        if (auto* slot = child->Get<EditorStationSlotTile>())
            StationSlotTiles.emplace_back(slot);
}

void EditorStation::DrawGizmos(DebugLines& lines) const
{
    const Color color = Palette[std::size_t(Object().SiblingIndex()) % Palette.size()];
    for (const auto& slot : StationSlotTiles)
    {
        if (!slot)
            continue;
        const Vector2Int tile = Vector2IntExtensions::ToVector2Int(slot->Object().Position());
        lines.Sphere(At(tile), 0.1f, color);
        Facing(lines, tile, slot->Dir, color, 0.25f);
    }
}

WorkerData EditorWorkerData::Data() const
{
    WorkerData data{.Config = Config};
    for (SceneObject* child : Object().Children())
        data.SpawnPositions.push_back(Vector2IntExtensions::ToVector2Int(child->Position()));
    return data;
}

std::vector<Vector2> EditorPedestrianPath::EntryPathPos() const
{
    return Points(EntryPath);
}

std::vector<Vector2> EditorPedestrianPath::ExitPathPos() const
{
    return Points(ExitPath);
}

void EditorPedestrianPath::DrawGizmos(DebugLines& lines) const
{
    lines.Path(Polyline(EntryPathPos()), Cyan, LineThickness);
    lines.Path(Polyline(ExitPathPos()), Cyan, LineThickness);
}

CarPathData EditorCarPath::GetCarPathData() const
{
    CarPathData data{.CarPath = Points(CarPath),
                     .WorkerOrderPos = WorkerOrderPos,
                     .WorkerOrderDir = WorkerOrderDir,
                     .WorkerDeliverPos = WorkerDeliverPos,
                     .WorkerDeliverDir = WorkerDeliverDir};
    if (CustomerOrder)
        data.CustomerOrderPos = Vector2(CustomerOrder->Position());
    if (CustomerDeliver)
        data.CustomerDeliverPos = Vector2(CustomerDeliver->Position());
    return data;
}

void EditorCarPath::DrawGizmos(DebugLines& lines) const
{
    const std::vector<Vector2> lane = Points(CarPath);
    if (lane.empty())
        return;
    lines.Path(Polyline(lane), Blue, LineThickness);
    // The road as the game rounds it.
    lines.Path(Polyline(GeometryUtils::GetWithRoundedCorners(lane, 20, 1.1f, 0.5f)), Grey);
    lines.Sphere(At(WorkerOrderPos), 0.3f, Green);
    Facing(lines, WorkerOrderPos, WorkerOrderDir, Green, 0.1f);
    lines.Sphere(At(WorkerDeliverPos), 0.3f, Red);
    Facing(lines, WorkerDeliverPos, WorkerDeliverDir, Red, 0.1f);
}

Vector2Int EditorSubArea::GiftPos() const
{
    return _giftPos ? Vector2IntExtensions::ToVector2Int(_giftPos->Position()) : Vector2Int{};
}

std::vector<Vector3> EditorSubAreaConnectorPath::Points() const
{
    std::vector<Vector3> points;
    for (const auto& object : Path)
        if (object)
            points.push_back(object->Position());
    return points;
}

void EditorSubAreaConnectorPath::DrawGizmos(DebugLines& lines) const
{
    const std::vector<Vector3> points = Points();
    lines.Path(points, Red, LineThickness);
    if (points.size() < 2)
        return;
    // An arrow tip: the rail runs one way.
    const Vector3 tip = points.back();
    const Vector3 back = PathPose::Unit(points[points.size() - 2] - tip) * 0.75f;
    for (const float degrees : {30.0f, -30.0f})
    {
        const float a = glm::radians(degrees);
        const Vector3 stroke{back.x * std::cos(a) - back.y * std::sin(a), back.x * std::sin(a) + back.y * std::cos(a),
                             back.z};
        lines.Line(tip, tip + stroke, Red, LineThickness);
    }
}

TransportSlotData EditorTransportSlot::GetData() const
{
    if (EmbarkSlots.empty())
        throw std::runtime_error("No embark slots specified!");
    const Vector2Int tile = Tile();
    TransportSlotData data{.Position = tile,
                           .Orientation = Orientation,
                           .AcceptedTransportType = AllowedTransportType,
                           .TransportSlotView = TransportSlotView};
    for (const auto& [offset, direction] : EmbarkSlots)
        data.EmbarkSlots.push_back({tile + offset, direction});
    return data;
}

void EditorTransportSlot::DrawGizmos(DebugLines& lines) const
{
    const Vector2Int tile = Tile();
    lines.Sphere(At(tile), 0.2f, Cyan);
    lines.Line(At(tile), At(tile + Orientation), Cyan);
    Cube(lines, At(tile + Orientation), 0.1f, Cyan);
    for (const auto& [offset, direction] : EmbarkSlots)
    {
        const Vector2Int slot = tile + offset;
        lines.Line(At(tile), At(slot), Dock);
        lines.Sphere(At(slot), 0.1f, Dock);
        lines.Line(At(slot), At(slot + direction), Dock);
        Cube(lines, At(slot + direction), 0.05f, Dock);
    }
}

Vector2Int EditorBounds::Min() const
{
    return MinBounds ? Vector2IntExtensions::ToVector2Int(MinBounds->Position()) : Vector2Int{};
}

Vector2Int EditorBounds::Max() const
{
    return MaxBounds ? Vector2IntExtensions::ToVector2Int(MaxBounds->Position()) : Vector2Int{};
}

void EditorBounds::DrawGizmos(DebugLines& lines) const
{
    if (!DrawBounds)
        return;
    const Vector2Int min = Min();
    const Vector2Int max = Max();
    // The camera's first view: as wide as the box the camera fits to the floor, CamYCoverage high.
    const Bounds box = BoundsHelper::GetBounds(Vector2(min), Vector2(max));
    const float start = std::clamp(CamStartPos, 0.0f, 1.0f);
    const Vector3 view{box.Center.x + 0.5f, float(min.y) + start * float(max.y + 11 - min.y), 0.0f};
    lines.Box(view, {box.Extents.x * 2.0f, CamYCoverage, 0.0f}, Yellow);
    const Vector3 a = At(min), b{float(max.x), float(min.y), 0.0f}, c = At(max), e{float(min.x), float(max.y), 0.0f};
    lines.Path({a, b, c, e, a}, Yellow);
}

} // namespace brindle
