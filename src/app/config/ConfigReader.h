#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "model/AssetRef.h"
#include "model/config/LazyRef.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brindle
{

// Reads one configuration file: a JSON object whose keys are the configuration's properties. Each key is read once;
// a missing, unknown or mistyped key is a std::runtime_error that names the file and the key.
// Colours are "#RRGGBB" or "#RRGGBBAA"; 2D vectors are [x, y]; files named are relative paths under assets/.
class ConfigReader
{
public:
    // The text must be a JSON object.
    ConfigReader(std::string fileName, std::string_view text);
    ~ConfigReader();
    ConfigReader(ConfigReader&&) noexcept;
    ConfigReader(const ConfigReader&) = delete;
    ConfigReader& operator=(const ConfigReader&) = delete;

    bool Bool(std::string_view key);
    int Int(std::string_view key);
    float Float(std::string_view key);
    double Double(std::string_view key);
    std::string String(std::string_view key);
    std::vector<std::string> Strings(std::string_view key);
    Color Colour(std::string_view key);
    std::vector<Color> Colours(std::string_view key);
    Vector2 Vector(std::string_view key);
    // One of the names given, as its value.
    int Choice(std::string_view key, std::initializer_list<std::pair<std::string_view, int>> names);

    template <class T>
    AssetRef<T> Asset(std::string_view key)
    {
        return {AssetPath(key), Where(key)};
    }
    template <class T>
    std::vector<AssetRef<T>> Assets(std::string_view key)
    {
        std::vector<AssetRef<T>> assets;
        for (auto& path : AssetPaths(key))
            assets.push_back({std::move(path), Where(key)});
        return assets;
    }
    template <class T>
    std::vector<LazyRef<T>> Refs(std::string_view key)
    {
        std::vector<LazyRef<T>> refs;
        for (auto& name : AssetNames(key))
            refs.push_back({std::move(name), Where(key)});
        return refs;
    }
    // A nested object, read and checked like the file.
    ConfigReader Object(std::string_view key);
    // An array of records, each read from a reader of its own and checked like the file.
    template <class T>
    std::vector<T> Records(std::string_view key, const std::function<T(ConfigReader&)>& read)
    {
        std::vector<T> records;
        for (ConfigReader& item : Items(key))
        {
            records.push_back(read(item));
            item.Finish();
        }
        return records;
    }

    // Whether the file holds the key, for the optional values of authored records.
    bool Has(std::string_view key) const;

    // Throws when the file holds a key that nothing read.
    void Finish();

    // "file: key", for messages.
    std::string Where(std::string_view key) const;

    struct Data;

private:
    explicit ConfigReader(std::unique_ptr<Data> data);

    std::string AssetPath(std::string_view key);
    std::vector<std::string> AssetPaths(std::string_view key);
    std::vector<std::string> AssetNames(std::string_view key);
    std::vector<ConfigReader> Items(std::string_view key);

    std::unique_ptr<Data> _data;
};

} // namespace brindle
