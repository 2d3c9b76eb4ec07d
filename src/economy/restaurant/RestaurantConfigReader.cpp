/*
 * Turns JSON text into the config objects of restaurants, cities, dishes, workers, transports,
 * upgrade tables and scenery. A reader wraps its text in Keys, takes the keys it knows and then
 * calls Done, so that a misspelt optional key is refused instead of quietly giving its default.
 * References to other configs stay names, to be loaded later. The exception is a restaurant with
 * Pacing: given a ConfigAssets, the read itself loads its layout, dishes, curve and titles and
 * derives its upgrade tables from them. Register ties the readers to a ConfigAssets and must run
 * before these types are loaded through it.
 */
#include "economy/restaurant/RestaurantConfigReader.h"

#include "economy/restaurant/PacedUpgrades.h"
#include "model/layout/RestaurantLayoutConfig.h"

#include "model/config/ConfigAssets.h"
#include "model/config/EquipmentItemConfig.h"
#include "model/config/RestaurantUpgradeConfig.h"
#include "model/config/SceneryConfig.h"
#include "model/config/TransportConfig.h"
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
    // Takes the text of a whole file. A string argument picks this overload, while a Json value
    // picks the nested one below, which doesn't parse.
    Keys(const std::string& text, const std::string& path) : _path(path)
    {
        // The library's message tells the position in the text but not the file, so it is rethrown
        // with the path in front.
        try
        {
            _json = Json::parse(text);
        }
        catch (const Json::parse_error& error)
        {
            throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
        }
        // Valid JSON may still be an array or a bare number. On those, contains answers false for
        // a key, so without this check the reader would complain of a missing key instead of the
        // real mistake.
        if (!_json.is_object())
            throw std::runtime_error(fmt::format("{}: not a JSON object", path));
    }

    // A record nested in a file, named in messages by where it stands.
    Keys(Json json, std::string path) : _path(std::move(path)), _json(std::move(json))
    {
        // The message must use _path, as the parameter path has been moved from by now.
        if (!_json.is_object())
            throw std::runtime_error(fmt::format("{}: not a JSON object", _path));
    }

    // An array of records, each read by read and checked like a file; absent, it is empty.
    template <class T>
    std::vector<T> Records(const char* key, const std::function<T(Keys&)>& read)
    {
        // An absent key gives an empty list, but a key that is there with null is an error, since
        // null is no array.
        std::vector<T> records;
        if (!_json.contains(key))
            return records;
        // Marks the whole array as read in this record. The keys inside its elements are tracked
        // by the Keys made for each element, with their own _taken.
        _taken.insert(key);
        const Json& array = _json.at(key);
        if (!array.is_array())
            throw std::runtime_error(fmt::format("{}: {} has a value of the wrong kind", _path, key));
        for (std::size_t i = 0; i < array.size(); ++i)
        {
            // The path grows with the nesting, so a message can point at one row: the third row of
            // the first station list reads "file: StationUpgrades: StationProfitUpgrades[0]:
            // Rows[2]".
            Keys item(array[i], fmt::format("{}: {}[{}]", _path, key, i));
            records.push_back(read(item));
            // Must come after read, which marks the keys it takes. A key that read left alone is
            // reported here with the index of its element.
            item.Done();
        }
        return records;
    }

    // A nested object read by read; absent, the default record.
    template <class T>
    T Record(const char* key, const std::function<T(Keys&)>& read)
    {
        // The caller can't tell an absent record from one that holds the defaults. Where that
        // matters, ask Has as well, as ReadRestaurant does for Pacing.
        if (!_json.contains(key))
            return T{};
        _taken.insert(key);
        Keys item(_json.at(key), fmt::format("{}: {}", _path, key));
        T record = read(item);
        item.Done();
        return record;
    }

    // Demands that the key is there, not that its value says anything: an empty string or an empty
    // list passes, and callers that mind check for it themselves.
    template <class T>
    T Required(const char* key)
    {
        if (!_json.contains(key))
            throw std::runtime_error(fmt::format("{}: {} is missing", _path, key));
        return Take<T>(key);
    }

    // The fallback stands in for an absent key only. A key that is there with a value of the wrong
    // kind, null included, still throws.
    template <class T>
    T Optional(const char* key, T fallback)
    {
        return _json.contains(key) ? Take<T>(key) : fallback;
    }

    // Makes a reference by name without loading its target. When not required and absent, the name
    // is empty, which is how callers see that nothing was given. The second field records which
    // file and key named the target.
    template <class T>
    LazyRef<T> Ref(const char* key, bool required = true)
    {
        const std::string name = required ? Required<std::string>(key) : Optional<std::string>(key, {});
        return LazyRef<T>{name, NamedBy(key)};
    }

    // The list is required but may be empty, so the callers test for that. Order and duplicates
    // are kept as written.
    template <class T>
    std::vector<LazyRef<T>> Refs(const char* key)
    {
        std::vector<LazyRef<T>> refs;
        // The loop keeps the temporary vector alive until it ends, so the names can be moved out
        // of it.
        for (std::string& name : Required<std::vector<std::string>>(key))
            refs.push_back(LazyRef<T>{std::move(name), NamedBy(key)});
        return refs;
    }

    // Unlike Ref, a file is optional unless the caller says otherwise; an absent one gives a
    // reference with an empty name.
    template <class T>
    AssetRef<T> File(const char* key, bool required = false)
    {
        return AssetRef<T>{required ? Required<std::string>(key) : Optional<std::string>(key, {}), NamedBy(key)};
    }

    // Does not mark the key as taken, so a key that is merely asked about still counts as unknown
    // in Done.
    bool Has(const char* key) const { return _json.contains(key); }

    // The file, and the record inside it, that these keys belong to.
    const std::string& Path() const { return _path; }

    // Call it once the last key has been read: a key read afterwards would already have been
    // reported as unknown. It looks at this level only, so the inner keys of a value taken whole
    // as a map must be checked by the reader, as ReadWorker does for Look.
    void Done() const
    {
        for (const auto& [key, value] : _json.items())
            if (!_taken.contains(key))
                throw std::runtime_error(fmt::format("{}: unknown key {}", _path, key));
    }

private:
    // Both Required and Optional end here, after finding that the key exists. The key is marked
    // before the conversion, and the library's type error is replaced by one that names the file
    // and the key.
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

    // Gives the origin stored in a reference, such as "file (Layout)", so that whoever resolves it
    // later can tell where the name was written.
    std::string NamedBy(const char* key) const { return fmt::format("{} ({})", _path, key); }

    // For a nested record this is the file's path followed by the keys and indices that lead to
    // it.
    std::string _path;
    Json _json;
    // The keys read so far at this level; Done compares them with those in _json.
    std::set<std::string> _taken;
};

} // namespace

// Reads without a ConfigAssets. A Pacing record is still parsed and checked for its own mistakes,
// but no upgrade tables are derived from it.
std::shared_ptr<const RestaurantConfig> RestaurantConfigReader::ReadRestaurant(const std::string& text,
                                                                               const std::string& path)
{
    return ReadRestaurant(text, path, nullptr);
}

// Reads and checks the restaurant's own keys first and derives the upgrade tables last, so that a
// mistake in this file is reported before other configs are loaded. With assets null that last
// step is left out.
std::shared_ptr<const RestaurantConfig> RestaurantConfigReader::ReadRestaurant(const std::string& text,
                                                                               const std::string& path,
                                                                               ConfigAssets* assets)
{
    Keys keys(text, path);
    auto config = std::make_shared<RestaurantConfig>();
    config->RestaurantIcon = keys.File<Sprite>("RestaurantIcon");
    config->RestaurantName = keys.Required<std::string>("RestaurantName");
    config->DecorationTemplate = Template(keys.Optional<std::string>("DecorationTemplate", {}));
    config->Scenery = keys.Ref<SceneryConfig>("Scenery", false);
    config->Items = keys.Refs<ItemConfig>("Items");
    config->MaxStationLevel = keys.Required<int>("MaxStationLevel");
    // Optional, as the tables may come from Pacing instead. An empty name means that no written
    // tables were named.
    config->RestaurantUpgradeConfig = keys.Ref<RestaurantUpgradeConfig>("RestaurantUpgradeConfig", false);
    config->Layout = keys.Ref<RestaurantLayoutConfig>("Layout");
    config->PlayerCharacterAreaId = keys.Optional<int>("PlayerCharacterAreaId", -1);
    config->UseBouncyCharacters = keys.Optional<bool>("UseBouncyCharacters", false);
    config->CustomersUseClosestSlots = keys.Optional<bool>("CustomersUseClosestSlots", false);
    // Record returns a default UpgradePacing when the key is absent, so its presence has to be
    // noted separately to decide whether config->Pacing is set.
    const bool paced = keys.Has("Pacing");
    const UpgradePacing pacing = keys.Record<UpgradePacing>("Pacing", [](Keys& record) {
        UpgradePacing data;
        data.Curve = record.Ref<PacingCurve>("Curve");
        data.Titles = record.Ref<PacingTitles>("Titles");
        data.RestaurantId = record.Required<int>("RestaurantId");
        data.Theme = record.Required<std::string>("Theme");
        data.TitleOffset = record.Optional<int>("TitleOffset", 0);
        data.Ease = record.Optional<double>("Ease", 1.0);
        // Written as a negated comparison so that a NaN would be refused along with 0 and negative
        // values.
        if (!(data.Ease > 0.0))
            throw std::runtime_error(fmt::format("{}: Ease must be above 0", record.Path()));
        return data;
    });
    keys.Done();
    // The two sources exclude each other, so nobody has to know which one would win. Giving
    // neither is accepted here.
    if (paced && !config->RestaurantUpgradeConfig.Name.empty())
        throw std::runtime_error(
            fmt::format("{}: Pacing and RestaurantUpgradeConfig both give the upgrade tables; keep one", path));
    if (paced)
        config->Pacing = pacing;
    if (config->Items.empty())
        throw std::runtime_error(fmt::format("{}: Items is empty", path));
    if (config->MaxStationLevel < 1)
        throw std::runtime_error(fmt::format("{}: MaxStationLevel must be 1 or more", path));
    // Needs Items, Layout, MaxStationLevel and Pacing in place, as DeriveUpgrades reads them from
    // the half-finished config. An error while loading any of those configs makes the read of this
    // restaurant fail too.
    if (config->Pacing && assets)
        config->DerivedUpgrades = DeriveUpgrades(*config, *assets, path);
    return config;
}

// Gathers what PacedUpgrades::Derive needs: the titles, the curve, the dishes and the floor plan,
// each loaded through assets. config.Pacing must be set, as it is dereferenced without a test;
// ReadRestaurant makes sure of that before the call.
std::shared_ptr<const RestaurantUpgradeConfig> RestaurantConfigReader::DeriveUpgrades(const RestaurantConfig& config,
                                                                                      ConfigAssets& assets,
                                                                                      const std::string& path)
{
    const UpgradePacing& pacing = *config.Pacing;
    const auto titles = assets.Load(pacing.Titles);
    // The theme is a plain string in the restaurant's file, so only here, with the titles loaded,
    // can it be checked against the themes that exist.
    const auto theme = titles->Themes.find(pacing.Theme);
    if (theme == titles->Themes.end())
        throw std::runtime_error(
            fmt::format("{}: Pacing.Theme {} is no theme of {}", path, pacing.Theme, pacing.Titles.Name));
    const auto curve = assets.Load(pacing.Curve);
    // Owns the dishes for the length of this function. Inputs holds bare pointers to them, as it
    // does to the curve and the title roll, so these locals must live until Derive has returned.
    std::vector<std::shared_ptr<const ItemConfig>> dishes;
    for (const LazyRef<ItemConfig>& item : config.Items)
        dishes.push_back(assets.Load(item));
    const auto layout = assets.Load(config.Layout);
    // The theme's own titles first; a restaurant with more rows than they go round goes on into the other themes.
    std::vector<std::string> titleRoll = theme->second;
    // The other themes follow in the map's key order, which keeps the roll the same from run to
    // run. With themes A, B and C and a restaurant of theme B, the roll is the titles of B, then
    // A, then C.
    for (const auto& [name, list] : titles->Themes)
        if (name != pacing.Theme)
            titleRoll.insert(titleRoll.end(), list.begin(), list.end());
    // Dishes starts empty because the initialisers must follow the order of the fields; it is
    // filled below from the owning list.
    PacedUpgrades::Inputs inputs{.RestaurantId = pacing.RestaurantId,
                                 .MaxStationLevel = config.MaxStationLevel,
                                 .Curve = curve.get(),
                                 .Titles = &titleRoll,
                                 .TitleOffset = pacing.TitleOffset,
                                 .Ease = pacing.Ease,
                                 .Dishes = {},
                                 .Plan = PacedUpgrades::FloorOf(*layout)};
    // The floor plan names its transports only by reference, so their capacities need assets and
    // are added after FloorOf.
    inputs.Plan.Passengers = MostPassengers(*layout, assets);
    for (const auto& dish : dishes)
        inputs.Dishes.push_back(dish.get());
    return std::make_shared<const RestaurantUpgradeConfig>(PacedUpgrades::Derive(inputs));
}

// Adds up, over the docks, the largest transport that each one accepts. Two docks that both take a
// kind with transports of 4 and 6 passengers give 6 + 6 = 12. Docks that start locked are counted
// too, as the loop makes no difference between them.
int RestaurantConfigReader::MostPassengers(const RestaurantLayoutConfig& layout, ConfigAssets& assets)
{
    int passengers = 0;
    for (const TransportSlotData& dock : layout.TransportSlots)
    {
        int most = 0;
        // A dock whose type has no transports in the layout adds 0 instead of failing.
        if (const auto kinds = layout.AvailableTransports.find(dock.AcceptedTransportType);
            kinds != layout.AvailableTransports.end())
            for (const LazyRef<TransportConfig>& kind : kinds->second)
                most = std::max(most, assets.Load(kind)->MaxPassengerCount);
        passengers += most;
    }
    return passengers;
}

// Reads the curve as a list of pairs, such as [[25, 40], [50, 900]], followed by settings that
// fall back to the defaults of PacingCurve itself. Changing a default there therefore changes the
// curves that leave the key out.
std::shared_ptr<const PacingCurve> RestaurantConfigReader::ReadCurve(const std::string& text, const std::string& path)
{
    Keys keys(text, path);
    auto curve = std::make_shared<PacingCurve>();
    for (const std::vector<double>& point : keys.Required<std::vector<std::vector<double>>>("ClimbProducts"))
    {
        // The size is tested first, because point[1] exists only in a pair.
        if (point.size() != 2 || !(point[1] >= 1.0))
            throw std::runtime_error(
                fmt::format("{}: ClimbProducts holds pairs of a level cap and a product of 1 or more", path));
        // Compares the caps after they are cut to whole numbers, the form in which they are
        // stored. Caps of 25 and 25.5 both become 25, so the second is refused. The list thus
        // stays strictly rising and has no duplicate caps.
        if (!curve->ClimbProducts.empty() && int(point[0]) <= curve->ClimbProducts.back().first)
            throw std::runtime_error(fmt::format("{}: ClimbProducts must rise in level cap", path));
        curve->ClimbProducts.emplace_back(int(point[0]), point[1]);
    }
    curve->OpeningPrice = keys.Optional<double>("OpeningPrice", curve->OpeningPrice);
    curve->OpeningStep = keys.Optional<double>("OpeningStep", curve->OpeningStep);
    curve->StationProfitMultiplier = keys.Optional<float>("StationProfitMultiplier", curve->StationProfitMultiplier);
    curve->CookSpeedIncrease = keys.Optional<float>("CookSpeedIncrease", curve->CookSpeedIncrease);
    curve->WorkerSpeedIncrease = keys.Optional<float>("WorkerSpeedIncrease", curve->WorkerSpeedIncrease);
    curve->StationProfitRows = keys.Optional<int>("StationProfitRows", curve->StationProfitRows);
    curve->CookSpeedRows = keys.Optional<int>("CookSpeedRows", curve->CookSpeedRows);
    curve->WorkerRowsPerArea = keys.Optional<int>("WorkerRowsPerArea", curve->WorkerRowsPerArea);
    curve->CustomerRows = keys.Optional<int>("CustomerRows", curve->CustomerRows);
    curve->CarRows = keys.Optional<int>("CarRows", curve->CarRows);
    keys.Done();
    if (curve->ClimbProducts.empty())
        throw std::runtime_error(fmt::format("{}: ClimbProducts is empty", path));
    // Tests the values in force, whether from the file or from the defaults. A price of 0 would
    // have no logarithm, and the derived prices are spaced by log price.
    if (!(curve->OpeningPrice > 0.0) || !(curve->OpeningStep > 1.0))
        throw std::runtime_error(fmt::format("{}: OpeningPrice must be above 0 and OpeningStep above 1", path));
    return curve;
}

// Reads the titles by theme. The theme names are free, so they are not checked here;
// DeriveUpgrades finds out whether the one a restaurant asks for exists.
std::shared_ptr<const PacingTitles> RestaurantConfigReader::ReadTitles(const std::string& text, const std::string& path)
{
    Keys keys(text, path);
    auto titles = std::make_shared<PacingTitles>();
    titles->Themes = keys.Required<std::map<std::string, std::vector<std::string>>>("Themes");
    keys.Done();
    // Refusing an empty theme means that the title roll of a paced restaurant, which starts with
    // its own theme, holds at least one title.
    for (const auto& [theme, list] : titles->Themes)
        if (list.empty())
            throw std::runtime_error(fmt::format("{}: Themes.{} has no titles", path, theme));
    return titles;
}

// Only Name is required. Icon, Mesh and Model may be left out, which leaves references with empty
// names.
std::shared_ptr<const ItemConfig> RestaurantConfigReader::ReadItem(const std::string& text, const std::string& path)
{
    Keys keys(text, path);
    auto item = std::make_shared<ItemConfig>();
    item->IsPlural = keys.Optional<bool>("IsPlural", false);
    item->Name = keys.Required<std::string>("Name");
    item->Icon = keys.File<Sprite>("Icon");
    item->Mesh = keys.File<Mesh>("Mesh");
    item->Model = keys.File<Model>("Model");
    item->MachineTemplate = Template(keys.Optional<std::string>("MachineTemplate", {}));
    item->ProfitUpgrades = keys.Optional<std::vector<std::string>>("ProfitUpgrades", {});
    item->SpeedUpgrades = keys.Optional<std::vector<std::string>>("SpeedUpgrades", {});
    item->IsHarvestable = keys.Optional<bool>("IsHarvestable", false);
    keys.Done();
    return item;
}

// Keeps the restaurants as references in the order written, without loading them, so a wrong
// restaurant name does not show up while the city is read.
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

namespace
{

// Accepts #RRGGBB alone: no short form, no alpha and no names. "#1E90FF" becomes the number
// 0x1E90FF.
Color ReadColour(const std::string& text, const std::string& path, const char* key)
{
    // The digits are checked before std::stoul sees them, since it would also take a sign or
    // leading blanks and would stop quietly at the first character that is no digit.
    const bool hex =
        text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex)
        throw std::runtime_error(fmt::format("{}: {} holds {}, not a colour of the form #RRGGBB", path, key, text));
    return Color::Hex(std::uint32_t(std::stoul(text.substr(1), nullptr, 16)));
}

// One bad colour fails the whole list; the message shows its text and the key, but not its place
// in the list.
std::vector<Color> ReadColours(const std::vector<std::string>& texts, const std::string& path, const char* key)
{
    std::vector<Color> colours;
    for (const std::string& text : texts)
        colours.push_back(ReadColour(text, path, key));
    return colours;
}

// Reads the two fields that the titled upgrade rows share. The caller goes on to read the row's
// own fields from the same Keys, and Records calls Done after that, so this must not call it.
template <class T>
T ReadUpgrade(Keys& keys)
{
    T row;
    row.Title = keys.Required<std::string>("Title");
    row.Price = keys.Required<double>("Price");
    return row;
}

// Inner lists of one station each.
template <class T>
std::vector<ListContainer<T>> ReadStationLists(Keys& keys, const char* key, const std::function<T(Keys&)>& read)
{
    // The file holds one object per station, such as [{"Rows": [...]}, {"Rows": [...]}], and the
    // position in the outer list is kept. An empty object gives an empty list and so holds the
    // place of a station without rows.
    std::vector<ListContainer<T>> lists;
    for (auto& rows : keys.Records<std::vector<T>>(key, [&](Keys& list) { return list.Records<T>("Rows", read); }))
        lists.emplace_back(std::make_shared<std::vector<T>>(std::move(rows)));
    return lists;
}

} // namespace

// Keys are read first and colours decoded after Done, so an unknown key is reported before a badly
// written colour.
std::shared_ptr<const WorkerConfig> RestaurantConfigReader::ReadWorker(const std::string& text, const std::string& path)
{
    Keys keys(text, path);
    auto worker = std::make_shared<WorkerConfig>();
    worker->Name = keys.Required<std::string>("Name");
    worker->NamePlural = keys.Required<std::string>("NamePlural");
    worker->Icon = keys.File<Sprite>("Icon");
    const std::string skin = keys.Optional<std::string>("SkinColor", "#FFFFFF");
    const auto look = keys.Optional<std::map<std::string, std::string>>("Look", {});
    keys.Done();
    worker->SkinColor = ReadColour(skin, path, "SkinColor");
    // Without a Look, EquipmentSettings is left as WorkerConfig sets it up, and the skin colour
    // stands in the worker alone.
    if (!look.empty())
    {
        // What every worker of the kind wears: item ids by bone, and the hair and clothing colours.
        auto settings = std::make_shared<CharacterEquipmentSettings>();
        for (const auto& [key, value] : look)
        {
            // Look was taken whole as a map, so Done could not see the keys inside it. This chain
            // does the same job, and its last branch refuses an unknown part.
            if (key == "BodyId")
                settings->BodyId = value;
            else if (key == "HeadId")
                settings->HeadId = value;
            else if (key == "HairId")
                settings->HairId = value;
            else if (key == "HatId")
                settings->HatId = value;
            else if (key == "HandId")
                settings->HandId = value;
            else if (key == "ToolId")
                settings->ToolId = value;
            else if (key == "HairColor")
                settings->HairColor = ReadColour(value, path, "Look.HairColor");
            else if (key == "BodyColor")
                settings->BodyColor = ReadColour(value, path, "Look.BodyColor");
            else
                throw std::runtime_error(fmt::format("{}: Look.{} is no part of a look", path, key));
        }
        // The skin colour comes from the worker's own key, so that both places agree. A SkinColor
        // inside Look is refused above as no part of a look.
        settings->SkinColor = worker->SkinColor;
        worker->EquipmentSettings = std::move(settings);
    }
    return worker;
}

// Reads a transport and, if given, how its passengers look. MaxPassengerCount is also what
// MostPassengers sums up for a paced restaurant, so changing it changes that restaurant's
// Passengers input.
std::shared_ptr<const TransportConfig> RestaurantConfigReader::ReadTransport(const std::string& text,
                                                                             const std::string& path)
{
    Keys keys(text, path);
    auto transport = std::make_shared<TransportConfig>();
    transport->UsesPedestrianPath = keys.Optional<bool>("UsesPedestrianPath", false);
    transport->TimeToArriveAfterSpawn = keys.Required<float>("TimeToArriveAfterSpawn");
    transport->TimeToDepartureAfterFull = keys.Required<float>("TimeToDepartureAfterFull");
    transport->MaxPassengerCount = keys.Required<int>("MaxPassengerCount");
    transport->Template = keys.Optional<std::string>("Template", {});
    transport->BaseSpeed = keys.Optional<float>("BaseSpeed", 3.0f);
    transport->MinEmbarkTime = keys.Optional<float>("MinEmbarkTime", 0.3f);
    transport->MaxEmbarkTime = keys.Optional<float>("MaxEmbarkTime", 0.6f);
    transport->CustomersWalkToEmbarkPoints = keys.Optional<bool>("CustomersWalkToEmbarkPoints", true);
    // Kept as text until Done has run; "Default" leaves Configurator as TransportConfig sets it
    // up.
    const std::string configurator = keys.Optional<std::string>("CustomerConfigurator", "Default");
    using Lists = std::map<std::string, std::vector<std::string>>;
    const Lists looks = keys.Optional<Lists>("CustomerConfig", {});
    keys.Done();
    if (configurator == "Spaceship")
        transport->Configurator = std::make_shared<SpaceshipCustomerConfigurator>();
    else if (configurator != "Default")
        throw std::runtime_error(
            fmt::format("{}: CustomerConfigurator is Default or Spaceship, not {}", path, configurator));
    // 0 is allowed; such a transport simply adds nothing in MostPassengers.
    if (transport->MaxPassengerCount < 0)
        throw std::runtime_error(fmt::format("{}: MaxPassengerCount is below 0", path));
    // An absent or empty CustomerConfig leaves the field unset, so the passengers' look is
    // replaced only when something is given.
    if (!looks.empty())
    {
        CustomerConfigData data;
        // Taken as one map of string lists, so the unknown keys have to be caught here rather than
        // in Done. Colours arrive as text and are decoded along the way.
        for (const auto& [key, values] : looks)
        {
            if (key == "HeadIds")
                data.HeadIds = values;
            else if (key == "HatIds")
                data.HatIds = values;
            else if (key == "HairIds")
                data.HairIds = values;
            else if (key == "BodyIds")
                data.BodyIds = values;
            else if (key == "HairColors")
                data.HairColors = ReadColours(values, path, "HairColors");
            else if (key == "SkinColors")
                data.SkinColors = ReadColours(values, path, "SkinColors");
            else if (key == "ClothingColors")
                data.ClothingColors = ReadColours(values, path, "ClothingColors");
            else
                throw std::runtime_error(fmt::format("{}: unknown key CustomerConfig.{}", path, key));
        }
        transport->CustomerConfig = std::move(data);
    }
    return transport;
}

// Reads written upgrade tables, the counterpart of those that DeriveUpgrades computes. A table
// that is absent comes out empty, so a file lists just the kinds of upgrade it offers. Indices are
// taken as they stand, since the layout they refer to is not at hand here.
std::shared_ptr<const RestaurantUpgradeConfig> RestaurantConfigReader::ReadUpgrades(const std::string& text,
                                                                                    const std::string& path)
{
    Keys keys(text, path);
    auto config = std::make_shared<RestaurantUpgradeConfig>();
    config->StationUpgrades = keys.Record<StationUpgradesConfig>("StationUpgrades", [](Keys& station) {
        StationUpgradesConfig lists;
        lists.StationProfitUpgrades =
            ReadStationLists<StationProfitUpgradeData>(station, "StationProfitUpgrades", [](Keys& row) {
                // Station rows have no Title and so don't go through ReadUpgrade; a Title written
                // in one is refused as an unknown key.
                return StationProfitUpgradeData{.Multiplier = row.Required<float>("Multiplier"),
                                                .Price = row.Required<double>("Price")};
            });
        // A separate list from the profit rows, so its position for a station must match the one
        // used there.
        lists.StationCookSpeedUpgrades =
            ReadStationLists<StationCookSpeedUpgradeData>(station, "StationCookSpeedUpgrades", [](Keys& row) {
                return StationCookSpeedUpgradeData{.IncreaseFactor = row.Required<float>("IncreaseFactor"),
                                                   .Price = row.Required<double>("Price")};
            });
        return lists;
    });
    // The titled tables from here on follow one pattern: ReadUpgrade takes Title and Price, the
    // lambda takes the rest, and Records checks for leftovers. A new field must be read in the
    // lambda, or files that use it are refused.
    config->WorkerCountUpgrades = keys.Records<WorkerCountUpgradeData>("WorkerCountUpgrades", [](Keys& row) {
        auto data = ReadUpgrade<WorkerCountUpgradeData>(row);
        data.AreaIdx = row.Required<int>("AreaIdx");
        data.Count = row.Required<int>("Count");
        return data;
    });
    config->WorkerSpeedUpgrades = keys.Records<WorkerSpeedUpgradeData>("WorkerSpeedUpgrades", [](Keys& row) {
        auto data = ReadUpgrade<WorkerSpeedUpgradeData>(row);
        data.AreaIdx = row.Required<int>("AreaIdx");
        data.SpeedIncrease = row.Required<float>("SpeedIncrease");
        return data;
    });
    config->CustomerCountUpgrades = keys.Records<CustomerCountUpgradeData>("CustomerCountUpgrades", [](Keys& row) {
        auto data = ReadUpgrade<CustomerCountUpgradeData>(row);
        data.Count = row.Required<int>("Count");
        return data;
    });
    config->CarCountUpgrades = keys.Records<CarCountUpgradeData>("CarCountUpgrades", [](Keys& row) {
        auto data = ReadUpgrade<CarCountUpgradeData>(row);
        data.Count = row.Required<int>("Count");
        return data;
    });
    config->SpaceShipUpgradeData = keys.Records<SpaceShipUpgradeData>("SpaceShipUpgradeData", [](Keys& row) {
        auto data = ReadUpgrade<SpaceShipUpgradeData>(row);
        data.SlotIndex = row.Required<int>("SlotIndex");
        return data;
    });
    config->TableCountUpgradeData = keys.Records<TableCountUpgradeData>("TableCountUpgradeData", [](Keys& row) {
        auto data = ReadUpgrade<TableCountUpgradeData>(row);
        data.CustomerCount = row.Required<int>("CustomerCount");
        return data;
    });
    config->AllItemProfitUpgrades = keys.Records<AllItemsProfitUpgradeData>("AllItemProfitUpgrades", [](Keys& row) {
        auto data = ReadUpgrade<AllItemsProfitUpgradeData>(row);
        data.Multiplier = row.Required<float>("Multiplier");
        return data;
    });
    config->TransportSlotUnlockData = keys.Records<TransportSlotUnlockData>("TransportSlotUnlockData", [](Keys& row) {
        auto data = ReadUpgrade<TransportSlotUnlockData>(row);
        data.SlotIndex = row.Required<int>("SlotIndex");
        return data;
    });
    // One row can open several sub-areas at once, as SubAreaIds is a list.
    config->SubAreaUnlockUpgradeData =
        keys.Records<SubAreaUnlockUpgradeData>("SubAreaUnlockUpgradeData", [](Keys& row) {
            auto data = ReadUpgrade<SubAreaUnlockUpgradeData>(row);
            // Optional here, with area 0 as the default, whereas the worker tables demand their
            // AreaIdx.
            data.AreaIdx = row.Optional<int>("AreaIdx", 0);
            data.SubAreaIds = row.Required<std::vector<int>>("SubAreaIds");
            return data;
        });
    config->MineCartSpeedUpgradeData =
        keys.Records<MineCartSpeedUpgradeData>("MineCartSpeedUpgradeData", [](Keys& row) {
            auto data = ReadUpgrade<MineCartSpeedUpgradeData>(row);
            data.SpeedIncrease = row.Required<float>("SpeedIncrease");
            return data;
        });
    config->WorkerCookingSpeedUpgradeData =
        keys.Records<WorkerCookingSpeedUpgradeData>("WorkerCookingSpeedUpgradeData", [](Keys& row) {
            auto data = ReadUpgrade<WorkerCookingSpeedUpgradeData>(row);
            data.AreaIdx = row.Required<int>("AreaIdx");
            data.SpeedIncrease = row.Required<float>("SpeedIncrease");
            return data;
        });
    // Checks the names of the tables themselves; the keys within the rows have been checked as the
    // rows were read.
    keys.Done();
    return config;
}

namespace
{

// The fallback is chosen by the caller, because it differs by kind of scenery: Plan for pieces and
// rows, Front for movers, Back for drifts. An empty Anchor counts as absent.
SceneryAnchor ReadAnchor(Keys& keys, SceneryAnchor fallback, const std::string& where)
{
    static const std::map<std::string, SceneryAnchor> anchors = {{"Plan", SceneryAnchor::Plan},
                                                                 {"Back", SceneryAnchor::Back},
                                                                 {"Front", SceneryAnchor::Front},
                                                                 {"Left", SceneryAnchor::Left},
                                                                 {"Right", SceneryAnchor::Right}};
    const std::string name = keys.Optional<std::string>("Anchor", {});
    if (name.empty())
        return fallback;
    const auto found = anchors.find(name);
    if (found == anchors.end())
        throw std::runtime_error(
            fmt::format("{}: Anchor is {}, not one of Plan, Back, Front, Left and Right", where, name));
    return found->second;
}

// Absent, it gives a default SceneryMotion. Once a Motion is written, Kind and Amount are
// required, so a half-written one fails instead of standing still.
SceneryMotion ReadMotion(Keys& keys)
{
    return keys.Record<SceneryMotion>("Motion", [](Keys& motion) {
        static const std::map<std::string, SceneryMotion::Kinds> kinds = {{"Bob", SceneryMotion::Kinds::Bob},
                                                                          {"Sway", SceneryMotion::Kinds::Sway},
                                                                          {"Swing", SceneryMotion::Kinds::Swing},
                                                                          {"Spin", SceneryMotion::Kinds::Spin}};
        SceneryMotion data;
        const std::string kind = motion.Required<std::string>("Kind");
        const auto found = kinds.find(kind);
        if (found == kinds.end())
            throw std::runtime_error(
                fmt::format("{}: Kind is {}, not one of Bob, Sway, Swing and Spin", motion.Path(), kind));
        data.Kind = found->second;
        data.Amount = motion.Required<float>("Amount");
        data.Rock = motion.Optional<float>("Rock", 0.0f);
        data.Period = motion.Optional<float>("Period", 3.0f);
        data.Part = motion.Optional<std::string>("Part", {});
        // The axis is a word in the file but a flag in the config: "Along" sets AboutFacing and
        // "Up" clears it.
        const std::string axis = motion.Optional<std::string>("Axis", "Up");
        if (axis != "Up" && axis != "Along")
            throw std::runtime_error(fmt::format("{}: Axis is {}, not Up or Along", motion.Path(), axis));
        data.AboutFacing = axis == "Along";
        // 0 is refused as well as negative values, since a period of 0 has no speed that fits it.
        if (!(data.Period > 0.0f))
            throw std::runtime_error(fmt::format("{}: Period must be above 0", motion.Path()));
        return data;
    });
}

// Taken as a list so that a wrong number of coordinates can be told from a wrong kind of value:
// [1] and [1, 2, 3] fail here, while text fails earlier in Take.
Vector2 ReadPoint(const std::vector<float>& xy, const std::string& where, const char* key)
{
    if (xy.size() != 2)
        throw std::runtime_error(fmt::format("{}: {} must be two numbers, x and y", where, key));
    return Vector2{xy[0], xy[1]};
}

} // namespace

// Reads the look of the surroundings: colours and models by name, then lists of pieces, rows,
// movers and drifts. The ranges of an entry are checked while that entry is read, so the message
// can tell its index.
std::shared_ptr<const SceneryConfig> RestaurantConfigReader::ReadScenery(const std::string& text,
                                                                         const std::string& path)
{
    Keys keys(text, path);
    auto scenery = std::make_shared<SceneryConfig>();
    scenery->Theme = keys.Optional<std::string>("Theme", {});
    // The names that a colour can be given for. Colours is read as a map, whose inner keys Done
    // does not see, so without this list a misspelt part would be kept and pass unnoticed. A new
    // part has to be added here too.
    static const std::set<std::string> parts = {"Lawn",        "Pavement", "Kerb",        "Street",     "Stripe",
                                                "Wall",        "WallTop",  "Dining",      "DiningDark", "Kitchen",
                                                "KitchenDark", "Grout",    "KitchenGrout"};
    for (const auto& [part, colour] : keys.Optional<std::map<std::string, std::string>>("Colours", {}))
    {
        if (!parts.contains(part))
            throw std::runtime_error(fmt::format("{}: Colours has no part called {}", path, part));
        scenery->Colours[part] = ReadColour(colour, path, "Colours");
    }
    // Serves the same purpose for Models, and the message below repeats the names, so the two must
    // change together.
    static const std::set<std::string> places = {"Plant", "Lamp", "Tree", "SideTree"};
    for (const auto& [place, model] : keys.Optional<std::map<std::string, std::string>>("Models", {}))
    {
        if (!places.contains(place))
            throw std::runtime_error(
                fmt::format("{}: Models has no place called {}, only Plant, Lamp, Tree and SideTree", path, place));
        // Built by hand because the file name sits inside a map, out of reach of File; the origin
        // keeps the same form, such as "file (Models.Lamp)".
        scenery->Models[place] = AssetRef<Model>{model, fmt::format("{} (Models.{})", path, place)};
    }
    scenery->Pieces = keys.Records<SceneryPiece>("Pieces", [&](Keys& piece) {
        SceneryPiece data;
        // The model is required for pieces, rows and movers, so the usual leave to omit a file is
        // switched off with true.
        data.Model = piece.File<Model>("Model", true);
        data.Anchor = ReadAnchor(piece, SceneryAnchor::Plan, piece.Path());
        data.At = ReadPoint(piece.Required<std::vector<float>>("At"), piece.Path(), "At");
        data.Turn = piece.Optional<float>("Turn", 0.0f);
        data.Scale = piece.Optional<float>("Scale", 1.0f);
        data.Motion = ReadMotion(piece);
        return data;
    });
    scenery->Rows = keys.Records<SceneryRow>("Rows", [&](Keys& row) {
        SceneryRow data;
        data.Model = row.File<Model>("Model", true);
        data.Anchor = ReadAnchor(row, SceneryAnchor::Plan, row.Path());
        // Tested on the anchor in force. The default, Plan, passes, so this can only come from a
        // side written in the file.
        if (data.Anchor == SceneryAnchor::Left || data.Anchor == SceneryAnchor::Right)
            throw std::runtime_error(
                fmt::format("{}: a row runs across, so its Anchor is Plan, Back or Front", row.Path()));
        data.Y = row.Required<float>("Y");
        data.FromX = row.Required<float>("FromX");
        data.ToX = row.Required<float>("ToX");
        data.Step = row.Required<float>("Step");
        data.Turn = row.Optional<float>("Turn", 0.0f);
        data.Scale = row.Optional<float>("Scale", 1.0f);
        data.Motion = ReadMotion(row);
        if (!(data.Step > 0.0f))
            throw std::runtime_error(fmt::format("{}: a row's Step must be above 0", path));
        return data;
    });
    scenery->Movers = keys.Records<SceneryMover>("Movers", [&](Keys& mover) {
        SceneryMover data;
        const std::string kind = mover.Required<std::string>("Kind");
        if (kind != "Pass" && kind != "Circle")
            throw std::runtime_error(fmt::format("{}: Kind is {}, not Pass or Circle", mover.Path(), kind));
        data.Kind = kind == "Pass" ? SceneryMover::Kinds::Pass : SceneryMover::Kinds::Circle;
        data.Model = mover.File<Model>("Model", true);
        data.Anchor = ReadAnchor(mover, SceneryAnchor::Front, mover.Path());
        // Each kind reads just its own keys, which lets Records refuse the other's: a Radius on a
        // Pass or a Y on a Circle is an unknown key.
        if (data.Kind == SceneryMover::Kinds::Pass)
        {
            data.Y = mover.Required<float>("Y");
            // The ends may be left out, and then the defaults of SceneryMover stand.
            data.FromX = mover.Optional<float>("FromX", data.FromX);
            data.ToX = mover.Optional<float>("ToX", data.ToX);
        }
        else
        {
            data.At = ReadPoint(mover.Required<std::vector<float>>("At"), mover.Path(), "At");
            data.Radius = mover.Required<float>("Radius");
        }
        data.Speed = mover.Required<float>("Speed");
        data.Count = mover.Optional<int>("Count", 1);
        data.Height = mover.Optional<float>("Height", 0.0f);
        data.Hop = mover.Optional<float>("Hop", 0.0f);
        data.HopSeconds = mover.Optional<float>("HopSeconds", 0.5f);
        data.Scale = mover.Optional<float>("Scale", 1.0f);
        // Both ends are included: 1 and 32 pass, 0 and 33 don't.
        if (data.Count < 1 || data.Count > 32)
            throw std::runtime_error(fmt::format("{}: Count must be 1 to 32", mover.Path()));
        // Anchored, the two ends are measured from the two sides of the floor, and the view checks them.
        if (data.Kind == SceneryMover::Kinds::Pass && data.Anchor == SceneryAnchor::Plan &&
            !(data.ToX - data.FromX > 1.0f))
            throw std::runtime_error(fmt::format("{}: ToX must lie beyond FromX", mover.Path()));
        if (!(data.HopSeconds > 0.0f))
            throw std::runtime_error(fmt::format("{}: HopSeconds must be above 0", mover.Path()));
        return data;
    });
    // Reads areas of drifting particles. Place, extent, fall, rate, size and colours must be
    // given; the rest have defaults.
    scenery->Drifts = keys.Records<SceneryDrift>("Drifts", [&](Keys& drift) {
        SceneryDrift data;
        data.Anchor = ReadAnchor(drift, SceneryAnchor::Back, drift.Path());
        data.At = ReadPoint(drift.Required<std::vector<float>>("At"), drift.Path(), "At");
        data.Area = ReadPoint(drift.Required<std::vector<float>>("Area"), drift.Path(), "Area");
        data.Height = drift.Optional<float>("Height", data.Height);
        data.Fall = drift.Required<float>("Fall");
        data.Wind = drift.Optional<float>("Wind", 0.0f);
        data.Rate = drift.Required<float>("Rate");
        data.Lifetime = drift.Optional<float>("Lifetime", data.Lifetime);
        // Read through ReadPoint for its check of two numbers, then copied over by field, as the
        // two values are a pair and not a place.
        const Vector2 size = ReadPoint(drift.Required<std::vector<float>>("Size"), drift.Path(), "Size");
        data.Size = {size.x, size.y};
        data.Colours = ReadColours(drift.Required<std::vector<std::string>>("Colours"), drift.Path(), "Colours");
        // The key is required, but an empty list would pass as one, hence the extra test.
        if (data.Colours.empty())
            throw std::runtime_error(fmt::format("{}: Colours names no colour", drift.Path()));
        data.Opacity = drift.Optional<float>("Opacity", 1.0f);
        if (!(data.Opacity > 0.0f && data.Opacity <= 1.0f))
            throw std::runtime_error(fmt::format("{}: Opacity must be above 0 and at most 1", drift.Path()));
        // The upper bound on Rate is inclusive, so 200 passes. Rate and Lifetime share one
        // message, which therefore states both rules.
        if (!(data.Rate > 0.0f && data.Rate <= 200.0f) || !(data.Lifetime > 0.0f))
            throw std::runtime_error(
                fmt::format("{}: Rate must be above 0 and at most 200, and Lifetime above 0", drift.Path()));
        return data;
    });
    // Runs last, after the lists, since reading them is what marks their keys as taken.
    keys.Done();
    return scenery;
}

// The order of these calls is free, but they must be made before the first load: reading a paced
// restaurant loads items, transports, a curve and titles through the same assets.
void RestaurantConfigReader::Register(ConfigAssets& assets)
{
    assets.SetReader<SceneryConfig>(ReadScenery);
    assets.SetReader<TransportConfig>(ReadTransport);
    assets.SetReader<WorkerConfig>(ReadWorker);
    assets.SetReader<RestaurantUpgradeConfig>(ReadUpgrades);
    assets.SetReader<PacingCurve>(ReadCurve);
    assets.SetReader<PacingTitles>(ReadTitles);
    // Needs a lambda because ReadRestaurant has two overloads, and the one that derives upgrade
    // tables wants assets as well. It holds assets by reference, so it must not be called once
    // that object is gone.
    assets.SetReader<RestaurantConfig>(
        [&assets](const std::string& text, const std::string& path) { return ReadRestaurant(text, path, &assets); });
    assets.SetReader<ItemConfig>(ReadItem);
    assets.SetReader<CityConfig>(ReadCity);
}

} // namespace brindle
