#include "economy/restaurant/RestaurantConfigReader.h"

#include "model/config/ConfigAssets.h"
#include "model/config/WorkerConfig.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <set>
#include <stdexcept>

namespace brindle
{

namespace
{

using Json = nlohmann::json;

// One file's keys, each read once: what is left over when the record is done is an error.
class Keys
{
public:
    Keys(const std::string& text, const std::string& path) : _path(path)
    {
        try
        {
            _json = Json::parse(text);
        }
        catch (const Json::parse_error& error)
        {
            throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
        }
        if (!_json.is_object())
            throw std::runtime_error(fmt::format("{}: not a JSON object", path));
    }

    template <class T>
    T Required(const char* key)
    {
        if (!_json.contains(key))
            throw std::runtime_error(fmt::format("{}: {} is missing", _path, key));
        return Take<T>(key);
    }

    template <class T>
    T Optional(const char* key, T fallback)
    {
        return _json.contains(key) ? Take<T>(key) : fallback;
    }

    template <class T>
    LazyRef<T> Ref(const char* key, bool required = true)
    {
        const std::string name = required ? Required<std::string>(key) : Optional<std::string>(key, {});
        return LazyRef<T>{name, NamedBy(key)};
    }

    template <class T>
    std::vector<LazyRef<T>> Refs(const char* key)
    {
        std::vector<LazyRef<T>> refs;
        for (std::string& name : Required<std::vector<std::string>>(key))
            refs.push_back(LazyRef<T>{std::move(name), NamedBy(key)});
        return refs;
    }

    template <class T>
    AssetRef<T> File(const char* key)
    {
        return AssetRef<T>{Optional<std::string>(key, {}), NamedBy(key)};
    }

    void Done() const
    {
        for (const auto& [key, value] : _json.items())
            if (!_taken.contains(key))
                throw std::runtime_error(fmt::format("{}: unknown key {}", _path, key));
    }

private:
    template <class T>
    T Take(const char* key)
    {
        _taken.insert(key);
        try
        {
            return _json.at(key).get<T>();
        }
        catch (const Json::exception&)
        {
            throw std::runtime_error(fmt::format("{}: {} has a value of the wrong kind", _path, key));
        }
    }

    std::string NamedBy(const char* key) const { return fmt::format("{} ({})", _path, key); }

    std::string _path;
    Json _json;
    std::set<std::string> _taken;
};

} // namespace

std::shared_ptr<const RestaurantConfig> RestaurantConfigReader::ReadRestaurant(const std::string& text,
                                                                               const std::string& path)
{
    Keys keys(text, path);
    auto config = std::make_shared<RestaurantConfig>();
    config->RestaurantIcon = keys.File<Sprite>("RestaurantIcon");
    config->RestaurantName = keys.Required<std::string>("RestaurantName");
    config->DecorationTemplate = Template(keys.Optional<std::string>("DecorationTemplate", {}));
    config->Items = keys.Refs<ItemConfig>("Items");
    config->MaxStationLevel = keys.Required<int>("MaxStationLevel");
    config->RestaurantUpgradeConfig = keys.Ref<RestaurantUpgradeConfig>("RestaurantUpgradeConfig", false);
    config->Layout = keys.Ref<RestaurantLayoutConfig>("Layout");
    config->PlayerCharacterAreaId = keys.Optional<int>("PlayerCharacterAreaId", -1);
    config->UseBouncyCharacters = keys.Optional<bool>("UseBouncyCharacters", false);
    config->CustomersUseClosestSlots = keys.Optional<bool>("CustomersUseClosestSlots", false);
    keys.Done();
    if (config->Items.empty())
        throw std::runtime_error(fmt::format("{}: Items is empty", path));
    if (config->MaxStationLevel < 1)
        throw std::runtime_error(fmt::format("{}: MaxStationLevel must be 1 or more", path));
    return config;
}

std::shared_ptr<const ItemConfig> RestaurantConfigReader::ReadItem(const std::string& text, const std::string& path)
{
    Keys keys(text, path);
    auto item = std::make_shared<ItemConfig>();
    item->IsPlural = keys.Optional<bool>("IsPlural", false);
    item->Name = keys.Required<std::string>("Name");
    item->Icon = keys.File<Sprite>("Icon");
    item->Mesh = keys.File<Mesh>("Mesh");
    item->MachineTemplate = Template(keys.Optional<std::string>("MachineTemplate", {}));
    item->ProfitUpgrades = keys.Optional<std::vector<std::string>>("ProfitUpgrades", {});
    item->SpeedUpgrades = keys.Optional<std::vector<std::string>>("SpeedUpgrades", {});
    item->IsHarvestable = keys.Optional<bool>("IsHarvestable", false);
    keys.Done();
    return item;
}

std::shared_ptr<const CityConfig> RestaurantConfigReader::ReadCity(const std::string& text, const std::string& path)
{
    Keys keys(text, path);
    auto city = std::make_shared<CityConfig>();
    city->Name = keys.Required<std::string>("Name");
    city->CityIcon = keys.File<Sprite>("CityIcon");
    city->CityDecoration = Template(keys.Optional<std::string>("CityDecoration", {}));
    city->Restaurants = keys.Refs<RestaurantConfig>("Restaurants");
    keys.Done();
    if (city->Restaurants.empty())
        throw std::runtime_error(fmt::format("{}: Restaurants is empty", path));
    return city;
}

std::shared_ptr<const WorkerConfig> RestaurantConfigReader::ReadWorker(const std::string& text, const std::string& path)
{
    Keys keys(text, path);
    auto worker = std::make_shared<WorkerConfig>();
    worker->Name = keys.Required<std::string>("Name");
    worker->NamePlural = keys.Required<std::string>("NamePlural");
    worker->Icon = keys.File<Sprite>("Icon");
    const std::string skin = keys.Optional<std::string>("SkinColor", "#FFFFFF");
    keys.Done();
    const bool hex =
        skin.size() == 7 && skin[0] == '#' && skin.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex)
        throw std::runtime_error(fmt::format("{}: SkinColor is not a colour of the form #RRGGBB", path));
    worker->SkinColor = Color::Hex(std::uint32_t(std::stoul(skin.substr(1), nullptr, 16)));
    return worker;
}

void RestaurantConfigReader::Register(ConfigAssets& assets)
{
    assets.SetReader<WorkerConfig>(ReadWorker);
    assets.SetReader<RestaurantConfig>(ReadRestaurant);
    assets.SetReader<ItemConfig>(ReadItem);
    assets.SetReader<CityConfig>(ReadCity);
}

} // namespace brindle
