/*
 * Turns a tree of marker objects into plain layout data by walking it level by level. Bake goes
 * over the root's direct children and hands the ones that are areas to BakeArea, which goes over
 * their children in turn and uses WalkableChildren for tiles. Sibling order decides the order of
 * the resulting lists and the numbers given out. A single running sub-area count passes by
 * reference from one BakeArea call to the next, so areas must be baked one after another.
 */
#include "world/authoring/LayoutBaker.h"

#include "engine/scene/SceneObject.h"
#include "model/Tiles.h"
#include "world/authoring/LayoutMarkers.h"

#include <algorithm>
#include <stdexcept>

namespace brindle::LayoutBaker
{

namespace
{

Vector2Int TileOf(const SceneObject& object)
{
    return Vector2IntExtensions::ToVector2Int(object.Position());
}

// Keeps the fractional position, for things that need not sit on a tile, such as tip slots, locks
// and tables; z is dropped.
Vector2 PointOf(const SceneObject& object)
{
    const Vector3 p = object.Position();
    return {p.x, p.y};
}

// Looks at direct children only, so an area's list leaves out the tiles nested under its
// sub-areas.
std::vector<Vector2Int> WalkableChildren(const SceneObject& parent)
{
    std::vector<Vector2Int> tiles;
    for (const SceneObject* child : parent.Children())
        if (child->Has<EditorWalkableTile>())
            tiles.push_back(TileOf(*child));
    return tiles;
}

// The number of the sub-area of the area whose tiles hold the tile, or -1.
int SubAreaAt(const AreaData& area, int firstNumber, Vector2Int tile)
{
    for (std::size_t i = 0; i < area.SubAreas.size(); ++i)
    {
        const auto& tiles = area.SubAreas[i].WalkableTiles;
        if (std::find(tiles.begin(), tiles.end(), tile) != tiles.end())
            return firstNumber + int(i);
    }
    return -1;
}

// On entry `subAreaCount` is the number of sub-areas in the areas baked before; on return it
// includes this area's.
AreaData BakeArea(const SceneObject& object, int idx, int& subAreaCount)
{
    AreaData area{.Idx = idx};
    area.WalkableTiles = WalkableChildren(object);
    int stationIdx = 0;
    std::vector<const EditorSubAreaConnectorPath*> rails;
    for (const SceneObject* child : object.Children())
    {
        // These checks are independent, not alternatives: a child with several markers adds an
        // entry for each.
        if (auto* station = child->Get<EditorStation>())
        {
            station->Validate();
            StationData data{.Idx = stationIdx++, .Position = TileOf(*child), .SlotStyle = station->SlotStyle};
            for (const auto& slot : station->StationSlotTiles)
                data.StationSlots.push_back({TileOf(slot->Object()), slot->Dir});
            area.Stations.push_back(std::move(data));
        }
        if (auto* counter = child->Get<EditorCounterTile>())
            area.Counters.push_back({TileOf(*child), counter->SlotStyle});
        if (auto* slot = child->Get<EditorSlotTile>())
            area.Slots.push_back({TileOf(*child), slot->CustomerDirection, slot->AttendDirection, slot->IsCorner});
        if (child->Has<EditorTipSlot>())
            area.TipSlots.push_back({PointOf(*child)});
        if (child->Has<EditorAreaLock>())
            area.LockData.push_back({PointOf(*child)});
        if (auto* workers = child->Get<EditorWorkerData>())
            area.WorkerData.push_back(workers->Data());
        if (auto* lane = child->Get<EditorCarPath>())
        {
            // The assignment replaces the whole path, so the area number has to be set after it.
            // With several lanes the last one wins.
            area.CarPathData = lane->GetCarPathData();
            area.CarPathData.AreaId = idx;
        }
        // The id is local for now, counting from 0 within the area; the loop near the end shifts
        // it.
        if (auto* subArea = child->Get<EditorSubArea>())
            area.SubAreas.push_back({int(area.SubAreas.size()), WalkableChildren(*child), subArea->GiftPos()});
        if (auto* rail = child->Get<EditorSubAreaConnectorPath>())
            rails.push_back(rail);
    }

    // Rails name the sub-areas that their ends stand on, so they are baked once all of the area's are known.
    for (const EditorSubAreaConnectorPath* rail : rails)
    {
        SubAreaConnectorData data{.PathPoints = rail->Points()};
        // Must come before front() and back(), which are undefined on an empty vector.
        if (data.PathPoints.empty())
            throw std::runtime_error("A rail of area " + std::to_string(idx) + " has no points");
        data.StartPosition = Vector2IntExtensions::ToVector2Int(data.PathPoints.front());
        data.EndPosition = Vector2IntExtensions::ToVector2Int(data.PathPoints.back());
        // `subAreaCount` still excludes this area here, so it is the number of the area's first
        // sub-area. Only this area is searched: an end in another area gives -1.
        data.StartNode = SubAreaAt(area, subAreaCount, data.StartPosition);
        data.EndNode = SubAreaAt(area, subAreaCount, data.EndPosition);
        area.SubAreaConnectors.push_back(std::move(data));
    }
    // With 3 sub-areas before and 2 here, ids 0 and 1 become 3 and 4, and the next area starts at
    // 5.
    for (SubAreaData& subArea : area.SubAreas)
        subArea.Id += subAreaCount;
    subAreaCount += int(area.SubAreas.size());
    return area;
}

} // namespace

RestaurantLayoutConfig Bake(const SceneObject& root)
{
    if (!root.Has<RestaurantEdit>())
        throw std::invalid_argument("Only a restaurant being edited can be baked");

    RestaurantLayoutConfig layout;
    int subAreaCount = 0;
    for (const SceneObject* child : root.Children())
    {
        if (child->Has<EditorArea>())
            layout.AreaData.push_back(BakeArea(*child, int(layout.AreaData.size()), subAreaCount));
        // Paths, bounds, gift point and city anchor are single values: a later marker overwrites
        // an earlier one.
        if (auto* paths = child->Get<EditorPedestrianPath>())
            layout.PedestrianPathData = {paths->EntryPathPos(), paths->ExitPathPos()};
        if (auto* bounds = child->Get<EditorBounds>())
            layout.RestaurantBounds = {bounds->Min(), bounds->Max(), bounds->CamStartPos};
        if (child->Has<EditorRewardedGiftSpawnTile>())
            layout.RewardedGiftSpawnPoint.Points = {TileOf(*child)};
        if (child->Has<EditorCityAnchor>())
            layout.DecorationData.CityAnchor = TileOf(*child);
        if (auto* dock = child->Get<EditorTransportSlot>())
            layout.TransportSlots.push_back(dock->GetData());
        // Configs of the same type gather in one list, even from several markers.
        if (auto* transports = child->Get<EditorAvailableTransports>())
            for (const auto& [type, config] : transports->AvailableTransports)
                layout.AvailableTransports[type].push_back(config);
        if (auto* table = child->Get<EditorTable>())
            layout.Tables.push_back({table->Template, PointOf(*child)});
    }
    return layout;
}

} // namespace brindle::LayoutBaker
