/*
 * Turns a layout into indented JSON text in two stages: Save builds a JSON tree from the records,
 * and Pretty lays that tree out as text. A record type has a Describe overload that hands its key
 * names and members to a callback, and Save calls itself for whatever those members hold. The JSON
 * type keeps insertion order, so the order of the field calls in Describe is the order of the keys
 * in the output.
 */
#include "world/layout/LayoutFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace brindle::LayoutFile
{

namespace
{

using Json = nlohmann::ordered_json;

// Every record lists its fields once, for writing and for reading.
template <class F>
void Describe(StationSlotData& s, F&& field)
{
    field("Position", s.Position);
    field("Direction", s.Direction);
}
template <class F>
void Describe(StationData& s, F&& field)
{
    field("Idx", s.Idx);
    field("Position", s.Position);
    field("StationSlots", s.StationSlots);
    field("SlotStyle", s.SlotStyle);
}
template <class F>
void Describe(CounterData& c, F&& field)
{
    field("Position", c.Position);
    field("SlotStyle", c.SlotStyle);
}
template <class F>
void Describe(SlotData& s, F&& field)
{
    field("Position", s.Position);
    field("CustomerDirection", s.CustomerDirection);
    field("AttendDirection", s.AttendDirection);
    field("IsCorner", s.IsCorner);
}
template <class F>
void Describe(TipSlotData& t, F&& field)
{
    field("Position", t.Position);
}
template <class F>
void Describe(PedestrianPathData& p, F&& field)
{
    field("EntryPath", p.EntryPath);
    field("ExitPath", p.ExitPath);
}
template <class F>
void Describe(WorkerData& w, F&& field)
{
    field("Config", w.Config);
    field("SpawnPositions", w.SpawnPositions);
}
template <class F>
void Describe(LockData& l, F&& field)
{
    field("Position", l.Position);
}
template <class F>
void Describe(CarPathData& c, F&& field)
{
    field("AreaId", c.AreaId);
    field("CarPath", c.CarPath);
    field("WorkerOrderPos", c.WorkerOrderPos);
    field("WorkerOrderDir", c.WorkerOrderDir);
    field("WorkerDeliverPos", c.WorkerDeliverPos);
    field("WorkerDeliverDir", c.WorkerDeliverDir);
    field("CustomerOrderPos", c.CustomerOrderPos);
    field("CustomerDeliverPos", c.CustomerDeliverPos);
}
template <class F>
void Describe(EmbarkSlotData& e, F&& field)
{
    field("Position", e.Position);
    field("Direction", e.Direction);
}
template <class F>
void Describe(TransportSlotData& t, F&& field)
{
    field("Position", t.Position);
    field("Orientation", t.Orientation);
    field("EmbarkSlots", t.EmbarkSlots);
    field("AcceptedTransportType", t.AcceptedTransportType);
    field("TransportSlotView", t.TransportSlotView);
}
template <class F>
void Describe(RestaurantBounds& b, F&& field)
{
    field("Min", b.Min);
    field("Max", b.Max);
    field("CameraStartPos", b.CameraStartPos);
}
template <class F>
void Describe(NullableVector2Int& n, F&& field)
{
    field("Points", n.Points);
}
template <class F>
void Describe(SubAreaData& s, F&& field)
{
    field("Id", s.Id);
    field("WalkableTiles", s.WalkableTiles);
    field("GiftPosition", s.GiftPosition);
}
template <class F>
void Describe(SubAreaConnectorData& c, F&& field)
{
    field("StartNode", c.StartNode);
    field("EndNode", c.EndNode);
    field("StartPosition", c.StartPosition);
    field("EndPosition", c.EndPosition);
    field("PathPoints", c.PathPoints);
}
template <class F>
void Describe(DecorationData& d, F&& field)
{
    field("CityAnchor", d.CityAnchor);
}
template <class F>
void Describe(TableData& t, F&& field)
{
    field("Template", t.Template);
    field("Position", t.Position);
}
// The lists of records nested here need no special handling: Save takes each element through that
// element's own Describe.
template <class F>
void Describe(AreaData& a, F&& field)
{
    field("Idx", a.Idx);
    field("LockData", a.LockData);
    field("WorkerData", a.WorkerData);
    field("WalkableTiles", a.WalkableTiles);
    field("Stations", a.Stations);
    field("Counters", a.Counters);
    field("Slots", a.Slots);
    field("TipSlots", a.TipSlots);
    field("CarPathData", a.CarPathData);
    field("SubAreas", a.SubAreas);
    field("SubAreaConnectors", a.SubAreaConnectors);
}
template <class F>
void Describe(RestaurantLayoutConfig& l, F&& field)
{
    field("AreaData", l.AreaData);
    field("PedestrianPathData", l.PedestrianPathData);
    field("RestaurantBounds", l.RestaurantBounds);
    field("RewardedGiftSpawnPoint", l.RewardedGiftSpawnPoint);
    field("DecorationData", l.DecorationData);
    field("AvailableTransports", l.AvailableTransports);
    field("TransportSlots", l.TransportSlots);
    field("Tables", l.Tables);
}

// A type is a record as soon as Describe accepts it, which is what lets the record overload of
// Save take it.
template <class T>
concept Record = requires(T& t)
{
    Describe(t, [](const char*, auto&) {});
};

// Writing.

Json Save(int v)
{
    return v;
}
// Without this overload a bool would promote to int and be written as 0 or 1 instead of false or
// true.
Json Save(bool v)
{
    return v;
}
// The JSON type stores a double, so 0.1f is written as 0.10000000149011612, which reads back as
// the same float.
Json Save(float v)
{
    return v;
}
Json Save(const std::string& v)
{
    return v;
}
// An absent string keeps its key, with null as the value.
Json Save(const std::optional<std::string>& v)
{
    return v ? Json(*v) : Json(nullptr);
}
Json Save(Vector2Int v)
{
    return Json::array({v.x, v.y});
}
Json Save(Vector2 v)
{
    return Json::array({v.x, v.y});
}
Json Save(Vector3 v)
{
    return Json::array({v.x, v.y, v.z});
}
template <class T>
Json Save(const LazyRef<T>& ref)
{
    return ref.Name;
}
// Declared ahead of the list and map overloads, because their calls to Save on a record element
// must find it.
template <Record T>
Json Save(const T& record);
template <class T>
Json Save(const std::vector<T>& list)
{
    Json array = Json::array();
    for (const T& item : list)
        array.push_back(Save(item));
    return array;
}
// The map iterates in key order, so equal maps give equal text.
template <class T>
Json Save(const std::map<std::string, T>& map)
{
    Json object = Json::object();
    for (const auto& [key, value] : map)
        object[key] = Save(value);
    return object;
}
template <Record T>
Json Save(const T& record)
{
    Json object = Json::object();
    // Describe takes a mutable reference, hence the cast; the callback receives the members as
    // const and changes nothing.
    Describe(const_cast<T&>(record), [&](const char* key, const auto& value) { object[key] = Save(value); });
    return object;
}

// One key a line, with coordinates and other short lists on the line of their key.
void Pretty(const Json& json, std::string& out, int depth)
{
    const auto indent = [&](int d) { out.append(std::size_t(d), '\t'); };
    // An empty array also counts as short. A list of tiles does not, since its elements are arrays
    // themselves.
    const auto isShort = [](const Json& j) {
        return j.is_array() && std::all_of(j.begin(), j.end(), [](const Json& e) { return e.is_primitive(); });
    };
    // The value starts where the caller left off, with its first line already indented, and ends
    // without a line break. At depth 1 the entries get two tabs and the closing bracket one.
    if (json.is_object() && !json.empty())
    {
        out += "{\n";
        std::size_t i = 0;
        for (const auto& [key, value] : json.items())
        {
            indent(depth + 1);
            // Dumping the key as a JSON string quotes and escapes it, which matters for map keys,
            // as they can hold any text.
            out += Json(key).dump() + ": ";
            Pretty(value, out, depth + 1);
            // Counting before comparing leaves the comma off the last entry: of two entries, the
            // first sees 1 < 2 and the second 2 < 2.
            out += ++i < json.size() ? ",\n" : "\n";
        }
        indent(depth);
        out += "}";
    }
    else if (json.is_array() && !json.empty() && !isShort(json))
    {
        // The tiles (1, 2) and (3, 4) come here as nested arrays and get one line each, as [1, 2]
        // and [3, 4].
        out += "[\n";
        for (std::size_t i = 0; i < json.size(); ++i)
        {
            indent(depth + 1);
            Pretty(json[i], out, depth + 1);
            out += i + 1 < json.size() ? ",\n" : "\n";
        }
        indent(depth);
        out += "]";
    }
    else if (json.is_array())
    {
        // Short and empty arrays end up here, an empty one as []. Empty objects go to the last
        // branch, which dumps them as {}.
        out += "[";
        for (std::size_t i = 0; i < json.size(); ++i)
            out += (i ? ", " : "") + json[i].dump();
        out += "]";
    }
    else
        out += json.dump();
}

} // namespace

// The JSON library throws when it dumps a string that is not valid UTF-8, so such a layout gives
// an exception and no text.
std::string Write(const RestaurantLayoutConfig& layout)
{
    std::string out;
    Pretty(Save(layout), out, 0);
    return out + "\n";
}

} // namespace brindle::LayoutFile
