// Bakes a floor plan into the layout the game loads and checks it, by itself and against every restaurant under the
// assets that uses it. A bad plan exits 1 with each problem's file, tile and reason; a bad command line 2.
//
//   layout PLAN [--assets DIR] [--out FILE] [--picture FILE]
//
// The assets default to the folder above the plan's own.

#include "economy/restaurant/RestaurantConfigReader.h"
#include "engine/Engine.h"
#include "model/config/ConfigAssets.h"
#include "model/config/RestaurantUpgradeConfig.h"
#include "model/config/UpgradeTables.h"
#include "world/authoring/FloorPlan.h"
#include "world/authoring/LayoutBaker.h"
#include "world/authoring/LayoutCheck.h"
#include "world/authoring/LayoutPicture.h"
#include "world/layout/LayoutFile.h"
#include "world/views/WorldTemplates.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace
{

using namespace brindle;
namespace fs = std::filesystem;

int Usage(const std::string& problem)
{
    std::cerr << "layout: " << problem << "\nusage: layout PLAN [--assets DIR] [--out FILE] [--picture FILE]\n";
    return 2;
}

std::string Read(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Through a file beside it, so that a build never sees half a layout.
void Write(const fs::path& path, const std::string& text)
{
    const fs::path temporary = path.string() + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        file.flush();
        if (!file)
            throw std::runtime_error(path.string() + ": cannot be written");
    }
    fs::rename(temporary, path);
}

int Report(const std::string& where, const std::vector<LayoutProblem>& problems)
{
    for (const LayoutProblem& problem : problems)
        if (problem.Tile)
            std::cerr << fmt::format("{}: tile ({}, {}): {}\n", where, problem.Tile->x, problem.Tile->y,
                                     problem.Reason);
        else
            std::cerr << fmt::format("{}: {}\n", where, problem.Reason);
    return int(problems.size());
}

// What the restaurant asks of its plan: a station per dish, plants only for harvested dishes, a table per table
// upgrade and a seat for every guest: the first, those that the guest rows and the tables bring where guests walk
// in, and a full load of passengers at every dock; and an open floor for the player's own character.
RestaurantFacts FactsOf(ConfigAssets& assets, const RestaurantConfig& restaurant, const RestaurantLayoutConfig& layout)
{
    RestaurantFacts facts;
    for (const LazyRef<ItemConfig>& item : restaurant.Items)
    {
        const ItemConfig& dish = assets.Get(item);
        facts.Harvested.push_back(dish.IsHarvestable);
        facts.PlantMachine.push_back(IsPlantMachine(dish.MachineTemplate.Name));
    }
    const auto tables = UpgradeTablesOf(assets, restaurant);
    if (tables)
        facts.TableUpgrades = int(tables->TableCountUpgradeData.size());

    if (!layout.PedestrianPathData.IsEmpty())
    {
        int walkers = 1;
        if (tables)
        {
            for (const CustomerCountUpgradeData& row : tables->CustomerCountUpgrades)
                walkers += row.Count;
            for (const TableCountUpgradeData& row : tables->TableCountUpgradeData)
                facts.TableGuests.push_back(row.CustomerCount);
        }
        facts.WalkersBeforeTables = walkers;
    }
    facts.Passengers = RestaurantConfigReader::MostPassengers(layout, assets);
    facts.PlayerCharacterAreaId = restaurant.PlayerCharacterAreaId;
    return facts;
}

// Every restaurant under the assets whose layout is this plan, with what it asks of the plan.
int CheckRestaurants(const fs::path& assetFolder, const std::string& planName, const RestaurantLayoutConfig& layout,
                     const std::string& where)
{
    int problems = 0;
    if (!fs::is_directory(assetFolder / "restaurants"))
        return 0;
    ConfigAssets assets([assetFolder](const std::string& name) -> std::optional<std::string> {
        const fs::path file = assetFolder / name;
        if (!fs::is_regular_file(file))
            return std::nullopt;
        return Read(file);
    });
    RestaurantConfigReader::Register(assets);
    // Restaurants that give their pacing derive their tables from this very plan.
    assets.Keep(planName, std::make_shared<const RestaurantLayoutConfig>(layout));
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(assetFolder / "restaurants"))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
    {
        const std::string name = fs::relative(file, assetFolder).generic_string();
        const std::string text = Read(file);
        // Read plainly first: deriving the tables of a restaurant on another plan would need that plan.
        if (RestaurantConfigReader::ReadRestaurant(text, name)->Layout.Name != planName)
            continue;
        const auto restaurant = RestaurantConfigReader::ReadRestaurant(text, name, &assets);
        problems += Report(where + " for " + name, LayoutCheck::CheckFor(layout, FactsOf(assets, *restaurant, layout)));
    }
    return problems;
}

} // namespace

int main(int argc, char** argv)
{
    std::string plan, out, picture, assets;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if ((argument == "--out" || argument == "--picture" || argument == "--assets") && i + 1 < argc)
            (argument == "--out" ? out : argument == "--picture" ? picture : assets) = argv[++i];
        else if (argument.starts_with("--") || !plan.empty())
            return Usage("unknown argument " + argument);
        else
            plan = argument;
    }
    if (plan.empty())
        return Usage("no plan given");
    const fs::path assetFolder = assets.empty() ? fs::absolute(plan).parent_path().parent_path() : fs::path(assets);

    try
    {
        Engine engine({.EchoConsole = false});
        SceneObject& root = FloorPlan::Build(Read(plan), plan, engine.Scene());
        const RestaurantLayoutConfig layout = LayoutBaker::Bake(root);
        int problems = Report(plan, LayoutCheck::Check(layout));
        const std::string planName = fs::relative(fs::absolute(plan), assetFolder).generic_string();
        problems += CheckRestaurants(assetFolder, planName, layout, plan);
        if (!picture.empty())
            LayoutPicture::Draw(root, layout).SavePng(picture);
        if (problems > 0)
            return 1;
        if (!out.empty())
            Write(out, LayoutFile::Write(layout));
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
