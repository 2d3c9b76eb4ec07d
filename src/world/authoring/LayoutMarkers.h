#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "model/layout/RestaurantLayoutConfig.h"

#include <array>
#include <string>
#include <vector>

namespace brindle
{

class DebugLines;
class SceneObject;

// The behaviours that a floor plan is authored with: each stands on an object of an editing scene, says what the
// layout holds there, and draws what it means. None of them takes part in play. An object's position becomes a tile
// by rounding x and y, halves to even, and a point by dropping z.
class LayoutMarker : public Behaviour
{
public:
    virtual void DrawGizmos(DebugLines& lines) const { (void)lines; }

protected:
    Vector2Int Tile() const;
    Vector2 Point() const;
};

namespace LayoutMarkerColors
{
inline constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Yellow{1.0f, 0.92f, 0.016f, 1.0f};
inline constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Dock{0.0f, 0.6f, 0.7f, 1.0f};
} // namespace LayoutMarkerColors

// The root of a restaurant being edited.
class RestaurantEdit final : public LayoutMarker
{};

// An area: its children are its tiles and furniture; areas are numbered in the order they stand under the root.
class EditorArea final : public LayoutMarker
{};

// A tile of floor that nobody walks on, such as the floor under a bar or a table.
class EditorFloorTile final : public LayoutMarker
{};

class EditorWalkableTile final : public LayoutMarker
{};

// Where the area's lock sign stands.
class EditorAreaLock final : public LayoutMarker
{};

// Where the visitor who comes for an ad shows up.
class EditorRewardedGiftSpawnTile final : public LayoutMarker
{};

class EditorTipSlot final : public LayoutMarker
{
public:
    void DrawGizmos(DebugLines& lines) const override;
};

class EditorCounterTile final : public LayoutMarker
{
public:
    std::string SlotStyle;
};

// A serving place at its tile: the customer on one side, the worker on another.
class EditorSlotTile final : public LayoutMarker
{
public:
    Vector2Int CustomerDirection{0, -1};
    Vector2Int AttendDirection{0, 1};
    bool IsCorner = false;

    void DrawGizmos(DebugLines& lines) const override;
};

// A station's work place: the machine stands on this tile and its worker one step along Dir, facing it.
class EditorStationSlotTile final : public LayoutMarker
{
public:
    // An authoring note of the tier at which the slot opens; the layout does not keep it.
    int Tier = 0;
    Vector2Int Dir{0, 1};
};

// A station; its work places are the slot tiles among its children, in unlock order.
class EditorStation final : public LayoutMarker
{
public:
    std::vector<Weak<EditorStationSlotTile>> StationSlotTiles;
    std::string SlotStyle{SlotStyle::Default};
    std::array<Color, 5> Palette{LayoutMarkerColors::Red, LayoutMarkerColors::Green, LayoutMarkerColors::Cyan,
                                 LayoutMarkerColors::Magenta, LayoutMarkerColors::Yellow};

    // Collects the slot tiles among the children, as the editor does whenever it checks the station.
    void Validate();
    void DrawGizmos(DebugLines& lines) const override;
};

// An area's workers; its child objects are the tiles where they appear.
class EditorWorkerData final : public LayoutMarker
{
public:
    LazyRef<WorkerConfig> Config;

    WorkerData Data() const;
};

class EditorPedestrianPath final : public LayoutMarker
{
public:
    std::vector<Weak<SceneObject>> EntryPath;
    std::vector<Weak<SceneObject>> ExitPath;
    float LineThickness = 3.0f;

    std::vector<Vector2> EntryPathPos() const;
    std::vector<Vector2> ExitPathPos() const;
    void DrawGizmos(DebugLines& lines) const override;
};

// An area's drive-through lane.
class EditorCarPath final : public LayoutMarker
{
public:
    std::vector<Weak<SceneObject>> CarPath;
    Weak<SceneObject> CustomerOrder;
    Weak<SceneObject> CustomerDeliver;
    Vector2Int WorkerOrderPos{};
    Vector2Int WorkerOrderDir{};
    Vector2Int WorkerDeliverPos{};
    Vector2Int WorkerDeliverDir{};
    float LineThickness = 3.0f;

    // AreaId is left 0: the area's own index counts.
    CarPathData GetCarPathData() const;
    void DrawGizmos(DebugLines& lines) const override;
};

// What a point of a lane is for the author: where cars appear, stop to order or for their dishes, or leave. The layout
// does not keep it.
class EditorCarPathNode final : public LayoutMarker
{
public:
    bool IsSpawn = false;
    bool IsOrder = false;
    bool IsDeliver = false;
    bool IsDespawn = false;
};

// A part of an area's floor; its tiles are the walkable tiles among its children.
class EditorSubArea final : public LayoutMarker
{
public:
    Weak<SceneObject> _giftPos;

    // The gift object's tile, or (0, 0) when there is none.
    Vector2Int GiftPos() const;
};

// A rail's track, from its first point to its last; rails run one way.
class EditorSubAreaConnectorPath final : public LayoutMarker
{
public:
    std::vector<Weak<SceneObject>> Path;
    float LineThickness = 3.0f;

    std::vector<Vector3> Points() const;
    void DrawGizmos(DebugLines& lines) const override;
};

struct EditorEmbarkSlotData
{
    // From the dock's tile.
    Vector2Int Offset{};
    Vector2Int Direction{};
};

// A transport dock at its tile.
class EditorTransportSlot final : public LayoutMarker
{
public:
    Vector2Int Orientation{0, 1};
    std::vector<EditorEmbarkSlotData> EmbarkSlots;
    std::string TransportSlotView;
    std::string AllowedTransportType;

    // Throws without an embark slot.
    TransportSlotData GetData() const;
    void DrawGizmos(DebugLines& lines) const override;
};

struct EditorTransportConfig
{
    std::string TransportType;
    LazyRef<brindle::TransportConfig> TransportConfig;
};

class EditorAvailableTransports final : public LayoutMarker
{
public:
    std::vector<EditorTransportConfig> AvailableTransports;
};

class EditorBounds final : public LayoutMarker
{
public:
    Weak<SceneObject> MinBounds;
    Weak<SceneObject> MaxBounds;
    bool DrawBounds = true;
    float CamStartPos = 0.5f;
    // How much of the floor the camera shows from top to bottom.
    float CamYCoverage = 15.0f;

    Vector2Int Min() const;
    Vector2Int Max() const;
    void DrawGizmos(DebugLines& lines) const override;
};

// Where the city's decoration stands.
class EditorCityAnchor final : public LayoutMarker
{};

// One table of the restaurant's table set, at its position; tables are handed out in the order they stand.
class EditorTable final : public LayoutMarker
{
public:
    std::string Template;
};

} // namespace brindle
