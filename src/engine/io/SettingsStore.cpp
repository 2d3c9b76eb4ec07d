/*
 * Keeps typed values in a map that is filled from a JSON file once, in the constructor, and
 * written back whole by Save. The _dirty flag links the two: it is set by changes that really
 * alter the map and by a load that found something unusable, and cleared after a successful write.
 * Reading is strict about kinds, so a value stored as one kind is not converted to another.
 */
#include "engine/io/SettingsStore.h"

#include "engine/io/FileStore.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace brindle
{

SettingsStore::SettingsStore(IFileStore& files, Console& console) : _files(files), _console(console)
{
    Load();
}

void SettingsStore::Load()
{
    const auto text = _files.Read(FileName);
    if (!text)
        return;

    // Both unreadable JSON and valid JSON that is not an object, such as a bare list, end up in
    // damage and take the same way out, with the map left empty.
    nlohmann::json document;
    std::string damage;
    try
    {
        document = nlohmann::json::parse(*text);
        if (!document.is_object())
            damage = "it does not hold an object";
    }
    catch (const nlohmann::json::exception& error)
    {
        damage = error.what();
    }
    if (!damage.empty())
    {
        _console.LogError(fmt::format("The settings file {} is damaged ({}); the defaults are used", FileName, damage));
        // Kept for whoever wants to look into it, since the next save replaces the file.
        try
        {
            _files.Write("settings.damaged.json", *text);
        }
        catch (const std::exception& error)
        {
            _console.LogError(fmt::format("The damaged settings could not be kept aside: {}", error.what()));
        }
        // Makes the next Save replace the damaged file even when no setting changes in between.
        _dirty = true;
        return;
    }

    for (const auto& [key, value] : document.items())
    {
        // The range is tested before the conversion, which would not report a number too large for
        // int. 3000000000 fails here, is neither a float nor a string, and so is dropped below.
        if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
            value <= std::numeric_limits<int>::max())
            _values.emplace(key, Value(value.get<int>()));
        else if (value.is_number_float() && std::isfinite(value.get<float>()))
            _values.emplace(key, Value(value.get<float>()));
        else if (value.is_string())
            _values.emplace(key, Value(value.get<std::string>()));
        else
        {
            _console.LogError(fmt::format("The settings file {} holds a value for \"{}\" that is not a whole number, "
                                          "a float or a string; it is dropped",
                                          FileName, key));
            // The file still holds the dropped entry, so it counts as changed and the next Save
            // writes it without that entry.
            _dirty = true;
        }
    }
}

int SettingsStore::GetInt(std::string_view key, int fallback) const
{
    const auto found = _values.find(key);
    if (found == _values.end())
        return fallback;
    // get_if gives null when the variant holds another kind, so a key set with SetFloat yields the
    // fallback here.
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const
{
    const auto found = _values.find(key);
    if (found == _values.end())
        return fallback;
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const
{
    const auto found = _values.find(key);
    if (found == _values.end())
        return std::string(fallback);
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

// Storing an equal value leaves _dirty alone, so repeating a setting causes no write. Variants of
// different kinds compare unequal, so 1.0f set over the whole number 1 replaces it and changes its
// kind.
void SettingsStore::Set(std::string_view key, Value value)
{
    const auto found = _values.find(key);
    if (found == _values.end())
        _values.emplace(std::string(key), std::move(value));
    else if (found->second != value)
        found->second = std::move(value);
    else
        return;
    _dirty = true;
}

void SettingsStore::SetInt(std::string_view key, int value)
{
    Set(key, Value(value));
}

void SettingsStore::SetFloat(std::string_view key, float value)
{
    // JSON has no form for these values: the library would write null, which Load would drop.
    if (!std::isfinite(value))
        throw std::invalid_argument(fmt::format("The setting \"{}\" cannot hold {}", key, value));
    Set(key, Value(value));
}

void SettingsStore::SetString(std::string_view key, std::string_view value)
{
    Set(key, Value(std::string(value)));
}

void SettingsStore::DeleteKey(std::string_view key)
{
    const auto found = _values.find(key);
    if (found == _values.end())
        return;
    _values.erase(found);
    _dirty = true;
}

void SettingsStore::DeleteAll()
{
    if (_values.empty())
        return;
    _values.clear();
    _dirty = true;
}

void SettingsStore::Save()
{
    if (!_dirty)
        return;
    nlohmann::json document = nlohmann::json::object();
    // The kinds survive the round trip, because the library writes the float 1 as 1.0 and the
    // whole number as 1, and Load tells them apart by that.
    for (const auto& [key, value] : _values)
        std::visit([&, &key = key](const auto& v) { document[key] = v; }, value);
    try
    {
        // Text that is not UTF-8 is stored with replacement characters rather than refused.
        _files.Write(FileName, document.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n");
        // Reached when Write did not throw; after a failure the flag stays set, and the next
        // pause, quit or explicit Save tries again.
        _dirty = false;
    }
    catch (const std::exception& error)
    {
        _console.LogError(fmt::format("The settings could not be saved: {}", error.what()));
    }
}

void SettingsStore::OnPause(bool paused)
{
    if (paused)
        Save();
}

} // namespace brindle
