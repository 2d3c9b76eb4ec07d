#pragma once

#include "model/config/LazyRef.h"
#include "model/layout/StationSlotData.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindle
{

class TransportConfig;
class WorkerConfig;

// The floor plan of a restaurant, as authored. Tile (x, y) lies at world (x, y, 0), one unit a tile, y up the screen;
// a direction is one of the four unit steps. Nothing in it changes while the game runs.

// The look styles of stations and their slots.
namespace SlotStyle
{
inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view Grey = "Grey";
inline constexpr std::string_view None = "None";
} // namespace SlotStyle

struct StationData
{
    // Orders the stations of one area; a station's own index is the order in which the layout makes them.
    int Idx = 0;
    // Where the station stands; nobody walks there.
    Vector2Int Position{};
    // In unlock order: the i-th opens when the station reaches the tier that opens slot i.
    std::vector<StationSlotData> StationSlots;
    // Absent means the default style; an empty text stays empty.
    std::optional<std::string> SlotStyle;
};

struct CounterData
{
    Vector2Int Position{};
    // Looks only.
    std::string SlotStyle;
};

// One serving place: a customer and a worker on either side of a point that both face.
struct SlotData
{
    Vector2Int Position{};
    // From Position to the customer's tile.
    Vector2Int CustomerDirection{};
    // From Position to the worker's tile.
    Vector2Int AttendDirection{};
    // Marks a corner seat for the author; no effect on play.
    bool IsCorner = false;
};

struct TipSlotData
{
    Vector2 Position{};
};

// The ways pedestrians walk in and out. Without both there are no pedestrians.
struct PedestrianPathData
{
    std::vector<Vector2> EntryPath;
    std::vector<Vector2> ExitPath;

    bool IsEmpty() const { return EntryPath.empty() || ExitPath.empty(); }
};

struct WorkerData
{
    LazyRef<WorkerConfig> Config;
    // Where workers appear; without any, they use the area's floor.
    std::vector<Vector2Int> SpawnPositions;
};

// Where an area's lock sign stands.
struct LockData
{
    Vector2 Position{};
};

// An area's drive-through lane. Without a lane the area has no cars.
struct CarPathData
{
    // A copy of the owning area's index for the author; the game reads the area's own.
    int AreaId = 0;
    // From where cars appear to where they leave.
    std::vector<Vector2> CarPath;
    Vector2Int WorkerOrderPos{};
    // From the worker's tile towards the car, whose order place is the next tile that way.
    Vector2Int WorkerOrderDir{};
    Vector2Int WorkerDeliverPos{};
    Vector2Int WorkerDeliverDir{};
    // Near the lane: a car stops at the nearest lane point.
    Vector2 CustomerOrderPos{};
    Vector2 CustomerDeliverPos{};

    bool IsEmpty() const { return CarPath.empty(); }
};

struct EmbarkSlotData
{
    Vector2Int Position{};
    Vector2Int Direction{};
};

// A dock where transports bring passengers.
struct TransportSlotData
{
    Vector2Int Position{};
    // The dock's facing.
    Vector2Int Orientation{};
    // Where passengers step off and board again, and the way they face there.
    std::vector<EmbarkSlotData> EmbarkSlots;
    // The key into the layout's transports.
    std::string AcceptedTransportType;
    // The dock's view template, or empty for none.
    std::string TransportSlotView;
};

struct RestaurantBounds
{
    // Lower-left and upper-right tiles, both inside.
    Vector2Int Min{};
    Vector2Int Max{};
    // Where in its scroll range the camera starts, from 0 to 1.
    float CameraStartPos = 0.5f;
};

// A tile that may be missing: none, or the first of its points.
struct NullableVector2Int
{
    std::vector<Vector2Int> Points;

    bool IsEmpty() const { return Points.empty(); }
    std::optional<Vector2Int> Value() const
    {
        return Points.empty() ? std::nullopt : std::optional<Vector2Int>(Points.front());
    }
};

// A part of an area's floor that a rail joins to the others.
struct SubAreaData
{
    // Not read: sub-areas are numbered by their place in the layout.
    int Id = 0;
    std::vector<Vector2Int> WalkableTiles;
    // Where the gift that opens it stands.
    Vector2Int GiftPosition{};
};

// A rail from one sub-area to another; rails run one way.
struct SubAreaConnectorData
{
    int StartNode = 0;
    int EndNode = 0;
    Vector2Int StartPosition{};
    Vector2Int EndPosition{};
    std::vector<Vector3> PathPoints;
};

struct DecorationData
{
    // Where the city's decoration stands.
    Vector2Int CityAnchor{};
};

// One table of the restaurant's table set: its view and where it stands.
struct TableData
{
    std::string Template;
    Vector2 Position{};
};

struct AreaData
{
    // The area's index: element i of the layout's areas has index i.
    int Idx = 0;
    // Only the first entry counts.
    std::vector<::brindle::LockData> LockData;
    // Only the first entry counts.
    std::vector<::brindle::WorkerData> WorkerData;
    // Every floor tile, also those that stations, counters and seats will take.
    std::vector<Vector2Int> WalkableTiles;
    std::vector<StationData> Stations;
    std::vector<CounterData> Counters;
    std::vector<SlotData> Slots;
    std::vector<TipSlotData> TipSlots;
    ::brindle::CarPathData CarPathData;
    std::vector<SubAreaData> SubAreas;
    std::vector<SubAreaConnectorData> SubAreaConnectors;
};

class RestaurantLayoutConfig
{
public:
    std::vector<::brindle::AreaData> AreaData;
    ::brindle::PedestrianPathData PedestrianPathData;
    ::brindle::RestaurantBounds RestaurantBounds;
    NullableVector2Int RewardedGiftSpawnPoint;
    ::brindle::DecorationData DecorationData;
    // The transports that may arrive, by the type that a dock accepts.
    std::map<std::string, std::vector<LazyRef<TransportConfig>>> AvailableTransports;
    // In dock order.
    std::vector<TransportSlotData> TransportSlots;
    // The table set, in the order the table upgrades hand the tables out.
    std::vector<TableData> Tables;
};

} // namespace brindle
