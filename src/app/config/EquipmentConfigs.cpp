/*
 * Builds the equipment and chest configurations from their JSON readers, then checks that their
 * contents agree. Small Read functions each take the keys of one part, and the two constructors
 * combine them; a function given a nested reader by value finishes it, while those sharing the
 * file's reader leave that to LoadConfig. CheckEquipmentContent runs after both objects exist and
 * follows the ids from one to the other and on to the item, model and portrait assets, throwing at
 * the first thing that does not fit.
 */
#include "app/config/EquipmentConfigs.h"

#include "characters/looks/EquipmentItemConfigReader.h"
#include "economy/stats/StatTreeExtensions.h"
#include "engine/render/Model.h"
#include "model/GameAssets.h"
#include "model/config/ConfigAssets.h"
#include "model/config/equipment/EquipmentItems.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace brindle
{

namespace
{

// The numbers are cast to Rarity in ReadItem and serve as positions in a chest's Chances, so they
// must keep matching the enum and stay gapless from 0.
const std::initializer_list<std::pair<std::string_view, int>> RarityNames = {
    {"Common", 0}, {"Rare", 1}, {"Epic", 2}, {"Legendary", 3}};

// The item the player keeps from the very start, and those that an old savegame's refund turned into items.
constexpr const char* RequiredItems[] = {"EquipmentItems/Hat_Cashier", "EquipmentItems/Hat_Cashier_Blue",
                                         "EquipmentItems/Hat_Chef", "EquipmentItems/Body_BowTieRed",
                                         "EquipmentItems/Tool_Whisk"};

// None of the nine keys is optional: a missing ToolId throws, while an empty text is passed on as
// it is.
CharacterEquipmentSettings ReadSettings(ConfigReader reader)
{
    CharacterEquipmentSettings settings;
    settings.BodyId = reader.String("BodyId");
    settings.HeadId = reader.String("HeadId");
    settings.HairId = reader.String("HairId");
    settings.HatId = reader.String("HatId");
    settings.HandId = reader.String("HandId");
    settings.ToolId = reader.String("ToolId");
    settings.BodyColor = reader.Colour("BodyColor");
    settings.SkinColor = reader.Colour("SkinColor");
    settings.HairColor = reader.Colour("HairColor");
    reader.Finish();
    return settings;
}

// Tries the stats that StatTypes lists and compares names exactly, so a stat outside that list
// cannot be boosted even if it has a name.
StatType ReadStatType(ConfigReader& reader)
{
    const std::string name = reader.String("BoostType");
    for (StatType type : StatTreeExtensions::StatTypes())
        if (name == StatIdExtensions::Name(type))
            return type;
    throw std::runtime_error(fmt::format("{}: \"{}\" is no stat", reader.Where("BoostType"), name));
}

EquipmentItemsData::EquipmentItemData ReadItem(ConfigReader& reader)
{
    EquipmentItemsData::EquipmentItemData item;
    item.Id = reader.String("Id");
    item.Rarity = Rarity(reader.Choice("Rarity", RarityNames));
    item.Boosts = reader.Records<EquipmentItemBoost>("Boosts", [](ConfigReader& boost) {
        EquipmentItemBoost read;
        read.BoostType = ReadStatType(boost);
        read.Value = boost.Double("Value");
        // "Worker" gives 0 and so false, "Restaurant" gives 1 and so true; any other text throws
        // in Choice.
        read.IsGlobal = boost.Choice("Scope", {{"Worker", 0}, {"Restaurant", 1}}) == 1;
        return read;
    });
    return item;
}

// The EquipmentItemsData constructor can refuse the rows as a whole with std::invalid_argument,
// which does not carry the file's name; the catch puts the file and "Items" in front and keeps the
// reason. ReadLevels does the same for "LevelXp".
EquipmentItemsData ReadCatalogue(ConfigReader& reader)
{
    auto items = reader.Records<EquipmentItemsData::EquipmentItemData>("Items", ReadItem);
    try
    {
        return EquipmentItemsData(std::move(items));
    }
    catch (const std::invalid_argument& error)
    {
        throw std::runtime_error(fmt::format("{}: {}", reader.Where("Items"), error.what()));
    }
}

EquipmentItemLevelXpData ReadLevels(ConfigReader& reader)
{
    auto rows = reader.Records<EquipmentItemLevelXpData::CardXpLevelDataItem>("LevelXp", [](ConfigReader& row) {
        return EquipmentItemLevelXpData::CardXpLevelDataItem{row.Int("Level"), row.Int("CommonXp"), row.Int("RareXp"),
                                                             row.Int("EpicXp"), row.Int("LegendaryXp")};
    });
    try
    {
        return EquipmentItemLevelXpData(std::move(rows));
    }
    catch (const std::invalid_argument& error)
    {
        throw std::runtime_error(fmt::format("{}: {}", reader.Where("LevelXp"), error.what()));
    }
}

// Turns rows into columns: rows (1, 2, 3, 4) and (5, 6, 7, 8) give a Common list of 1, 5 and a
// Legendary list of 4, 8. The four lists therefore have equal length, one entry for each row, in
// file order.
EquipmentItemProfitBoostLevelData ReadProfits(ConfigReader& reader)
{
    EquipmentItemProfitBoostLevelData profits;
    struct Row
    {
        double Common, Rare, Epic, Legendary;
    };
    for (const Row& row : reader.Records<Row>("ProfitFactors", [](ConfigReader& r) {
             return Row{r.Double("Common"), r.Double("Rare"), r.Double("Epic"), r.Double("Legendary")};
         }))
    {
        profits.CommonMultipliers.push_back(row.Common);
        profits.RareMultipliers.push_back(row.Rare);
        profits.EpicMultipliers.push_back(row.Epic);
        profits.LegendaryMultipliers.push_back(row.Legendary);
    }
    return profits;
}

std::array<Color, 4> ReadRarityColours(ConfigReader& reader)
{
    const std::vector<Color> colours = reader.Colours("RarityColors");
    if (colours.size() != 4)
        throw std::runtime_error(fmt::format("{}: one colour per rarity, four in all", reader.Where("RarityColors")));
    return {colours[0], colours[1], colours[2], colours[3]};
}

// The Id of an entry is not in the file but is assigned from its place after the list is read. New
// entries therefore belong at the end: inserting one at the front would turn Id 0 into 1 and make
// a saved candidate point at another character.
CharacterInviteConfig ReadInvites(ConfigReader reader)
{
    CharacterInviteConfig invites;
    invites.InviteCharacterDefaults = ReadSettings(reader.Object("InviteCharacterDefaults"));
    invites.InviteCharacters = reader.Records<InviteCharacterData>("InviteCharacters", [](ConfigReader& entry) {
        InviteCharacterData data;
        data.ChestScore = entry.Int("ChestScore");
        data.Icon = entry.Asset<Sprite>("Icon");
        data.Equipment = entry.Records<InviteCharacterEquipmentData>("Equipment", [](ConfigReader& item) {
            return InviteCharacterEquipmentData{item.String("Id"), item.Int("Level")};
        });
        return data;
    });
    // Saved candidates name their entry by its position.
    for (std::size_t i = 0; i < invites.InviteCharacters.size(); ++i)
        invites.InviteCharacters[i].Id = int(i);
    invites.CharacterInviteDuration = reader.Int("CharacterInviteDuration");
    invites.CharacterInviteCooldown = reader.Int("CharacterInviteCooldown");
    invites.Names = reader.Strings("Names");
    invites.CharacterInviteIdleTime = reader.Int("CharacterInviteIdleTime");
    invites.MaxInvitesCount = reader.Int("MaxInvitesCount");
    invites.NoInvitesProbability = reader.Float("NoInvitesProbability");
    reader.Finish();
    return invites;
}

EquipmentProxyConfig ReadProxy(ConfigReader& reader)
{
    EquipmentProxyConfig config;
    config.PlayerDefaults = ReadSettings(reader.Object("PlayerDefaults"));
    config.RarityColors = ReadRarityColours(reader);
    return config;
}

[[noreturn]] void Fail(std::string_view where, const std::string& what)
{
    throw std::runtime_error(fmt::format("{}: {}", where, what));
}

} // namespace

// The initializers all draw on the same reader, and LoadConfig calls Finish after construction, so
// a new key in the file needs to be read here or the start fails. Reading follows the order in
// which the class declares its members, which decides only which bad key is reported first.
AuthoredEquipmentConfig::AuthoredEquipmentConfig(ConfigReader& reader)
    : _defaultCharacterPreviewAngle(reader.Float("DefaultCharacterPreviewAngle")),
      _config(ReadProxy(reader)),
      _palette{reader.Colours("SkinColors")},
      _items(ReadCatalogue(reader)),
      _levels(ReadLevels(reader)),
      _profits(ReadProfits(reader)),
      _salvageMultiplier(reader.Float("SalvageMultiplier")),
      _invites(ReadInvites(reader.Object("CharacterInviteConfig")))
{}

AuthoredEquipmentChestConfig::AuthoredEquipmentChestConfig(ConfigReader& reader)
{
    _data.Chests = reader.Records<EquipmentChestData>("Chests", [](ConfigReader& chest) {
        EquipmentChestData data;
        data.Id = chest.Int("Id");
        data.EquipmentAmount = chest.Int("EquipmentAmount");
        // One bound a rarity, from Common up without a gap.
        for (const auto& [rarity, below] : chest.Records<std::pair<int, double>>("Chances", [](ConfigReader& bound) {
                 return std::pair{bound.Choice("Rarity", RarityNames), bound.Double("Below")};
             }))
        {
            // The rarity's number must equal how many bounds are already stored: Common needs 0,
            // Rare 1. A list of Common and Epic fails, since 2 is not 1, and so does a repeated
            // Common. The list may stop early, so Common alone is accepted.
            if (rarity != int(data.Chances.size()))
                Fail(chest.Where("Chances"), "the rarities must come in order, from Common up");
            data.Chances.push_back(below);
        }
        data.ChestIcon = chest.Asset<Sprite>("ChestIcon");
        data.ChestIconOpen = chest.Asset<Sprite>("ChestIconOpen");
        return data;
    });
    for (const std::vector<std::string>& list : reader.Records<std::vector<std::string>>(
             "SeededNormalChests", [](ConfigReader& seeded) { return seeded.Strings("Items"); }))
        _data.SeededNormalChests.push_back(list);
}

void CheckEquipmentContent(const IEquipmentConfig& equipment, const IEquipmentChestConfig& chests,
                           const GameAssets& assets)
{
    constexpr std::string_view File = "config/EquipmentConfig.json";
    constexpr std::string_view ChestFile = "config/EquipmentChestConfig.json";
    const EquipmentItemsData& catalogue = equipment.EquipmentItemsData();
    const EquipmentItemLevelXpData& levels = equipment.EquipmentItemLevelXpData();

    const auto paletteText = assets.Read("models/palette.txt");
    const Palette palette = paletteText ? Palette::Parse(*paletteText, "models/palette.txt") : Palette{};
    std::set<std::pair<Rarity, AttachmentCategory>> kinds;
    for (const auto& item : catalogue.Items())
    {
        // An Id doubles as an asset path without its extension: "EquipmentItems/Hat_Chef" is
        // looked up as "EquipmentItems/Hat_Chef.json".
        const std::string path = item.Id + ".json";
        const auto text = assets.Read(path);
        if (!text)
            Fail(File, fmt::format("the item {} has no asset {}", item.Id, path));
        const auto config = EquipmentItemConfigReader::Read(*text, path);
        if (config->DisplayName.empty())
            Fail(path, "DisplayName is empty");
        // Item models are templates of their own name under models/; the icon is rendered from the model, so a
        // model that parses gives both.
        const std::string modelPath = "models/" + config->ViewTemplate.Name + ".txt";
        const auto model = assets.Read(modelPath);
        if (!model)
            Fail(path, fmt::format("no model {}", modelPath));
        Model::Parse(*model, modelPath, palette);
        // Collects which pairs of rarity and category occur. The rarity comes from the catalogue
        // but the category from the item's own asset, so the test for gaps has to wait until this
        // loop has seen every item.
        kinds.insert({item.Rarity, EquipmentTypes::CategoryOf(config->AttachmentBone)});

        for (const EquipmentItemBoost& boost : item.Boosts)
        {
            // The scope selects both the layer and the text to look for, and a boost must have
            // each: a node for its stat in that layer and a name there that is not empty.
            const StatLayerType layer = boost.IsGlobal ? StatLayerType::Restaurant : StatLayerType::Worker;
            if (!StatTreeExtensions::HasLayer(boost.BoostType, layer) ||
                StatTypeExtensions::GetGameName(boost.BoostType, boost.IsGlobal).empty())
                Fail(File,
                     fmt::format("{} boosts {}, which has no {} text or node", item.Id,
                                 StatIdExtensions::Name(boost.BoostType), boost.IsGlobal ? "restaurant" : "worker"));
        }
    }
    // Each rarity needs an item in all three categories; a catalogue whose only Epic items are for
    // the Body and the Head fails for the Hand.
    for (Rarity rarity : AllRarities)
        for (AttachmentCategory category :
             {AttachmentCategory::Body, AttachmentCategory::Head, AttachmentCategory::Hand})
            if (!kinds.contains({rarity, category}))
                Fail(File, fmt::format("no {} item of the {} category", EquipmentTypes::Name(rarity),
                                       EquipmentTypes::Name(category)));
    for (const char* id : RequiredItems)
        if (!catalogue.Contains(id))
            Fail(File, fmt::format("the catalogue lacks {}", id));
    // Every id the game names is an item of the catalogue, but the plain hand, which only needs its asset and model.
    for (std::string_view id : EquipmentItems::All)
    {
        // The hand is handled apart because it need not be in the catalogue, whose loop above did
        // the asset and model checks for its items. For the other ids, being in the catalogue is
        // therefore enough.
        if (id == EquipmentItems::Hand)
        {
            const std::string path = std::string(id) + ".json";
            const auto text = assets.Read(path);
            if (!text)
                Fail(File, fmt::format("the plain hand has no asset {}", path));
            const std::string modelPath =
                "models/" + EquipmentItemConfigReader::Read(*text, path)->ViewTemplate.Name + ".txt";
            if (!assets.Exists(modelPath))
                Fail(path, fmt::format("no model {}", modelPath));
        }
        else if (!catalogue.Contains(std::string(id)))
            Fail(File, fmt::format("the catalogue lacks {}", id));
    }

    // Salvage pays the experience of the levels below an item's own; a first-level item pays the row of level 0.
    if (std::none_of(levels.Rows().begin(), levels.Rows().end(), [](const auto& row) { return row.Level == 0; }))
        Fail(File, "LevelXp has no row for level 0, so salvaging a new item would give nothing");
    // Needs at least one factor for each level up to the rarity's highest: a maximum of 10 passes
    // with 10 rows or more and fails with 9.
    for (Rarity rarity : AllRarities)
        if (equipment.EquipmentItemProfitBoostLevelData().List(rarity).size() < std::size_t(levels.GetMaxLevel(rarity)))
            Fail(File, fmt::format("ProfitFactors has fewer rows than the {} levels", levels.GetMaxLevel(rarity)));

    const EquipmentChestConfigData& data = chests.Data();
    for (std::size_t i = 0; i < data.Chests.size(); ++i)
    {
        // An Id equal to the position rules out gaps and duplicates, so a chest's Id also works as
        // its index.
        if (data.Chests[i].Id != int(i))
            Fail(ChestFile, fmt::format("the chest at position {} has the Id {}", i, data.Chests[i].Id));
        // Equal neighbours are accepted, so 0.7, 0.9, 0.9, 1 passes while 0.7, 0.6 fails.
        if (!std::is_sorted(data.Chests[i].Chances.begin(), data.Chests[i].Chances.end()))
            Fail(ChestFile, fmt::format("the chances of chest {} do not rise with rarity", i));
    }
    if (data.Chests.size() < 2)
        Fail(ChestFile, "the normal and the big chest are needed");
    // Has to precede the TutorialItem call, whose result is taken below as the first item of the
    // first list. Later lists may be empty.
    if (data.SeededNormalChests.empty() || data.SeededNormalChests.front().empty())
        Fail(ChestFile, "the first normal chest needs its fixed contents");
    const std::string& first = data.TutorialItem();
    // The search starts one past the beginning, leaving out EquipmentItems/Hat_Cashier, the item
    // owned from the start. The first seeded item must thus be one of the other four, such as
    // EquipmentItems/Hat_Chef.
    if (std::find_if(std::begin(RequiredItems) + 1, std::end(RequiredItems),
                     [&first](const char* id) { return first == id; }) == std::end(RequiredItems))
        Fail(ChestFile,
             fmt::format("the first normal chest begins with {}, which no old savegame was refunded", first));
    for (const auto& list : data.SeededNormalChests)
        for (const std::string& id : list)
            if (!catalogue.Contains(id))
                Fail(ChestFile, fmt::format("a seeded chest holds {}, which the catalogue lacks", id));

    const CharacterInviteConfig& invites = equipment.CharacterInviteConfig();
    if (invites.InviteCharacters.empty())
        Fail(File, "nobody can be invited");
    if (invites.Names.size() < 7)
        Fail(File, "an invite list can hold seven characters, so seven names at least are needed");
    int top = 0;
    for (const InviteCharacterData& character : invites.InviteCharacters)
    {
        top = std::max(top, character.ChestScore);
        // NamedBy holds the "file: key" label that Asset stored beside the path, so the message
        // leads to the exact entry.
        if (!assets.Exists(character.Icon.Path))
            Fail(character.Icon.NamedBy, fmt::format("no portrait {}", character.Icon.Path));
        std::set<AttachmentCategory> worn;
        for (const InviteCharacterEquipmentData& item : character.Equipment)
        {
            if (!catalogue.Contains(item.Id))
                Fail(File,
                     fmt::format("invite character {} wears {}, which the catalogue lacks", character.Id, item.Id));
            if (item.Level < 1 || item.Level > levels.GetMaxLevel(catalogue.Get(item.Id).Rarity))
                Fail(File, fmt::format("invite character {} wears {} at level {}", character.Id, item.Id, item.Level));
        }
    }
    // Every chest score draws its candidates from a window of scores; each window must offer four at least.
    for (int score = 0; score <= top + 25; ++score)
    {
        const auto inWindow = std::count_if(
            invites.InviteCharacters.begin(), invites.InviteCharacters.end(), [score, top](const auto& character) {
                // Both ends are exclusive: a score of 30 takes ChestScores 21 to 34, and a score
                // of 0 takes -9 to 4. Past the highest score the window stops moving: with top at
                // 100, any score from 101 on takes 81 to 100. This is why top has to be final
                // before the loop starts.
                return score > top ? character.ChestScore > top - 20
                                   : score - 10 < character.ChestScore && character.ChestScore < score + 5;
            });
        if (inWindow < 4)
            Fail(File, fmt::format("a chest score of {} finds only {} characters to invite", score, inWindow));
    }
}

} // namespace brindle
