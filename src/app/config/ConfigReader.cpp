/*
 * Turns one JSON object into typed values and remembers which keys were asked for. Each typed
 * getter builds a "file: key" label with Where, fetches the value through Take, which also marks
 * the key as read, and then checks its type. Object and Items make child readers with their own
 * copy of the JSON and their own set of read keys. Finish, called once reading is over, compares
 * the object's keys with that set, so a misspelt key is reported instead of silently ignored.
 */
#include "app/config/ConfigReader.h"

#include "engine/io/FileStore.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace brindle
{

// Declared in the public part of the class, so that the free helper Take can use it, and defined
// here, so that the JSON library stays out of the header.
struct ConfigReader::Data
{
    std::string FileName;
    nlohmann::json Object;
    std::set<std::string, std::less<>> Read;
};

namespace
{

[[noreturn]] void Fail(const std::string& where, std::string_view problem)
{
    throw std::runtime_error(fmt::format("{}: {}", where, problem));
}

// Alpha defaults to opaque: "#FF8000" gives red 255/255 = 1, green 128/255, about 0.5, blue 0 and
// alpha 1, while "#FF800080" takes its alpha of 128/255 from position 7.
Color ParseColour(const std::string& text, const std::string& where)
{
    const bool shape = text.size() == 7 || text.size() == 9;
    // The digit test covers everything after the '#', so std::stoi below cannot meet a sign, a
    // space or a letter that it would skip or throw on.
    if (!shape || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        Fail(where, fmt::format("\"{}\" is not a colour: write #RRGGBB or #RRGGBBAA", text));
    const auto channel = [&](std::size_t at) { return float(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f; };
    return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}

} // namespace

// The parser's exception is translated to put the file name in front. A document whose top level
// is a list or a bare number is valid JSON and parses, so the object test follows separately; the
// getters rely on it when they look up keys.
ConfigReader::ConfigReader(std::string fileName, std::string_view text) : _data(std::make_unique<Data>())
{
    _data->FileName = std::move(fileName);
    try
    {
        _data->Object = nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::parse_error& error)
    {
        Fail(_data->FileName, fmt::format("not valid JSON: {}", error.what()));
    }
    if (!_data->Object.is_object())
        Fail(_data->FileName, "the file must hold one JSON object");
}

ConfigReader::ConfigReader(std::unique_ptr<Data> data) : _data(std::move(data)) {}
ConfigReader::~ConfigReader() = default;
ConfigReader::ConfigReader(ConfigReader&&) noexcept = default;

bool ConfigReader::Has(std::string_view key) const
{
    return _data->Object.contains(key);
}

std::string ConfigReader::Where(std::string_view key) const
{
    return fmt::format("{}: {}", _data->FileName, key);
}

namespace
{

// The reference points into the reader's own JSON, so it stays valid only as long as that data
// does. A key holding null counts as present: it passes here and fails at the getter's type check.
const nlohmann::json& Take(ConfigReader::Data& data, std::string_view key, const std::string& where)
{
    const auto found = data.Object.find(key);
    if (found == data.Object.end())
        Fail(where, "missing");
    data.Read.emplace(key);
    return *found;
}

std::string AsString(const nlohmann::json& value, const std::string& where)
{
    if (!value.is_string())
        Fail(where, "must be text");
    return value.get<std::string>();
}

double AsNumber(const nlohmann::json& value, const std::string& where)
{
    if (!value.is_number())
        Fail(where, "must be a number");
    const double number = value.get<double>();
    if (!std::isfinite(number))
        Fail(where, "must be a finite number");
    return number;
}

const nlohmann::json& AsArray(const nlohmann::json& value, const std::string& where)
{
    if (!value.is_array())
        Fail(where, "must be a list");
    return value;
}

} // namespace

bool ConfigReader::Bool(std::string_view key)
{
    const std::string where = Where(key);
    const auto& value = Take(*_data, key, where);
    if (!value.is_boolean())
        Fail(where, "must be true or false");
    return value.get<bool>();
}

int ConfigReader::Int(std::string_view key)
{
    const std::string where = Where(key);
    const auto& value = Take(*_data, key, where);
    // A number written 3.0 is stored as floating point by the parser and is refused here, even
    // though its value is whole.
    if (!value.is_number_integer())
        Fail(where, "must be a whole number");
    const auto number = value.get<std::int64_t>();
    // Reading 64 bits first lets the range be tested before narrowing: with a 32-bit int,
    // 3000000000 is reported and not turned into another value.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        Fail(where, "is out of range");
    return int(number);
}

float ConfigReader::Float(std::string_view key)
{
    const std::string where = Where(key);
    const double number = AsNumber(Take(*_data, key, where), where);
    // Tested while still a double, because converting a value beyond float's range is undefined:
    // 1e39 is refused, as the largest float is about 3.4e38.
    if (std::abs(number) > double(std::numeric_limits<float>::max()))
        Fail(where, "is out of range");
    return float(number);
}

double ConfigReader::Double(std::string_view key)
{
    const std::string where = Where(key);
    return AsNumber(Take(*_data, key, where), where);
}

std::string ConfigReader::String(std::string_view key)
{
    const std::string where = Where(key);
    return AsString(Take(*_data, key, where), where);
}

std::vector<std::string> ConfigReader::Strings(std::string_view key)
{
    const std::string where = Where(key);
    std::vector<std::string> strings;
    for (const auto& item : AsArray(Take(*_data, key, where), where))
        strings.push_back(AsString(item, where));
    return strings;
}

Color ConfigReader::Colour(std::string_view key)
{
    const std::string where = Where(key);
    return ParseColour(AsString(Take(*_data, key, where), where), where);
}

std::vector<Color> ConfigReader::Colours(std::string_view key)
{
    const std::string where = Where(key);
    std::vector<Color> colours;
    for (const auto& item : AsArray(Take(*_data, key, where), where))
        colours.push_back(ParseColour(AsString(item, where), where));
    return colours;
}

Vector2 ConfigReader::Vector(std::string_view key)
{
    const std::string where = Where(key);
    const auto& value = AsArray(Take(*_data, key, where), where);
    if (value.size() != 2)
        Fail(where, "must be a list of two numbers");
    return {float(AsNumber(value[0], where)), float(AsNumber(value[1], where))};
}

int ConfigReader::Choice(std::string_view key, std::initializer_list<std::pair<std::string_view, int>> names)
{
    const std::string where = Where(key);
    const std::string text = AsString(Take(*_data, key, where), where);
    std::string known;
    for (const auto& [name, value] : names)
    {
        // Matching is exact and case-sensitive, and the first equal name wins. Names passed over
        // collect in known, so that when the loop runs out the message lists all the permitted
        // ones.
        if (name == text)
            return value;
        known += known.empty() ? "" : ", ";
        known += name;
    }
    Fail(where, fmt::format("\"{}\" is none of {}", text, known));
}

std::string ConfigReader::AssetPath(std::string_view key)
{
    const std::string where = Where(key);
    std::string path = AsString(Take(*_data, key, where), where);
    try
    {
        // A bad path surfaces as std::invalid_argument; it is replaced by the runtime_error the
        // other getters use, with the file and key.
        CheckStorePath(path);
    }
    catch (const std::invalid_argument&)
    {
        Fail(where, fmt::format("\"{}\" is not a file under the assets folder", path));
    }
    return path;
}

std::vector<std::string> ConfigReader::AssetPaths(std::string_view key)
{
    const std::string where = Where(key);
    std::vector<std::string> paths;
    for (const auto& item : AsArray(Take(*_data, key, where), where))
    {
        std::string path = AsString(item, where);
        try
        {
            CheckStorePath(path);
        }
        catch (const std::invalid_argument&)
        {
            Fail(where, fmt::format("\"{}\" is not a file under the assets folder", path));
        }
        paths.push_back(std::move(path));
    }
    return paths;
}

std::vector<std::string> ConfigReader::AssetNames(std::string_view key)
{
    const std::string where = Where(key);
    std::vector<std::string> names;
    for (const auto& item : AsArray(Take(*_data, key, where), where))
    {
        std::string name = AsString(item, where);
        if (name.empty())
            Fail(where, "an asset's name is empty");
        names.push_back(std::move(name));
    }
    return names;
}

// Labels nest, so a key inside reads like "config/EquipmentConfig.json: PlayerDefaults: HatId".
// The caller must call Finish on the returned reader itself, because the parent's Finish sees only
// that the outer key was read.
ConfigReader ConfigReader::Object(std::string_view key)
{
    const std::string where = Where(key);
    auto data = std::make_unique<Data>();
    data->FileName = where;
    data->Object = Take(*_data, key, where);
    if (!data->Object.is_object())
        Fail(where, "must be an object");
    return ConfigReader(std::move(data));
}

std::vector<ConfigReader> ConfigReader::Items(std::string_view key)
{
    const std::string where = Where(key);
    std::vector<ConfigReader> items;
    const auto& list = AsArray(Take(*_data, key, where), where);
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        auto data = std::make_unique<Data>();
        // The third record of Chests is labelled "config/EquipmentChestConfig.json: Chests[2]",
        // counting from 0.
        data->FileName = fmt::format("{}[{}]", where, i);
        data->Object = list[i];
        if (!data->Object.is_object())
            Fail(data->FileName, "must be an object");
        items.push_back(ConfigReader(std::move(data)));
    }
    return items;
}

void ConfigReader::Finish()
{
    for (const auto& [key, value] : _data->Object.items())
        if (!_data->Read.contains(key))
            Fail(Where(key), "unknown key");
}

} // namespace brindle
