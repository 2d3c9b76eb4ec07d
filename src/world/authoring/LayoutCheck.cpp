#include "world/authoring/LayoutCheck.h"

#include "model/Tiles.h"
#include "model/layout/PlayerArea.h"
#include "model/layout/Seats.h"
#include "model/paths/GeometryUtils.h"
#include "model/paths/LinearPath.h"
#include "world/grid/PathGrid.h"

#include <algorithm>
#include <map>
#include <set>

namespace brindle::LayoutCheck
{

namespace
{

std::string TileText(Vector2Int tile)
{
    return "(" + std::to_string(tile.x) + ", " + std::to_string(tile.y) + ")";
}

TileSet Without(const std::vector<Vector2Int>& tiles, const HashSet<Vector2Int>& blocked)
{
    TileSet kept;
    for (const Vector2Int tile : tiles)
        if (!blocked.contains(tile))
            kept.Insert(tile);
    return kept;
}

// The parts of a floor that straight steps connect, largest first and, among equals, in set order.
std::vector<TileSet> Parts(const TileSet& tiles)
{
    std::vector<TileSet> parts;
    HashSet<Vector2Int> left(tiles.begin(), tiles.end());
    for (const Vector2Int start : tiles)
    {
        if (!left.contains(start))
            continue;
        TileSet part;
        std::vector<Vector2Int> open{start};
        left.erase(start);
        while (!open.empty())
        {
            const Vector2Int tile = open.back();
            open.pop_back();
            part.Insert(tile);
            for (const Vector2Int step : Pathfinder::Directions::Cross)
                if (left.erase(tile + step))
                    open.push_back(tile + step);
        }
        parts.push_back(std::move(part));
    }
    std::stable_sort(parts.begin(), parts.end(),
                     [](const TileSet& a, const TileSet& b) { return a.Size() > b.Size(); });
    return parts;
}

class Checker
{
public:
    explicit Checker(const RestaurantLayoutConfig& layout) : _layout(layout) {}

    std::vector<LayoutProblem> Run()
    {
        Collect();
        CheckAreas();
        CheckFloors();
        CheckStations();
        CheckSeats();
        CheckPedestrians();
        CheckRails();
        CheckRoad();
        CheckTheRest();
        return std::move(_problems);
    }

private:
    void Problem(std::optional<Vector2Int> tile, std::string reason) { _problems.push_back({tile, std::move(reason)}); }

    // Every tile that something not walkable takes once every station slot is open.
    void Collect()
    {
        for (const AreaData& area : _layout.AreaData)
        {
            for (const StationData& station : area.Stations)
            {
                _blocked.insert(station.Position);
                for (const StationSlotData& slot : station.StationSlots)
                    _blocked.insert(slot.Position);
            }
            for (const CounterData& counter : area.Counters)
                _blocked.insert(counter.Position);
            for (const SlotData& slot : area.Slots)
                _blocked.insert(slot.Position + slot.CustomerDirection);
            if (!area.CarPathData.IsEmpty())
            {
                _blocked.insert(area.CarPathData.WorkerOrderPos + area.CarPathData.WorkerOrderDir);
                _blocked.insert(area.CarPathData.WorkerDeliverPos + area.CarPathData.WorkerDeliverDir);
            }
        }
        for (const TransportSlotData& dock : _layout.TransportSlots)
            _blocked.insert(dock.Position);
        for (const AreaData& area : _layout.AreaData)
        {
            _walk.push_back(Without(area.WalkableTiles, _blocked));
            _floor.emplace_back(area.WalkableTiles);
            for (const SubAreaData& subArea : area.SubAreas)
            {
                _subAreaTiles.emplace_back(subArea.WalkableTiles);
                _subAreaArea.push_back(area.Idx);
            }
        }
    }

    // The area whose walkable floor holds the tile, or -1.
    int WalkArea(Vector2Int tile) const
    {
        for (std::size_t i = 0; i < _walk.size(); ++i)
            if (_walk[i].Contains(tile))
                return int(i);
        return -1;
    }
    int FloorArea(Vector2Int tile) const
    {
        for (std::size_t i = 0; i < _floor.size(); ++i)
            if (_floor[i].Contains(tile))
                return int(i);
        return -1;
    }
    // The sub-area numbers of the area, in order.
    std::vector<int> SubAreasOf(int area) const
    {
        std::vector<int> numbers;
        for (std::size_t n = 0; n < _subAreaArea.size(); ++n)
            if (_subAreaArea[n] == area)
                numbers.push_back(int(n));
        return numbers;
    }
    // Whether someone of the area can stand on the tile: its floor, or with sub-areas a sub-area's, less what is
    // blocked.
    bool Walkable(std::size_t area, Vector2Int tile) const
    {
        if (_layout.AreaData[area].SubAreas.empty())
            return _walk[area].Contains(tile);
        if (_blocked.contains(tile))
            return false;
        for (const int n : SubAreasOf(int(area)))
            if (_subAreaTiles[std::size_t(n)].Contains(tile))
                return true;
        return false;
    }

    void CheckAreas()
    {
        if (_layout.AreaData.empty())
            Problem(std::nullopt, "the layout has no area");
        std::map<Vector2Int, int, bool (*)(Vector2Int, Vector2Int)> owner(
            [](Vector2Int a, Vector2Int b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        for (std::size_t i = 0; i < _layout.AreaData.size(); ++i)
        {
            const AreaData& area = _layout.AreaData[i];
            if (area.Idx != int(i))
                Problem(std::nullopt, "area " + std::to_string(i) + " of the list has the index " +
                                          std::to_string(area.Idx) + "; an area's index is its place");
            for (const Vector2Int tile : area.WalkableTiles)
            {
                const auto [it, fresh] = owner.emplace(tile, int(i));
                if (!fresh && it->second != int(i))
                    Problem(tile, "the floor of areas " + std::to_string(it->second) + " and " + std::to_string(i) +
                                      " overlaps");
            }
        }
    }

    void CheckFloors()
    {
        const auto whole = [&](const TileSet& floor, const std::string& what) {
            const std::vector<TileSet> parts = Parts(floor);
            for (std::size_t p = 1; p < parts.size(); ++p)
                Problem(parts[p].Tiles().front(),
                        what + " falls apart once every station slot is open: " + "nobody reaches this tile from " +
                            TileText(parts[0].Tiles().front()));
        };
        for (std::size_t i = 0; i < _layout.AreaData.size(); ++i)
        {
            const AreaData& area = _layout.AreaData[i];
            if (area.SubAreas.empty())
                whole(_walk[i], "the floor of area " + std::to_string(i));
            for (const int n : SubAreasOf(int(i)))
                whole(Without(_subAreaTiles[std::size_t(n)].Tiles(), _blocked),
                      "the floor of sub-area " + std::to_string(n));
            for (const WorkerData& workers : area.WorkerData)
                for (const Vector2Int tile : workers.SpawnPositions)
                    if (!Walkable(i, tile))
                        Problem(tile, "workers of area " + std::to_string(i) + " appear off their floor");
        }
    }

    void CheckStations()
    {
        int number = 0;
        for (std::size_t i = 0; i < _layout.AreaData.size(); ++i)
        {
            const AreaData& area = _layout.AreaData[i];
            std::vector<const StationData*> ordered;
            for (const StationData& station : area.Stations)
                ordered.push_back(&station);
            std::stable_sort(ordered.begin(), ordered.end(),
                             [](const StationData* a, const StationData* b) { return a->Idx < b->Idx; });
            for (const StationData* station : ordered)
            {
                const std::string name = "station " + std::to_string(number++);
                const std::size_t slots = station->StationSlots.size();
                if (slots < 1 || slots > 6)
                    Problem(station->Position, name + " has " + std::to_string(slots) + " slots; a station has 1 to 6");
                if (FloorArea(station->Position) != int(i))
                    Problem(station->Position, name + " stands off the floor of its area " + std::to_string(i));
                for (const StationSlotData& slot : station->StationSlots)
                {
                    const Vector2Int work = slot.Position + slot.Direction;
                    if (std::abs(slot.Direction.x) + std::abs(slot.Direction.y) != 1)
                        Problem(slot.Position, name + " has a slot whose worker stands no single step away");
                    else if (!Walkable(i, work))
                        Problem(work, "the worker of " + name + " stands off the floor of area " + std::to_string(i));
                }
            }
        }
    }

    // Seats are reached from the first walkable tile beside them, or through the seat beside them.
    void CheckSeats()
    {
        struct Seat
        {
            Vector2Int Tile;
            int Area;
            std::optional<Vector2Int> Access;
        };
        std::vector<Seat> seats;
        for (std::size_t i = 0; i < _layout.AreaData.size(); ++i)
            for (const SlotData& slot : _layout.AreaData[i].Slots)
            {
                const Vector2Int seat = slot.Position + slot.CustomerDirection;
                const Vector2Int worker = slot.Position + slot.AttendDirection;
                const int seatArea = FloorArea(seat);
                if (seatArea < 0)
                    Problem(seat, "the seat stands on no area's floor");
                else
                    seats.push_back({seat, seatArea, std::nullopt});
                if (!Walkable(i, worker))
                    Problem(worker, "the worker who serves the seat " + TileText(seat) +
                                        " stands off the floor of area " + std::to_string(i));
            }
        for (Seat& seat : seats)
            for (const Vector2Int step : Pathfinder::Directions::Cross)
                if (!seat.Access && _walk[std::size_t(seat.Area)].Contains(seat.Tile + step))
                    seat.Access = seat.Tile + step;
        for (bool copied = true; copied;)
        {
            copied = false;
            for (Seat& seat : seats)
                for (const Vector2Int step : Pathfinder::Directions::Cross)
                    for (const Seat& other : seats)
                        if (!seat.Access && other.Access && other.Tile == seat.Tile + step)
                        {
                            seat.Access = other.Access;
                            copied = true;
                        }
        }
        for (const Seat& seat : seats)
            if (!seat.Access)
                Problem(seat.Tile, "customers cannot step onto this seat from any floor");
    }

    void CheckPedestrians()
    {
        const PedestrianPathData& paths = _layout.PedestrianPathData;
        if (paths.IsEmpty())
        {
            if (!paths.EntryPath.empty() || !paths.ExitPath.empty())
                Problem(std::nullopt, "pedestrians need both an entry and an exit path");
            return;
        }
        const auto onSeatFloor = [&](Vector2 point, const std::string& what) {
            const Vector2Int tile = Vector2IntExtensions::ToVector2Int(point);
            for (std::size_t i = 0; i < _layout.AreaData.size(); ++i)
                if (!_layout.AreaData[i].Slots.empty() && !Parts(_walk[i]).empty() &&
                    Parts(_walk[i]).front().Contains(tile))
                    return;
            Problem(tile, what + " lies on no floor that has seats");
        };
        onSeatFloor(paths.EntryPath.back(), "the entry path's last point");
        onSeatFloor(paths.ExitPath.front(), "the exit path's first point");
    }

    void CheckRails()
    {
        for (std::size_t i = 0; i < _layout.AreaData.size(); ++i)
        {
            const AreaData& area = _layout.AreaData[i];
            const std::vector<int> own = SubAreasOf(int(i));
            const auto isOwn = [&](int n) { return std::find(own.begin(), own.end(), n) != own.end(); };
            std::set<std::pair<int, int>> links;
            for (const SubAreaConnectorData& rail : area.SubAreaConnectors)
            {
                bool valid = true;
                for (const auto& [node, tile, end] : {std::tuple{rail.StartNode, rail.StartPosition, "starts"},
                                                      std::tuple{rail.EndNode, rail.EndPosition, "ends"}})
                    if (!isOwn(node))
                    {
                        Problem(tile, std::string("a rail of area ") + std::to_string(i) + " " + end +
                                          " on no sub-area of its area");
                        valid = false;
                    }
                    else if (!_subAreaTiles[std::size_t(node)].Contains(tile) || _blocked.contains(tile))
                    {
                        Problem(tile,
                                std::string("the rail ") + end + " off the floor of sub-area " + std::to_string(node));
                        valid = false;
                    }
                if (rail.PathPoints.size() < 2)
                    Problem(rail.StartPosition, "a rail needs at least two points");
                if (valid)
                    links.insert({rail.StartNode, rail.EndNode});
            }
            for (const SubAreaConnectorData& rail : area.SubAreaConnectors)
                if (links.contains({rail.StartNode, rail.EndNode}) && !links.contains({rail.EndNode, rail.StartNode}))
                    Problem(rail.EndPosition, "rails run one way: no rail leads back from sub-area " +
                                                  std::to_string(rail.EndNode) + " to " +
                                                  std::to_string(rail.StartNode));
            if (own.empty())
                continue;
            std::set<int> reached{own.front()};
            for (bool grew = true; grew;)
            {
                grew = false;
                for (const auto& [from, to] : links)
                    if (reached.contains(from) && reached.insert(to).second)
                        grew = true;
            }
            for (const int n : own)
                if (!reached.contains(n))
                    Problem(area.SubAreas[std::size_t(n - own.front())].GiftPosition,
                            "no rail reaches sub-area " + std::to_string(n) + " from sub-area " +
                                std::to_string(own.front()));
        }
    }

    void CheckRoad()
    {
        int roads = 0;
        for (std::size_t i = 0; i < _layout.AreaData.size(); ++i)
        {
            const CarPathData& lane = _layout.AreaData[i].CarPathData;
            if (lane.IsEmpty())
                continue;
            if (++roads > 1)
                Problem(Vector2IntExtensions::ToVector2Int(lane.CarPath.front()),
                        "a second road; a restaurant has one");
            if (lane.CarPath.size() < 2)
            {
                Problem(Vector2IntExtensions::ToVector2Int(lane.CarPath.front()), "a road needs at least two points");
                continue;
            }
            const LinearPath2D road(GeometryUtils::GetWithRoundedCorners(lane.CarPath, 20, 1.1f, 0.5f));
            const float orderLeg = road.FindClosestEval(lane.CustomerOrderPos) * road.Length();
            if (orderLeg < 6.0f)
                Problem(Vector2IntExtensions::ToVector2Int(lane.CustomerOrderPos),
                        "cars reach the order window after " + std::to_string(orderLeg) +
                            " tiles; they need at least 6 to queue");
            if (!Walkable(i, lane.WorkerOrderPos))
                Problem(lane.WorkerOrderPos, "the worker who takes the cars' orders stands off the floor");
            if (!Walkable(i, lane.WorkerDeliverPos))
                Problem(lane.WorkerDeliverPos, "the worker who hands cars their dishes stands off the floor");
        }
    }

    void CheckTheRest()
    {
        bool tips = false;
        bool cars = false;
        for (std::size_t i = 0; i < _layout.AreaData.size(); ++i)
        {
            const AreaData& area = _layout.AreaData[i];
            tips = tips || !area.TipSlots.empty();
            cars = cars || !area.CarPathData.IsEmpty();
            const bool cooks = !area.Stations.empty();
            const bool serves = !area.Slots.empty() || !area.CarPathData.IsEmpty();
            const std::optional<Vector2Int> where =
                area.WalkableTiles.empty() ? std::nullopt : std::optional(area.WalkableTiles.front());
            if ((cooks || serves) && area.WorkerData.empty())
                Problem(where, "area " + std::to_string(i) + (cooks ? " cooks" : " serves") + " but has no workers");
            if (!area.WorkerData.empty() && area.WorkerData.front().SpawnPositions.empty())
                Problem(where, "the workers of area " + std::to_string(i) + " have no tiles to appear on");
            if (cooks && !serves && !HasCounter(i))
                Problem(where, "area " + std::to_string(i) + " cooks but has no seats and no counter for its dishes");
        }
        if (!tips)
            Problem(std::nullopt, "there is no tip slot");
        if (_layout.RewardedGiftSpawnPoint.IsEmpty())
            Problem(std::nullopt, "there is no spot for the visitor who comes for an ad");
        if (_layout.PedestrianPathData.IsEmpty() && !cars && _layout.AvailableTransports.empty())
            Problem(std::nullopt, "customers have no way to arrive: no entry path, road or transport");
        for (const TransportSlotData& dock : _layout.TransportSlots)
        {
            if (!_layout.AvailableTransports.contains(dock.AcceptedTransportType))
                Problem(dock.Position, "the dock takes " + dock.AcceptedTransportType + ", which no transport is");
            for (const EmbarkSlotData& embark : dock.EmbarkSlots)
                if (WalkArea(embark.Position) < 0)
                    Problem(embark.Position, "passengers step off onto no floor");
        }
    }

    // Whether a counter serves the area: its own, or one on or beside its floor.
    bool HasCounter(std::size_t area) const
    {
        if (!_layout.AreaData[area].Counters.empty())
            return true;
        for (const AreaData& other : _layout.AreaData)
            for (const CounterData& counter : other.Counters)
                for (const Vector2Int step :
                     {Vector2Int{0, 0}, Vector2Int{0, 1}, Vector2Int{1, 0}, Vector2Int{0, -1}, Vector2Int{-1, 0}})
                    if (_floor[area].Contains(counter.Position + step))
                        return true;
        return false;
    }

    const RestaurantLayoutConfig& _layout;
    HashSet<Vector2Int> _blocked;
    std::vector<TileSet> _walk;
    std::vector<TileSet> _floor;
    std::vector<TileSet> _subAreaTiles;
    std::vector<int> _subAreaArea;
    std::vector<LayoutProblem> _problems;
};

} // namespace

std::vector<LayoutProblem> Check(const RestaurantLayoutConfig& layout)
{
    return Checker(layout).Run();
}

std::vector<LayoutProblem> CheckFor(const RestaurantLayoutConfig& layout, const RestaurantFacts& restaurant)
{
    std::vector<LayoutProblem> problems;
    std::vector<const StationData*> stations;
    for (const AreaData& area : layout.AreaData)
    {
        const std::size_t first = stations.size();
        for (const StationData& station : area.Stations)
            stations.push_back(&station);
        std::stable_sort(stations.begin() + std::ptrdiff_t(first), stations.end(),
                         [](const StationData* a, const StationData* b) { return a->Idx < b->Idx; });
    }
    const std::size_t dishes = restaurant.Harvested.size();
    if (stations.size() != dishes)
        problems.push_back({stations.empty() ? std::nullopt : std::optional(stations.back()->Position),
                            "the layout has " + std::to_string(stations.size()) + " stations for " +
                                std::to_string(dishes) + " dishes"});
    for (std::size_t k = 0; k < std::min(stations.size(), dishes); ++k)
        if (k < restaurant.PlantMachine.size() && restaurant.PlantMachine[k] && !restaurant.Harvested[k])
            problems.push_back(
                {stations[k]->Position, "station " + std::to_string(k) + " grows a plant, but its dish is cooked"});

    if (restaurant.TableUpgrades && int(layout.Tables.size()) != *restaurant.TableUpgrades)
        problems.push_back({std::nullopt, "the layout has " + std::to_string(layout.Tables.size()) + " tables for " +
                                              std::to_string(*restaurant.TableUpgrades) + " table upgrades"});

    int lastTable = -1;
    for (const AreaData& area : layout.AreaData)
        for (const SlotData& slot : area.Slots)
        {
            const int table = Seats::TableOf(layout, slot.Position);
            const Vector2Int seat = slot.Position + slot.CustomerDirection;
            if (table < lastTable)
                problems.push_back({seat, "this seat comes after the seats of table " + std::to_string(lastTable) +
                                              ", but its " +
                                              (table < 0 ? std::string("bar is there from the start")
                                                         : "table " + std::to_string(table) + " unlocks earlier")});
            lastTable = std::max(lastTable, table);
        }

    // Guests take the first free seat, and with the seats in the order the tables open, a walker sits at an open
    // one as long as the bars and the open tables seat every walker that can be in with them.
    const Seats::Count seats = Seats::CountOf(layout);
    if (restaurant.WalkersBeforeTables)
    {
        int open = seats.AtBars;
        int walkers = *restaurant.WalkersBeforeTables;
        for (std::size_t tables = 0;; ++tables)
        {
            if (walkers > open)
            {
                problems.push_back(
                    {std::nullopt, "with " + std::to_string(tables) + " of " + std::to_string(layout.Tables.size()) +
                                       " tables open the layout seats " + std::to_string(open) + " guests, but up to " +
                                       std::to_string(walkers) + " can walk in"});
                break;
            }
            if (tables >= restaurant.TableGuests.size() || tables >= seats.AtTables.size())
                break;
            open += seats.AtTables[tables];
            walkers += restaurant.TableGuests[tables];
        }
    }
    // Passengers come with docks that mostly open by upgrade, so they are held only to every seat.
    int all = seats.AtBars;
    for (const int n : seats.AtTables)
        all += n;
    int guests = restaurant.WalkersBeforeTables.value_or(0) + restaurant.Passengers;
    for (const int n : restaurant.TableGuests)
        guests += n;
    if (guests > all)
        problems.push_back({std::nullopt, "the layout seats " + std::to_string(all) + " guests, but up to " +
                                              std::to_string(guests) + " can be in at once"});

    const int player = PlayerAreaOf(layout, restaurant.PlayerCharacterAreaId);
    const auto playerArea = std::find_if(layout.AreaData.begin(), layout.AreaData.end(),
                                         [player](const AreaData& area) { return area.Idx == player; });
    if (playerArea == layout.AreaData.end() || playerArea->WorkerData.empty())
        problems.push_back({std::nullopt, "the player's character works in area " + std::to_string(player) +
                                              ", which has no workers"});
    else if (!playerArea->LockData.empty())
        problems.push_back({Vector2IntExtensions::ToVector2Int(playerArea->LockData.front().Position),
                            "the player's character works in area " + std::to_string(player) + ", which opens later"});
    return problems;
}

} // namespace brindle::LayoutCheck
