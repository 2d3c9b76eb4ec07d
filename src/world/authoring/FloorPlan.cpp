/*
 * Reads a restaurant plan written as text and builds from it a tree of marker objects under one
 * root. Parsing comes first: it splits the text into KEY: VALUE lines and two character maps of
 * equal size, one for the floor and one for the things on it. Building then walks both maps
 * together, tile by tile, and adds what the keys describe, from areas and stations to seats,
 * rails, docks and tables. Mistakes in the plan throw an Error that names the file and line, and a
 * root left half built is destroyed before the error goes on.
 */
#include "world/authoring/FloorPlan.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "model/Tiles.h"
#include "world/authoring/LayoutMarkers.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace brindle::FloorPlan
{

namespace
{

// Strips spaces and tabs and no other characters; Parse removes carriage returns itself. Blank
// text gives an empty string, which also keeps npos out of the substr below.
std::string Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// Empty parts are kept, so n separators give n + 1 parts: "a,,b" gives "a", "" and "b", and empty
// text gives one empty part. Callers that read the words of each part therefore report a stray
// comma as an error.
std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true)
    {
        const auto end = text.find(separator, start);
        parts.push_back(Trim(text.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// Unlike Split, runs of blanks count as one separator and no word is empty, so blank text gives an
// empty list.
std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

std::string TileText(Vector2Int tile)
{
    return "tile (" + std::to_string(tile.x) + ", " + std::to_string(tile.y) + ")";
}

// The four neighbours of a tile, with y growing upwards. Used wherever something must stand
// directly beside something else; diagonals don't count.
const std::vector<Vector2Int> Steps{{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

// The marks a seat can belong to: a bar (+ or $) or a table's digit. The same test decides which
// tiles can't be walked on, so a new mark added here changes both.
bool IsAnchor(char thing)
{
    return thing == '+' || thing == '$' || (thing >= '0' && thing <= '9');
}

// The step from an arrow to the tile it points at; any other mark gives nothing. An arrow '>' on
// (2, 1) gives (1, 0) and so points at (3, 1).
std::optional<Vector2Int> ArrowTarget(char thing)
{
    switch (thing)
    {
    case '^': return Vector2Int{0, 1};
    case 'v': return Vector2Int{0, -1};
    case '<': return Vector2Int{-1, 0};
    case '>': return Vector2Int{1, 0};
    default: return std::nullopt;
    }
}

// One KEY: VALUE line, both sides trimmed. Line counts from 1, as an editor shows it, and is
// carried along for error messages.
struct KeyLine
{
    int Line = 0;
    std::string Key;
    std::string Value;
};

// The rows are kept in file order, top row first, while tile y grows upwards; At and LineOf turn
// one into the other. FirstLine is the file line of Rows[0].
struct MapText
{
    int FirstLine = 0;
    std::vector<std::string> Rows;
};

// What one letter of the floor map stands for.
struct SubAreaKey
{
    int Line = 0;
    int Area = 0;
    Vector2Int Gift{};
};

// Holds the parsed plan. The constructor does all the parsing, so a reader that exists has two
// maps of matching size, and Build relies on that when it indexes them.
class PlanReader
{
public:
    PlanReader(std::string_view text, std::string_view fileName) : _fileName(fileName) { Parse(text); }

    // Throws before or after adding to the root; the caller removes a half-built root.
    void Build(SceneObject& root);

private:
    [[noreturn]] void Fail(int line, const std::string& reason) const
    {
        throw Error(_fileName + ":" + std::to_string(line) + ": " + reason);
    }
    // The line given is the tile's row in the things map, also for mistakes on the floor; the
    // tile's coordinates hold for both maps.
    [[noreturn]] void FailAt(Vector2Int tile, const std::string& reason) const
    {
        throw Error(_fileName + ":" + std::to_string(LineOf(tile)) + ": " + TileText(tile) + ": " + reason);
    }

    void Parse(std::string_view text);

    // Map lookups; '.' off the maps.
    bool OnMap(Vector2Int tile) const
    {
        // The bottom left character of the maps is the tile _origin. Measuring against the floor
        // map is enough for both, since Parse insists on equal sizes.
        const Vector2Int local = tile - _origin;
        return local.x >= 0 && local.y >= 0 && local.x < _width && local.y < int(_floor.Rows.size());
    }
    char At(const MapText& map, Vector2Int tile) const
    {
        // Neighbour checks step over the edge of the maps, so a tile out there reads as empty
        // instead of indexing past a row.
        if (!OnMap(tile))
            return '.';
        const Vector2Int local = tile - _origin;
        // Flips the rows: in a map of 5 rows, local y 0 is Rows[4], the bottom one, and y 4 is
        // Rows[0].
        return map.Rows[std::size_t(int(map.Rows.size()) - 1 - local.y)][std::size_t(local.x)];
    }
    char Floor(Vector2Int tile) const { return At(_floor, tile); }
    char Thing(Vector2Int tile) const { return At(_things, tile); }
    int LineOf(Vector2Int tile) const
    {
        if (!OnMap(tile))
            return _things.FirstLine;
        return _things.FirstLine + int(_things.Rows.size()) - 1 - (tile.y - _origin.y);
    }
    // Every tile of the maps, top row first, left to right.
    std::vector<Vector2Int> ReadingOrder() const
    {
        // Build depends on this order: it settles the order of machines within a station and of
        // seats within a table, and which tile an error names first.
        std::vector<Vector2Int> tiles;
        for (int row = int(_floor.Rows.size()) - 1; row >= 0; --row)
            for (int x = 0; x < _width; ++x)
                tiles.push_back(_origin + Vector2Int{x, row});
        return tiles;
    }

    // The area that owns a floor tile, or -1.
    int AreaOf(Vector2Int tile) const
    {
        // A digit is its own area, and a letter belongs to the area its subarea key gives. Empty
        // floor, a letter without a key and unknown marks all give -1.
        const char f = Floor(tile);
        if (f >= '0' && f <= '9')
            return f - '0';
        if (f >= 'a' && f <= 'z')
        {
            const auto key = _subAreas.find(f);
            return key == _subAreas.end() ? -1 : key->second.Area;
        }
        return -1;
    }

    const KeyLine* Find(const std::string& key) const;
    std::vector<const KeyLine*> FindAll(std::string_view prefix) const;

    int Int(const KeyLine& key, const std::string& text) const;
    float Float(const KeyLine& key, const std::string& text) const;
    Vector2Int Tile(const KeyLine& key, const std::vector<std::string>& words, std::size_t at) const;
    Vector2Int Direction(const KeyLine& key, const std::string& word) const;
    std::vector<Vector3> Points(const KeyLine& key, bool allowDepth = false) const;
    Vector2 Point(const KeyLine& key) const;
    SceneObject& PointsUnder(SceneObject& parent, const std::string& name, const std::vector<Vector3>& points,
                             std::vector<Weak<SceneObject>>& into) const;

    // Who named an asset, for the error when it is missing.
    std::string NamedBy(const KeyLine& key) const { return _fileName + ":" + std::to_string(key.Line); }

    std::string _fileName;
    MapText _floor;
    MapText _things;
    int _width = 0;
    Vector2Int _origin{};
    // Filled while Parse reads the lines and left alone after that, so the pointers that Find and
    // FindAll return stay good for the reader's life.
    std::vector<KeyLine> _keys;
    // Sorted by letter, which is the order Build creates the sub-areas in, whatever the order of
    // their keys in the plan.
    std::map<char, SubAreaKey> _subAreas;
};

// Works in three steps: cut the text into lines, sort them into maps and keys, then check the maps
// and read the keys that the map lookups depend on, origin and subarea. The other values are read
// in Build, so a mistake in one of them shows up there.
void PlanReader::Parse(std::string_view text)
{
    std::vector<std::string> lines;
    // Blank lines are kept as empty strings, so an index into lines plus one is the line number in
    // the file. A last line without a newline is taken too.
    for (std::string_view rest = text; !rest.empty();)
    {
        const auto end = rest.find('\n');
        std::string line(rest.substr(0, end));
        // Files with Windows line ends leave a carriage return on each line, which would otherwise
        // count as a character of a map row.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }

    std::set<std::string> seen;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const int number = int(i) + 1;
        const std::string trimmed = Trim(lines[i]);
        if (trimmed.empty() || trimmed.front() == '#')
            continue;
        // Map rows are consumed by the loop further down, so an indented line that reaches this
        // point has no map above it. That includes rows after an empty line, which ends a map.
        if (lines[i].front() == ' ' || lines[i].front() == '\t')
            Fail(number, "an indented line belongs to a map; write floor: or things: above it");
        const auto colon = lines[i].find(':');
        if (colon == std::string::npos)
            Fail(number, "expected KEY: VALUE");
        KeyLine key{number, Trim(std::string_view(lines[i]).substr(0, colon)),
                    Trim(std::string_view(lines[i]).substr(colon + 1))};
        if (key.Key == "floor" || key.Key == "things")
        {
            MapText& map = key.Key == "floor" ? _floor : _things;
            if (!map.Rows.empty())
                Fail(number, "a second " + key.Key + " map");
            if (!key.Value.empty())
                Fail(number, "a map starts on the line below its name");
            // number is the line of the map's name and counts from 1, so the first row is one
            // further down.
            map.FirstLine = number + 1;
            std::size_t indent = std::string::npos;
            // Takes rows until a line is empty or starts at the margin. Moving i here keeps the
            // outer loop from seeing them, so a # in a map row is a mark like any other and
            // doesn't start a comment.
            while (i + 1 < lines.size() && !lines[i + 1].empty() && (lines[i + 1][0] == ' ' || lines[i + 1][0] == '\t'))
            {
                const std::string& row = lines[++i];
                const std::size_t rowIndent = row.find_first_not_of(" \t");
                // The first row sets the left edge of the map, so a plan may indent its maps by
                // any amount.
                if (indent == std::string::npos)
                    indent = rowIndent;
                if (rowIndent < indent)
                    Fail(int(i) + 1, "a map row starts left of the first row");
                // Blanks at either end are trimmed away, so empty tiles at the edge of a map have
                // to be written as '.'.
                map.Rows.push_back(Trim(row.substr(indent)));
            }
            if (map.Rows.empty())
                Fail(number, "the " + key.Key + " map has no rows");
            continue;
        }
        static const std::vector<std::string> exact{"origin",
                                                    "bounds",
                                                    "camera",
                                                    "entry",
                                                    "exit",
                                                    "tips",
                                                    "city",
                                                    "tables",
                                                    "lane",
                                                    "lane order",
                                                    "lane deliver",
                                                    "lane order worker",
                                                    "lane deliver worker"};
        // These keys carry an argument after the blank, such as a letter, a number or a tile. The
        // blank is part of the prefix, which keeps "table 2" apart from "tables".
        static const std::vector<std::string> prefixes{"workers ", "lock ", "style ", "table ",
                                                       "subarea ", "rail ", "dock ",  "transports "};
        if (std::find(exact.begin(), exact.end(), key.Key) == exact.end() &&
            std::none_of(prefixes.begin(), prefixes.end(),
                         [&](const std::string& p) { return key.Key.starts_with(p); }))
            Fail(number, "unknown key " + key.Key + ":");
        // A rail key may come back, so two sub-areas can be joined by several tracks. For the
        // others the whole key has to be unique: "lock 0" and "lock 1" go together, "lock 0" twice
        // doesn't.
        const bool repeatable = key.Key.starts_with("rail ");
        if (!repeatable && !seen.insert(key.Key).second)
            Fail(number, "a second " + key.Key + ": key");
        _keys.push_back(std::move(key));
    }

    if (_floor.Rows.empty())
        Fail(int(lines.size()), "the plan has no floor: map");
    if (_things.Rows.empty())
        Fail(int(lines.size()), "the plan has no things: map");
    // The first floor row sets the width that each row of both maps must have. At indexes rows
    // without further checks, so an uneven map must not get past this point.
    _width = int(_floor.Rows.front().size());
    for (const MapText* map : {&_floor, &_things})
        for (std::size_t r = 0; r < map->Rows.size(); ++r)
            if (int(map->Rows[r].size()) != _width || map->Rows.size() != _floor.Rows.size())
                Fail(map->FirstLine + int(r), "the floor and things maps must have the same rows and columns");

    // With "origin: -3 2" the bottom left character of the maps is tile (-3, 2). Without the key
    // it is (0, 0).
    if (const KeyLine* origin = Find("origin"))
        _origin = Tile(*origin, Words(origin->Value), 0);
    for (const KeyLine* key : FindAll("subarea "))
    {
        const std::string letter = Trim(key->Key.substr(8));
        if (letter.size() != 1 || letter[0] < 'a' || letter[0] > 'z')
            Fail(key->Line, "a sub-area is named by one lower-case letter of the floor map");
        // Area starts at -1 so that a key which never names its area is caught after the loop,
        // along with a negative one. In "area 1, gift 4 6" the clauses may come in either order,
        // and without a gift clause the gift stays at (0, 0).
        SubAreaKey subArea{.Line = key->Line, .Area = -1};
        for (const std::string& clause : Split(key->Value, ','))
        {
            const std::vector<std::string> words = Words(clause);
            if (words.size() == 2 && words[0] == "area")
                subArea.Area = Int(*key, words[1]);
            else if (words.size() == 3 && words[0] == "gift")
                subArea.Gift = Tile(*key, words, 1);
            else
                Fail(key->Line, "expected area N, gift X Y");
        }
        if (subArea.Area < 0)
            Fail(key->Line, "a sub-area needs its area");
        _subAreas[letter[0]] = subArea;
    }
}

const KeyLine* PlanReader::Find(const std::string& key) const
{
    for (const KeyLine& line : _keys)
        if (line.Key == key)
            return &line;
    return nullptr;
}

// Gives the keys in the order of the file. The prefix has to include its blank, or "table" would
// find "tables" as well.
std::vector<const KeyLine*> PlanReader::FindAll(std::string_view prefix) const
{
    std::vector<const KeyLine*> found;
    for (const KeyLine& line : _keys)
        if (line.Key.starts_with(prefix))
            found.push_back(&line);
    return found;
}

// The whole text has to be the number: from_chars stops at the first character it can't use, so
// "3x" is caught by comparing the end. Empty text, a leading plus and values too large for an int
// fail as well.
int PlanReader::Int(const KeyLine& key, const std::string& text) const
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        Fail(key.Line, "expected a whole number, not \"" + text + "\"");
    return value;
}

float PlanReader::Float(const KeyLine& key, const std::string& text) const
{
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan" as numbers, hence the extra test; neither could be used
    // as a position.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        Fail(key.Line, "expected a number, not \"" + text + "\"");
    return value;
}

// Reads two words starting at index at, so a tile can follow a keyword, as in "gift 4 6" with at =
// 1. Words after the pair are left to the caller.
Vector2Int PlanReader::Tile(const KeyLine& key, const std::vector<std::string>& words, std::size_t at) const
{
    if (words.size() < at + 2)
        Fail(key.Line, "expected a tile X Y");
    return {Int(key, words[at]), Int(key, words[at + 1])};
}

Vector2Int PlanReader::Direction(const KeyLine& key, const std::string& word) const
{
    if (word == "up")
        return {0, 1};
    if (word == "down")
        return {0, -1};
    if (word == "left")
        return {-1, 0};
    if (word == "right")
        return {1, 0};
    Fail(key.Line, "expected up, down, left or right, not \"" + word + "\"");
}

// Each part between commas is one point. Two numbers lie on the floor at z 0; a third is accepted
// only with allowDepth, which Build sets for rails. The result has at least one point, because an
// empty value fails on its one empty part.
std::vector<Vector3> PlanReader::Points(const KeyLine& key, bool allowDepth) const
{
    std::vector<Vector3> points;
    for (const std::string& part : Split(key.Value, ','))
    {
        const std::vector<std::string> words = Words(part);
        if (words.size() == 2)
            points.push_back({Float(key, words[0]), Float(key, words[1]), 0.0f});
        else if (words.size() == 3 && allowDepth)
            points.push_back({Float(key, words[0]), Float(key, words[1]), Float(key, words[2])});
        else
            Fail(key.Line, allowDepth ? "expected points X Y or X Y Z, separated by commas"
                                      : "expected points X Y, separated by commas");
    }
    return points;
}

Vector2 PlanReader::Point(const KeyLine& key) const
{
    const std::vector<Vector3> points = Points(key);
    if (points.size() != 1)
        Fail(key.Line, "expected one point X Y");
    return {points[0].x, points[0].y};
}

// Makes one numbered child for each point, "Point 0", "Point 1" and so on, and appends weak
// references to into in the same order. The positions are local to the parent.
SceneObject& PlanReader::PointsUnder(SceneObject& parent, const std::string& name, const std::vector<Vector3>& points,
                                     std::vector<Weak<SceneObject>>& into) const
{
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        SceneObject& point = parent.CreateChild(name + " " + std::to_string(i));
        point.SetLocalPosition(points[i]);
        into.emplace_back(&point);
    }
    return parent;
}

// Checks and creation alternate, so an error can come when half the tree exists. Later steps lean
// on earlier checks: once the things map is read, each mark except ? stands on a floor tile, so
// its area can be used as an index directly.
void PlanReader::Build(SceneObject& root)
{
    const auto at = [](Vector2Int tile) { return Vector2IntExtensions::ToVector3XY(tile); };
    const std::vector<Vector2Int> tiles = ReadingOrder();

    // Areas: every digit and every sub-area's area, numbered from 0 without gaps.
    int areaCount = 0;
    for (const Vector2Int tile : tiles)
    {
        const char f = Floor(tile);
        if (f == '.')
            continue;
        // AreaOf would give -1 for such a letter, and its tiles would silently drop out of the
        // restaurant.
        if (f >= 'a' && f <= 'z' && !_subAreas.contains(f))
            FailAt(tile, std::string("floor ") + f + " is a sub-area that no subarea " + f + ": key describes");
        if (!(f >= '0' && f <= '9') && !(f >= 'a' && f <= 'z'))
            FailAt(tile, std::string("the floor map has no mark '") + f + "'");
        // One more than the highest area seen. Floor marked 0 and 2 gives 3, and the check below
        // then finds area 1 missing and points at the first tile of area 2.
        areaCount = std::max(areaCount, AreaOf(tile) + 1);
    }
    // Areas are numbered by their places, so a missing one is shown at the first tile of an area above it.
    for (int area = 0; area < areaCount; ++area)
        if (std::none_of(tiles.begin(), tiles.end(), [&](Vector2Int t) { return AreaOf(t) == area; }))
            FailAt(*std::find_if(tiles.begin(), tiles.end(), [&](Vector2Int t) { return AreaOf(t) > area; }),
                   "there is no floor of area " + std::to_string(area) + ", but areas up to " +
                       std::to_string(areaCount - 1) + " have some");
    if (areaCount == 0)
        Fail(_floor.FirstLine, "the floor map has no floor");

    root.Add<RestaurantEdit>();
    std::vector<SceneObject*> areas;
    for (int area = 0; area < areaCount; ++area)
    {
        areas.push_back(&root.CreateChild("Area " + std::to_string(area)));
        areas.back()->Add<EditorArea>();
    }
    // Positions are local to the parent. The areas themselves are never moved here, so a tile's
    // position can be used unchanged below them.
    const auto place = [&](SceneObject& parent, const std::string& name, Vector3 position) -> SceneObject& {
        SceneObject& object = parent.CreateChild(name);
        object.SetLocalPosition(position);
        return object;
    };

    // The things map, read once into what stands where.
    std::map<char, Vector2Int> stations;
    // Keyed by the capital letter of the station, so machine b is filed under B, where station B
    // looks for it.
    std::map<char, std::vector<Vector2Int>> machines;
    std::map<int, std::vector<Vector2Int>> tables;
    std::vector<Vector2Int> seats;
    std::optional<Vector2Int> gift;
    for (const Vector2Int tile : tiles)
    {
        const char thing = Thing(tile);
        const bool onFloor = AreaOf(tile) >= 0;
        if (thing == '.')
            continue;
        // The one mark allowed off the floor, which is why it is handled before the floor check.
        // It is placed under the root and not under an area.
        if (thing == '?')
        {
            if (gift)
                FailAt(tile, "a second spot for the visitor who comes for an ad");
            gift = tile;
            continue;
        }
        if (!onFloor)
            FailAt(tile, std::string("'") + thing + "' stands off the floor");
        if (thing >= 'A' && thing <= 'Z')
        {
            if (!stations.emplace(thing, tile).second)
                FailAt(tile, std::string("a second station ") + thing);
        }
        else if (thing >= 'a' && thing <= 'z')
            machines[char(thing - 'a' + 'A')].push_back(tile);
        else if (thing >= '0' && thing <= '9')
            tables[thing - '0'].push_back(tile);
        else if (thing == '@')
            seats.push_back(tile);
        else if (const auto step = ArrowTarget(thing))
        {
            // Tests the arrow from its own side. Further down each machine looks for its arrow,
            // which would never notice one that points at nothing.
            const char target = Thing(tile + *step);
            if (!(target >= 'a' && target <= 'z'))
                FailAt(tile, "the worker's arrow points at no machine");
        }
        else if (thing != '=' && thing != '+' && thing != '$' && thing != '&' && thing != '*')
            FailAt(tile, std::string("the things map has no mark '") + thing + "'");
    }

    // Floor: walkable unless a bar or a table stands on it.
    for (const Vector2Int tile : tiles)
    {
        const int area = AreaOf(tile);
        if (area < 0)
            continue;
        // A tile that can't be walked on is still placed, with the other marker, so the floor has
        // no hole under a bar or table.
        const bool walkable = !IsAnchor(Thing(tile));
        SceneObject& object = place(*areas[std::size_t(area)], "Tile", at(tile));
        if (walkable)
            object.Add<EditorWalkableTile>();
        else
            object.Add<EditorFloorTile>();
    }

    // Stations in letter order, each with its machines in reading order.
    for (const auto& [letter, machineTiles] : machines)
        if (!stations.contains(letter))
            FailAt(machineTiles.front(),
                   std::string("machine ") + char(letter - 'A' + 'a') + " has no station " + letter);
    std::map<char, std::string> styles;
    for (const KeyLine* key : FindAll("style "))
    {
        const std::string letter = Trim(key->Key.substr(6));
        if (letter.size() != 1 || !stations.contains(letter[0]))
            Fail(key->Line, "style names a station letter of the things map");
        // The value is kept as text and set on the station before Validate runs.
        styles[letter[0]] = key->Value;
    }
    for (const auto& [letter, tile] : stations)
    {
        SceneObject& object = place(*areas[std::size_t(AreaOf(tile))], std::string("Station ") + letter, at(tile));
        auto& station = object.Add<EditorStation>();
        if (const auto style = styles.find(letter); style != styles.end())
            station.SlotStyle = style->second;
        for (const Vector2Int machine : machines[letter])
        {
            std::vector<Vector2Int> workers;
            // Looks for a neighbour whose arrow points back at the machine. For a machine on (3,
            // 1) and '>' on (2, 1), the step is (-1, 0) and the arrow gives (1, 0), its opposite,
            // so the worker stands to the left.
            for (const Vector2Int step : Steps)
                if (ArrowTarget(Thing(machine + step)) == -step)
                    workers.push_back(step);
            if (workers.empty())
                FailAt(machine, "nobody works this machine: put an arrow beside it that points at it");
            if (workers.size() > 1)
                FailAt(machine, "two arrows point at this machine");
            // The slot is a child of the station, so its position is the difference: with the
            // station on (2, 3) and the machine on (4, 3), it sits at (2, 0).
            SceneObject& slot = place(object, "Slot", at(machine) - at(tile));
            slot.Add<EditorStationSlotTile>().Dir = workers.front();
        }
        // Comes last because the slots and the style have to be in place before the station can be
        // checked.
        station.Validate();
    }

    // Seats: at the bars first, then table by table, each in reading order.
    for (const auto& [number, tableTiles] : tables)
        if (number > 0 && !tables.contains(number - 1))
            FailAt(tableTiles.front(), "table " + std::to_string(number) + " comes before table " +
                                           std::to_string(number - 1) + " is laid");
    // Returns the one bar or table tile beside a seat. With two of them it would be unclear which
    // way the customer faces, so that is an error, as is none.
    const auto anchorOf = [&](Vector2Int seat) {
        std::vector<Vector2Int> anchors;
        for (const Vector2Int step : Steps)
            if (IsAnchor(Thing(seat + step)))
                anchors.push_back(seat + step);
        if (anchors.empty())
            FailAt(seat, "the seat has no bar or table beside it");
        if (anchors.size() > 1)
            FailAt(seat, "the seat has more than one bar or table beside it");
        return anchors.front();
    };
    // Bars give -1 so that they sort ahead of table 0.
    const auto tableOf = [&](Vector2Int anchor) {
        const char thing = Thing(anchor);
        return thing >= '0' && thing <= '9' ? thing - '0' : -1;
    };
    std::vector<Vector2Int> ordered = seats;
    // The sort has to be stable to keep reading order within a table. Seats read as table 1, bar,
    // table 0 come out as bar, table 0, table 1.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](Vector2Int a, Vector2Int b) { return tableOf(anchorOf(a)) < tableOf(anchorOf(b)); });
    for (const Vector2Int seat : ordered)
    {
        const Vector2Int anchor = anchorOf(seat);
        std::vector<Vector2Int> servers;
        // The & is searched around the bar or table tile, not around the seat, so seats that share
        // such a tile share its server.
        for (const Vector2Int step : Steps)
            if (Thing(anchor + step) == '&')
                servers.push_back(anchor + step);
        if (servers.empty())
            FailAt(seat, "nobody serves this seat: put a & beside its bar or table");
        if (servers.size() > 1)
            FailAt(seat, "more than one & serves this seat's bar or table");
        const Vector2Int customer = seat - anchor;
        const Vector2Int attend = servers.front() - anchor;
        // The slot sits on the bar or table tile and stores both directions from there. It belongs
        // to the area the server stands in, which may differ from the area of the seat.
        auto& slot = place(*areas[std::size_t(AreaOf(servers.front()))], "Seat", at(anchor)).Add<EditorSlotTile>();
        slot.CustomerDirection = customer;
        slot.AttendDirection = attend;
        // The dot product is 0 when the two directions are at right angles. A customer at (-1, 0)
        // with a server at (0, 1) gives 0, a corner; with the server at (1, 0) it gives -1, as
        // they face each other across the tile.
        slot.IsCorner = customer.x * attend.x + customer.y * attend.y == 0;
    }

    // Counters, tips and the tiles where workers appear.
    std::map<int, std::vector<Vector2Int>> spawns;
    for (const Vector2Int tile : tiles)
    {
        const char thing = Thing(tile);
        const int area = AreaOf(tile);
        if (thing == '=')
            place(*areas[std::size_t(area)], "Counter", at(tile)).Add<EditorCounterTile>();
        else if (thing == '$')
            place(*areas[std::size_t(area)], "Tip", at(tile)).Add<EditorTipSlot>();
        else if (thing == '*')
            spawns[area].push_back(tile);
    }
    // Tips given by coordinates may stand between tiles or off the floor. Where no area owns the
    // spot, AreaOf gives -1 and std::max turns that into area 0.
    if (const KeyLine* key = Find("tips"))
        for (const Vector3 point : Points(*key))
        {
            const int area = AreaOf(Vector2IntExtensions::ToVector2Int(point));
            place(*areas[std::size_t(std::max(area, 0))], "Tip", point).Add<EditorTipSlot>();
        }

    // Reads the area number behind a key's prefix, whose length is passed in: "workers 1" with 8
    // leaves "1". The result is a valid index into areas.
    const auto areaKey = [&](const KeyLine& key, std::size_t prefix) {
        const int area = Int(key, Trim(key.Key.substr(prefix)));
        if (area < 0 || area >= areaCount)
            Fail(key.Line, "there is no area " + std::to_string(area));
        return area;
    };
    std::set<int> staffed;
    for (const KeyLine* key : FindAll("workers "))
    {
        const int area = areaKey(*key, 8);
        SceneObject& object = place(*areas[std::size_t(area)], "Workers", {});
        object.Add<EditorWorkerData>().Config = LazyRef<WorkerConfig>{key->Value, NamedBy(*key)};
        // For an area without * marks this adds an empty list to spawns. The check below never
        // calls front() on it, because the area is entered in staffed.
        for (const Vector2Int tile : spawns[area])
            place(object, "Spawn", at(tile));
        staffed.insert(area);
    }
    for (const auto& [area, spawnTiles] : spawns)
        if (!staffed.contains(area))
            FailAt(spawnTiles.front(), "workers appear here, but area " + std::to_string(area) + " has no workers " +
                                           std::to_string(area) + ": key");
    // The sign's place is a free point and needn't be on a tile of the area.
    for (const KeyLine* key : FindAll("lock "))
        place(*areas[std::size_t(areaKey(*key, 5))], "Lock", Vector3(Point(*key), 0.0f)).Add<EditorAreaLock>();

    // Sub-areas in letter order within their area, then the rails between them.
    std::map<char, SceneObject*> subAreaObjects;
    for (const auto& [letter, key] : _subAreas)
    {
        if (key.Area >= areaCount)
            Fail(key.Line, "there is no area " + std::to_string(key.Area));
        SceneObject& object = place(*areas[std::size_t(key.Area)], std::string("SubArea ") + letter, {});
        auto& subArea = object.Add<EditorSubArea>();
        // These tiles come on top of the ones placed under the area, with the same rule that bars
        // and tables block. The sub-area thus carries its own list of where one can walk.
        for (const Vector2Int tile : tiles)
            if (Floor(tile) == letter && !IsAnchor(Thing(tile)))
                place(object, "Tile", at(tile)).Add<EditorWalkableTile>();
        subArea._giftPos = &place(object, "Gift", at(key.Gift));
        subAreaObjects[letter] = &object;
    }
    for (const KeyLine* key : FindAll("rail "))
    {
        // The letters and the arrow have to be separated by blanks: "rail a -> b" gives three
        // words, "rail a->b" only one, and fails.
        const std::vector<std::string> words = Words(key->Key.substr(5));
        if (words.size() != 3 || (words[1] != "->" && words[1] != "<->") || words[0].size() != 1 ||
            words[2].size() != 1 || !_subAreas.contains(words[0][0]) || !_subAreas.contains(words[2][0]))
            Fail(key->Line, "expected rail L -> M or rail L <-> M, with the letters of two sub-areas");
        const char from = words[0][0], to = words[2][0];
        if (_subAreas.at(from).Area != _subAreas.at(to).Area)
            Fail(key->Line, "a rail joins sub-areas of one area");
        std::vector<Vector3> points = Points(*key, true);
        if (points.size() < 2)
            Fail(key->Line, "a rail needs at least two points");
        // The ends are checked against the letters on the floor, so a track written in the wrong
        // direction is caught here. The points between them may lie anywhere.
        if (Floor(Vector2IntExtensions::ToVector2Int(points.front())) != from)
            Fail(key->Line, std::string("the rail starts off sub-area ") + from);
        if (Floor(Vector2IntExtensions::ToVector2Int(points.back())) != to)
            Fail(key->Line, std::string("the rail ends off sub-area ") + to);
        const int area = _subAreas.at(from).Area;
        // Each call makes a separate Rail object with its own points, so a rail written <->
        // becomes two one-way rails over the same track, the second with its points reversed.
        const auto lay = [&](const std::vector<Vector3>& track) {
            SceneObject& object = place(*areas[std::size_t(area)], "Rail", {});
            auto& rail = object.Add<EditorSubAreaConnectorPath>();
            PointsUnder(object, "Point", track, rail.Path);
        };
        lay(points);
        if (words[1] == "<->")
        {
            std::reverse(points.begin(), points.end());
            lay(points);
        }
    }

    // The lane, in the area of the worker who takes the orders.
    if (const KeyLine* laneKey = Find("lane"))
    {
        // A missing key has no line of its own, so the error points at the lane key that asks for
        // it.
        const auto require = [&](const std::string& name) -> const KeyLine& {
            if (const KeyLine* key = Find(name))
                return *key;
            Fail(laneKey->Line, "a lane needs its " + name + ": key");
        };
        const auto worker = [&](const KeyLine& key) {
            const std::vector<std::string> words = Words(key.Value);
            if (words.size() != 3)
                Fail(key.Line, "expected X Y DIR");
            return std::pair{Tile(key, words, 0), Direction(key, words[2])};
        };
        const auto [orderPos, orderDir] = worker(require("lane order worker"));
        const auto [deliverPos, deliverDir] = worker(require("lane deliver worker"));
        const int area = AreaOf(orderPos);
        if (area < 0)
            Fail(require("lane order worker").Line, "the worker who takes the cars' orders stands off the floor");
        SceneObject& object = place(*areas[std::size_t(area)], "Lane", {});
        auto& lane = object.Add<EditorCarPath>();
        PointsUnder(object, "Point", Points(*laneKey), lane.CarPath);
        // Points never returns an empty list, so front() and back() exist. If the lane has a
        // single point they are the same object, and the node added here is reused for the despawn
        // mark instead of adding a second.
        lane.CarPath.front()->Add<EditorCarPathNode>().IsSpawn = true;
        EditorCarPathNode* leave = lane.CarPath.back()->Get<EditorCarPathNode>();
        (leave ? *leave : lane.CarPath.back()->Add<EditorCarPathNode>()).IsDespawn = true;
        lane.CustomerOrder = &place(object, "Order", Vector3(Point(require("lane order")), 0.0f));
        lane.CustomerOrder->Add<EditorCarPathNode>().IsOrder = true;
        lane.CustomerDeliver = &place(object, "Deliver", Vector3(Point(require("lane deliver")), 0.0f));
        lane.CustomerDeliver->Add<EditorCarPathNode>().IsDeliver = true;
        lane.WorkerOrderPos = orderPos;
        lane.WorkerOrderDir = orderDir;
        lane.WorkerDeliverPos = deliverPos;
        lane.WorkerDeliverDir = deliverDir;
    }
    // Without a lane the block above never reads these keys, so leaving them in the plan would
    // have no effect and no message.
    for (const char* name : {"lane order", "lane deliver", "lane order worker", "lane deliver worker"})
        if (const KeyLine* key = Find(name); key && !Find("lane"))
            Fail(key->Line, std::string(name) + ": needs a lane: key");

    // What stands outside the areas.
    const KeyLine* entry = Find("entry");
    const KeyLine* exit = Find("exit");
    // Either key is enough to make the object; the path that isn't given stays without points.
    if (entry || exit)
    {
        auto& paths = place(root, "Pedestrians", {}).Add<EditorPedestrianPath>();
        if (entry)
            PointsUnder(paths.Object(), "Entry", Points(*entry), paths.EntryPath);
        if (exit)
            PointsUnder(paths.Object(), "Exit", Points(*exit), paths.ExitPath);
    }

    // Starts inside out, with the largest value as minimum and the smallest as maximum, so the
    // first floor tile sets both. At least one tile has an area, as an empty floor was refused
    // earlier.
    Vector2Int min{std::numeric_limits<int>::max()}, max{std::numeric_limits<int>::min()};
    for (const Vector2Int tile : tiles)
        if (AreaOf(tile) >= 0)
        {
            min = glm::min(min, tile);
            max = glm::max(max, tile);
        }
    // Replaces the box worked out from the floor and isn't merged with it; the lower corner comes
    // first and the pair is used as written.
    if (const KeyLine* key = Find("bounds"))
    {
        const std::vector<std::string> words = Words(key->Value);
        if (words.size() != 4)
            Fail(key->Line, "expected X0 Y0 X1 Y1");
        min = Tile(*key, words, 0);
        max = Tile(*key, words, 2);
    }
    auto& bounds = place(root, "Bounds", {}).Add<EditorBounds>();
    bounds.MinBounds = &place(bounds.Object(), "Min", at(min));
    bounds.MaxBounds = &place(bounds.Object(), "Max", at(max));
    if (const KeyLine* key = Find("camera"))
        bounds.CamStartPos = Float(*key, key->Value);

    if (gift)
        place(root, "Gift", at(*gift)).Add<EditorRewardedGiftSpawnTile>();
    if (const KeyLine* key = Find("city"))
        place(root, "City", Vector3(Point(*key), 0.0f)).Add<EditorCityAnchor>();

    for (const KeyLine* key : FindAll("dock "))
    {
        // The tile is part of the key, as in "dock 3 -2: facing up, embark 0 1 down", so two docks
        // on one tile written alike are refused as a repeated key.
        const std::vector<std::string> where = Words(key->Key.substr(5));
        auto& dock = place(root, "Dock", at(Tile(*key, where, 0))).Add<EditorTransportSlot>();
        for (const std::string& clause : Split(key->Value, ','))
        {
            const std::vector<std::string> words = Words(clause);
            if (words.size() == 2 && words[0] == "facing")
                dock.Orientation = Direction(*key, words[1]);
            else if (words.size() == 2 && words[0] == "type")
                dock.AllowedTransportType = words[1];
            else if (words.size() == 2 && words[0] == "view")
                dock.TransportSlotView = words[1];
            else if (words.size() == 4 && words[0] == "embark")
                dock.EmbarkSlots.push_back({Tile(*key, words, 1), Direction(*key, words[3])});
            else
                Fail(key->Line, "expected facing DIR, type TYPE, view VIEW, embark DX DY DIR");
        }
        if (dock.EmbarkSlots.empty())
            Fail(key->Line, "No embark slots specified!");
    }
    const std::vector<const KeyLine*> transports = FindAll("transports ");
    if (!transports.empty())
    {
        auto& available = place(root, "Transports", {}).Add<EditorAvailableTransports>();
        // One key can list several transports. In "transports X: A, B" both A and B are added with
        // X, the text behind the prefix.
        for (const KeyLine* key : transports)
            for (const std::string& name : Split(key->Value, ','))
                available.AvailableTransports.push_back(
                    {Trim(key->Key.substr(11)), LazyRef<TransportConfig>{name, NamedBy(*key)}});
    }

    // Tables in number order, each at the middle of its tiles.
    const KeyLine* tableTemplate = Find("tables");
    for (const auto& [number, tableTiles] : tables)
    {
        const KeyLine* own = Find("table " + std::to_string(number));
        // A table's own key goes before the shared one, so a plan can give a view to all tables
        // and change it for a few.
        const KeyLine* templateKey = own ? own : tableTemplate;
        if (!templateKey)
            FailAt(tableTiles.front(), "table " + std::to_string(number) + " has no view: add a tables: key");
        Vector3 middle{};
        for (const Vector2Int tile : tableTiles)
            middle += at(tile);
        // The average of the tile positions: a table on (2, 3) and (3, 3) stands halfway between
        // the two. The list can't be empty, since a table enters the map with its first tile.
        middle /= float(tableTiles.size());
        place(root, "Table " + std::to_string(number), middle).Add<EditorTable>().Template = templateKey->Value;
    }

    // Catches a key for a table that isn't laid, which the loop above would never look up. A key
    // whose number isn't a whole number fails in Int.
    for (const KeyLine* key : FindAll("table "))
        if (!tables.contains(Int(*key, Trim(key->Key.substr(6)))))
            Fail(key->Line, "the things map has no table " + Trim(key->Key.substr(6)));
}

} // namespace

SceneObject& Build(std::string_view text, std::string_view fileName, Scene& scene)
{
    // The plan is parsed before the root is made, so a mistake found there leaves nothing in the
    // scene.
    PlanReader reader(text, fileName);
    SceneObject& root = scene.Create("RestaurantEdit");
    try
    {
        reader.Build(root);
    }
    catch (...)
    {
        // Removes whatever was built so far and passes the same error on, so a caller gets either
        // a complete root or none.
        root.DestroyImmediate();
        throw;
    }
    return root;
}

} // namespace brindle::FloorPlan
