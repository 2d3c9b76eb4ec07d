/*
 * Fills the engine's template registry with functions that build the world's objects: machines,
 * rails, carts, tables, scenery, slots and areas. RegisterWorldTemplates is the way in. A builder
 * receives a root object, places a model or child objects under it where needed, and adds the view
 * or machine component that drives them. Many builders hold the engine by reference, so it must
 * outlive the registry's use of them.
 */
#include "world/views/WorldTemplates.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/EntityViewProxy.h"
#include "model/views/ModelLibrary.h"
#include "world/areas/views/AreaView.h"
#include "world/decorations/RestaurantSceneryView.h"
#include "world/machines/MachineView.h"
#include "world/rails/RailMeshView.h"
#include "world/rails/RailView.h"
#include "world/slots/SlotView.h"
#include "world/tables/TablesFeature.h"

#include <functional>
#include <string>

namespace brindle
{

namespace
{

// Where a growing machine's bar floats, over the top of the plant.
constexpr Vector3 BarAt{0.0f, -0.1f, -1.35f};
constexpr float BarWidth = 0.8f;

// The first registration of a name wins: a later one is dropped silently, so calling this again
// for the same engine changes nothing, and a template registered earlier under one of these names
// stays in force.
void Register(Engine& engine, const std::string& name, TemplateFunction build)
{
    if (!engine.Templates().Contains(name))
        engine.Templates().Register(name, std::move(build));
}

void RegisterMachines(Engine& engine)
{
    // The name serves twice: "Stove" is both the template and, as "machines/Stove", the model.
    // Each builder owns its model name as a string, because it runs after the loop has ended.
    for (const char* cooker : {"Griddle", "Stove", "CoffeeMachine", "Fryer", "Oven", "Steamer", "TeaUrn", "Cauldron",
                               "MoonGrill", "BrickOven", "Wok", "Blender", "Freezer", "Barbecue"})
        Register(engine, cooker, [&engine, model = std::string("machines/") + cooker](SceneObject& root) {
            ModelLibrary::Of(engine).Place(root, model);
            root.Add<SimpleCookingMachine>();
        });
    Register(engine, "OreRock", [&engine](SceneObject& root) {
        ModelLibrary::Of(engine).Place(root, "machines/OreRock");
        root.Add<SimpleOreMachine>();
    });
    Register(engine, "Sapling", [&engine](SceneObject& root) {
        SceneObject& model = ModelLibrary::Of(engine).Place(root, "machines/Sapling");
        auto& machine = root.Add<SimplePlantMachine>();
        machine.Plant = model.Find("plant");
        machine.ProgressBar = WorldProgressBar::Build(root, BarAt, BarWidth);
    });
    // Fruits are parts inside the plant ("part fruit0 in plant"), so that they grow with it.
    for (const char* fruiting : {"FruitTree", "BerryBush"})
        Register(engine, fruiting, [&engine, model = std::string("machines/") + fruiting](SceneObject& root) {
            SceneObject& placed = ModelLibrary::Of(engine).Place(root, model);
            auto& machine = root.Add<PlantWithFruitsMachine>();
            SceneObject* plant = placed.Find("plant");
            machine.Plant = plant;
            // Fruits must be numbered from 0 without a gap, since the search stops at the first
            // number missing: a plant with fruit0, fruit1 and fruit3 gets two. A model with no
            // "plant" part gets none.
            for (int i = 0; plant && plant->Find("fruit" + std::to_string(i)); ++i)
                machine.Fruits.emplace_back(plant->Find("fruit" + std::to_string(i)));
            // Puts the bar at z -1.35 - 0.2 = -1.55, higher than the sapling's, as up is towards
            // negative z.
            machine.ProgressBar = WorldProgressBar::Build(root, BarAt + Vector3{0, 0, -0.2f}, BarWidth);
        });
}

} // namespace

void RegisterWorldTemplates(Engine& engine)
{
    RegisterMachines(engine);
    RegisterModelTemplates(engine, "furniture");
    Register(engine, "RailView", [](SceneObject& root) {
        root.Add<GameEntityViewProxy>();
        // The track is a child of its own, so that it can be lifted, and hidden while the rail is
        // locked, without touching the root.
        SceneObject& track = root.CreateChild("Track");
        // The sleepers reach below the rail's path; lifted, they rest on the floor.
        track.SetLocalPosition({0.0f, 0.0f, -0.16f});
        // The link must be in place before RailView::Setup, which builds the track's mesh through
        // it and skips that step when it is empty.
        root.Add<RailView>().RailMesh = track.Add<RailMeshView>();
    });
    Register(engine, "MineCartView", [&engine](SceneObject& root) {
        root.Add<GameEntityViewProxy>();
        ModelLibrary::Of(engine).Place(root, "machines/MineCart");
        root.CreateChild("CharacterParent").SetLocalPosition({0.0f, 0.0f, -0.3f});
        root.Add<MineCartView>();
    });
    // A table set's tables: the table and its stools, shown once the table is unlocked.
    Register(engine, "TableForTwo", [&engine](SceneObject& root) {
        root.Add<GameEntityViewProxy>();
        // The model has to be placed before TableView is set up, because Setup moves the children
        // it finds at that moment under VisualParent; one added to the root later would not be
        // hidden with the table.
        ModelLibrary::Of(engine).Place(root, "furniture/TableForTwo");
        root.Add<TableView>();
    });
    // The town's look, and each event restaurant's own.
    const std::pair<const char*, SceneryPalette (*)()> sceneries[] = {{"RestaurantScenery", SceneryPalette::Town},
                                                                      {"RestaurantSceneryMoon", SceneryPalette::Moon},
                                                                      {"RestaurantSceneryMine", SceneryPalette::Mine},
                                                                      {"RestaurantSceneryPast", SceneryPalette::Past}};
    // The builder copies the function pointer, since the array is gone by the time it runs. The
    // palette itself is made anew for each object built.
    for (const auto& [name, look] : sceneries)
        Register(engine, name, [look](SceneObject& root) {
            root.Add<GameEntityViewProxy>();
            root.Add<DecorationView>();
            root.Add<RestaurantSceneryView>().Look = look();
        });
    Register(engine, "SlotView", BuildSlotView);
    Register(engine, "AreaView", [&engine](SceneObject& root) { BuildAreaView(engine, root); });
    Register(engine, "SubAreaView", [](SceneObject& root) {
        root.Add<GameEntityViewProxy>();
        root.Add<SubAreaView>();
    });
}

} // namespace brindle
