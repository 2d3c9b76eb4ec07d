#pragma once

#include "app/config/ConfigReader.h"
#include "model/GameAssets.h"

#include <memory>
#include <string>

namespace brindle
{

// Where a configuration asset of that name lives under assets/.
std::string ConfigPath(std::string_view assetName);

// Loads the configuration asset T (an Authored<Name>Config) by its name; null when there is no such asset. A file
// that is there but wrong throws, naming the file and the key.
template <class T>
std::shared_ptr<const T> LoadConfig(const GameAssets& assets)
{
    const std::string path = ConfigPath(T::AssetName);
    const auto text = assets.Read(path);
    if (!text)
        return nullptr;
    ConfigReader reader(path, *text);
    auto config = std::make_shared<const T>(reader);
    reader.Finish();
    return config;
}

// The same, for a configuration that must be there: "Config not found: " and its name when it is not.
template <class T>
std::shared_ptr<const T> RequireConfig(const GameAssets& assets)
{
    if (auto config = LoadConfig<T>(assets))
        return config;
    throw std::runtime_error("Config not found: " + std::string(T::AssetName));
}

} // namespace brindle
