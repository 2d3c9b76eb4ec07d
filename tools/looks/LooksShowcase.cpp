/*
 * Shows characters, machines, furniture and vehicles in one fixed scene, or, when LOOKS_GAME is
 * set, starts the real game under a fixed camera. LooksShowcase builds its whole scene in the
 * constructor: assets and contexts first, then the templates, then the objects made from them.
 * After that OnFrame runs the systems and events, and the destructor takes things down again from
 * the scene to the contexts. Smaller z is nearer the camera throughout, and turns are in degrees
 * about z.
 */
#include "LooksShowcase.h"

#include "GameReport.h"
#include "characters/looks/EquipmentItemConfigReader.h"
#include "characters/rig/CharacterAnimator.h"
#include "characters/rig/CharacterMaterialSystems.h"
#include "characters/rig/CharacterTemplates.h"
#include "engine/io/FileStore.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/EntityViews.h"
#include "game/RunningGame.h"
#include "generated/Contexts.h"
#include "generated/GameEventSystems.h"
#include "model/GameAssets.h"
#include "model/Runtime.h"
#include "model/config/ConfigAssets.h"
#include "model/config/EquipmentItemConfig.h"
#include "model/paths/GeometryUtils.h"
#include "model/paths/LinearPath.h"
#include "model/views/ModelLibrary.h"
#include "simulation/views/SimulationTemplates.h"
#include "world/debug/DebugViews.h"
#include "world/machines/MachineView.h"
#include "world/rails/RailMeshView.h"
#include "world/views/WorldTemplates.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace brindle::looks
{
namespace
{

// What one character wears. The names come without their folder, which Character puts in front,
// and an empty name means no such item. The looks are written as plain brace lists, so the order
// of the fields matters: a swap of two names or two colours would still compile.
struct Look
{
    std::string Body, Head, Hair, Hat, Tool;
    Color Skin, Hair_, Cloth;
};

// The showcase's own contexts, systems and scene, as the game's root would hold them.
class LooksShowcase final : public playtest::GameReport, public IRoot
{
public:
    LooksShowcase(Engine& engine, const HostPaths& paths) : _engine(engine)
    {
        // The host may have installed the assets already; then those are used and paths.Assets is
        // not.
        if (!engine.Find<GameAssets>())
            engine.Install(std::make_unique<GameAssets>(std::make_unique<DirectoryFileStore>(paths.Assets)));
        // The reader captures the engine's GameAssets by reference, so they have to be installed
        // by now and stay as long as the configs read through them.
        _configs = &engine.Install(std::make_unique<ConfigAssets>(
            [&files = GameAssets::Of(engine)](const std::string& path) { return files.Read(path); }));
        EquipmentItemConfigReader::Register(*_configs);
        EntityViews::Install(engine);
        // The contexts are shared by the whole process. Dropping them first and restarting the ids
        // means that the showcase begins with no entities from an earlier start.
        Contexts::DestroySharedInstance();
        _contexts = &Contexts::sharedInstance();
        _contexts->ResetEntityIds();
        _contexts->AddEntityIdEventHandlers();
        _binding = std::make_unique<EngineBinding>(*_contexts, engine);
        _events = std::make_unique<GameEventSystems>(*_contexts);

        // The Build functions below make their objects by template name, so the templates must be
        // registered before them.
        RegisterCharacterTemplates(engine);
        RegisterWorldTemplates(engine);
        RegisterSimulationTemplates(engine);
        auto update = std::make_unique<UpdateCharacterMaterialSystem>(*_contexts, ModelLibrary::Of(engine).Character());
        _systems.Add(std::move(update));
        BuildGround();
        BuildCharacters();
        BuildFurniture();
        BuildCamera();
    }

    ~LooksShowcase() override
    {
        // The views go first, while the entities and the binding they were made with still exist.
        // The events and the binding were built on the contexts, so the contexts go last.
        _engine.Scene().DestroyAll();
        _events.reset();
        _binding.reset();
        Contexts::DestroySharedInstance();
    }

    void OnFrame() override
    {
        // The events come after the systems, so that listeners hear of this frame's changes in the
        // same frame, and the cleanup comes last, when both have run.
        _systems.Execute();
        _events->Execute();
        _systems.Cleanup();
    }

    // Fixed answers, as nothing is played here: no money, no loading and no consent button. The
    // entity count is real.
    std::optional<std::string> Restaurant() const override { return "looks"; }
    std::string Mode() const override { return "Normal"; }
    double Cash() const override { return 0.0; }
    double Gems() const override { return 0.0; }
    double Sales() const override { return 0.0; }
    int Entities() const override { return int(_contexts->game.GetEntities().size()); }
    SceneObject* ConsentButton() const override { return nullptr; }
    bool IsLoading() const override { return false; }

private:
    // The colour is a name from the palette and goes into the mesh, so slabs of different colours
    // can use the same World material. The position is relative to the parent.
    SceneObject& Slab(SceneObject& parent, Vector3 size, Vector3 at, const char* colour)
    {
        ModelLibrary& models = ModelLibrary::Of(_engine);
        auto mesh = std::make_shared<Mesh>(shapes::RoundedBox(size, 0.04f, Colour(colour)));
        SceneObject& slab = parent.CreateChild("Slab");
        slab.Add<MeshRenderer>(mesh, models.World());
        slab.SetLocalPosition(at);
        return slab;
    }

    // The palette is parsed on the first call and kept for the process; later calls just look the
    // name up. The name must be in models/palette.txt, as the result of Find is dereferenced as it
    // stands.
    Color Colour(const char* name)
    {
        ModelLibrary::Of(_engine);
        static const Palette palette = Palette::Parse(*GameAssets::Of(_engine).Read("models/palette.txt"), "palette");
        return *palette.Find(name);
    }

    void BuildGround()
    {
        SceneObject& world = _engine.Scene().Create("World");
        // The grass lies deepest, at z 0.1, and reaches 20 units out on either side, so the
        // kitchen, floor and street show in front of it.
        Slab(world, {40, 40, 0.1f}, {0, 0, 0.1f}, "grass");
        Slab(world, {11, 4.4f, 0.1f}, {0, 5.2f, 0}, "kitchen");
        Slab(world, {11, 7, 0.1f}, {0, -0.6f, 0}, "floor");
        for (int x = -5; x <= 5; ++x)
            for (int y = -3; y <= 2; ++y)
                if ((x + y) % 2 == 0)
                    Slab(world, {0.96f, 0.96f, 0.02f}, {float(x), float(y), -0.06f}, "floordark");
        Slab(world, {40, 3, 0.12f}, {0, -5.6f, 0.02f}, "street");
    }

    // Makes an entity with the whole look on it and then its view, so that the view finds the
    // components in place when it is made. The view is also added to _views, where the caller can
    // reach it with back() until the next call.
    GameEntity& Character(const Look& look, Vector3 at, float turn)
    {
        GameEntity& e = _contexts->game.CreateEntity();
        // Body_Coat becomes EquipmentItems/Body_Coat, while an empty name stays empty instead of
        // turning into the bare folder.
        const auto id = [](const std::string& name) { return name.empty() ? name : "EquipmentItems/" + name; };
        e.AddCharacterBodyId(id(look.Body));
        e.AddCharacterHeadId(id(look.Head));
        e.AddCharacterHairId(id(look.Hair));
        e.AddCharacterHatId(id(look.Hat));
        e.AddCharacterHandId("EquipmentItems/Hand");
        e.AddCharacterToolId(id(look.Tool));
        e.AddCharacterSkinColor(look.Skin);
        e.AddCharacterHairColor(look.Hair_);
        e.AddCharacterClothingColor(look.Cloth);
        SceneObject& view = *GameEntityExtensions::AddViewFromTemplate(*_contexts, e, Template("WorkerView"), nullptr,
                                                                       at, Euler(Vector3{0, 0, turn}));
        _views.push_back(&view);
        return e;
    }

    // Two rows with the same x positions: staff at y 5, turned around 180 degrees, and guests at y
    // 0.5, turned around 0, so the rows face opposite ways.
    void BuildCharacters()
    {
        const Color pale = Color::Hex(0xF7CBA6), tan = Color::Hex(0xD9A07A), deep = Color::Hex(0x9A6446);
        const Color brown = Color::Hex(0x6B4A3A), blond = Color::Hex(0xE8C170), black = Color::Hex(0x3A3140),
                    ginger = Color::Hex(0xD9733F);
        // Staff, in the kitchen and at the counter.
        Character({"Body_Coat", "Head_Male", "Hair_ShortRound", "Hat_Chef", "Tool_WoodSpoon", pale, brown,
                   Color::Hex(0xEF4B5B)},
                  {-3.5f, 5, 0}, 200);
        Character({"Body_Coat", "Head_Female", "Hair_Bun", "Hat_Chef", "Tool_Whisk", tan, black, Color::Hex(0x3FA7F0)},
                  {-1.5f, 5, 0}, 160);
        Character(
            {"Body_Barista", "Head_Male", "Hair_ShortSpike", "Hat_Cashier", "", deep, black, Color::Hex(0x3DBE6B)},
            {0.5f, 5, 0}, 180);
        Character({"Body_Waiter", "Head_Female", "Hair_FemaleFancy", "", "", pale, ginger, Color::Hex(0x33304A)},
                  {2.5f, 5, 0}, 180);
        GameEntity& miner = Character(
            {"Body_Simple", "Head_Male", "", "Hat_Beanie", "Tool_Pickaxe_Iron", tan, brown, Color::Hex(0xF2784B)},
            {4.2f, 5, 0}, 230);
        (void)miner;
        // back() is the miner's view because his was the last one made; another Character call in
        // between would set a different one mining.
        _views.back()->Get<CharacterAnimator>()->SetBool("IsMining", true);
        // Guests in the dining room.
        Character({"Body_JumperYellow", "Head_Female", "Hair_FemaleFancy", "", "", deep, black, {}}, {-3.5f, 0.5f, 0},
                  20);
        Character({"Body_Simple", "Head_Male", "Hair_ShortSpike", "", "", pale, blond, Color::Hex(0xA066F2)},
                  {-1.5f, 0.5f, 0}, -20);
        Character({"Body_Simple", "Head_Cat", "", "", "", pale, brown, Color::Hex(0x3DBE6B)}, {0.5f, 0.5f, 0}, 10);
        Character({"Body_Simple", "Head_Robot", "", "Hat_Round", "", pale, brown, Color::Hex(0xFFC53D)},
                  {2.5f, 0.5f, 0}, -10);
        Character({"Body_Waiter", "Head_Male", "Hair_ShortRound", "", "", tan, ginger, Color::Hex(0x3FA7F0)},
                  {4.2f, 0.5f, 0}, 0);
        // Again the view just made, here the waiter's, who is shown carrying something.
        _views.back()->Get<CharacterAnimator>()->SetBool("IsItemPicked", true);
    }

    // Makes a bare scene object with no entity behind it, so what it shows has to be set on its
    // components by the caller.
    SceneObject& Place(const std::string& name, Vector3 at, float turn = 0.0f)
    {
        return _engine.Scene().Instantiate(Template(name), at, Euler(Vector3{0, 0, turn}));
    }

    // Stations, machines at work, a counter, tables and a rail along the bottom of the dining room.
    void BuildFurniture()
    {
        GameContext& game = _contexts->game;
        // Two stations of the same template; the flags on their entities, affordable here and
        // locked below, are what sets them apart.
        GameEntity& open = game.CreateEntity();
        open.AddGridPosition({-4, 3});
        open.isAffordable(true);
        GameEntityExtensions::AddViewFromTemplate(*_contexts, open, Template("StationViewDefault"));
        GameEntity& locked = game.CreateEntity();
        locked.AddGridPosition({4, 3});
        locked.isLocked(true);
        GameEntityExtensions::AddViewFromTemplate(*_contexts, locked, Template("StationViewDefault"));
        // Steps of 1.25 put the four machines at x -2.5, -1.25, 0 and 1.25.
        float x = -2.5f;
        for (const char* machine : {"Griddle", "Stove", "CoffeeMachine", "Fryer"})
        {
            SceneObject& m = Place(machine, {x, 3.0f, 0}, 180);
            m.Get<MachineView>()->Play();
            x += 1.25f;
        }
        // The event restaurants' own, a row nearer the camera.
        x = -1.25f;
        for (const char* machine : {"Cauldron", "MoonGrill", "BrickOven"})
        {
            SceneObject& m = Place(machine, {x, 1.6f, 0}, 180);
            m.Get<MachineView>()->Play();
            x += 1.25f;
        }
        Place("Sapling", {-4.2f, -2.2f, 0}).Get<MachineView>()->Play(0.4f, 20.0f);
        Place("FruitTree", {-3.0f, -2.2f, 0}).Get<MachineView>()->Play(0.55f, 20.0f);
        Place("OreRock", {-1.8f, -2.2f, 0}).Get<MachineView>()->SetRotation(NoRotation);
        for (float cx : {0.0f, 1.0f, 2.0f})
            Place("furniture/Counter", {cx, -1.0f, 0});
        Place("furniture/TableForTwo", {3.5f, -1.6f, 0});
        Place("furniture/Stool", {2.7f, -1.6f, 0});
        Place("furniture/Stool", {4.3f, -1.6f, 0});
        // The middle leg, from (0, -3.2) to (0.8, -2.6), is just 1 long and has a corner at both
        // ends, so the two roundings share that one unit.
        const std::vector<Vector3> points{{-5, -3.2f, 0}, {0, -3.2f, 0}, {0.8f, -2.6f, 0}, {5, -2.6f, 0}};
        const auto path = GeometryUtils::GetWithRoundedCorners(points, 0.85f);
        // Cars and transports along the street.
        ModelLibrary& models = ModelLibrary::Of(_engine);
        // With steps of 2.2 the four vehicles stand at -4.5, -2.3, -0.1 and 2.1, which leaves the
        // place at 4.5 to the ship.
        float cx = -4.5f;
        for (const char* car : {"cars/hatchback", "cars/van", "cars/roadster", "transports/Horse"})
        {
            // The model goes under a holder, and the holder is what is moved and turned, so the
            // model's own placement inside it stays as the library made it.
            SceneObject& holder = _engine.Scene().Create("Vehicle");
            models.Place(holder, car);
            holder.SetPosition({cx, -5.6f, 0});
            holder.SetRotation(Euler(Vector3{0, 0, -90}));
            cx += 2.2f;
        }
        SceneObject& ship = _engine.Scene().Create("Ship");
        models.Place(ship, "transports/SpaceShip");
        ship.SetPosition({4.5f, -5.6f, -0.4f});

        // A region mesh of a ring of tiles, as the shape test shows it.
        SceneObject& shape = _engine.Scene().Create("ShapeTest");
        shape.SetPosition({1.5f, 1.3f, -0.3f});
        shape.SetLocalScale({0.5f, 0.5f, 0.3f});
        auto& test = shape.Add<ShapeTest>();
        // The renderer starts on an empty mesh; the geometry is left to ShapeTest, which is given
        // the renderer and the tiles.
        test.MeshTarget = shape.Add<MeshRenderer>(std::make_shared<Mesh>(), ModelLibrary::Of(_engine).World());
        test.MeshTarget->SetTint(Color::Hex(0x3FA7F0));
        // Eight tiles round a hole at (1, 1), and a ninth at (3, 2) that sticks out, so the
        // outline has an inner edge and an inside corner as well as plain ones.
        test.Shape = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}};

        SceneObject& rail = _engine.Scene().Create("Rail");
        rail.SetPosition({0, 0, -0.16f});
        rail.Add<RailMeshView>().Setup(*path);
        // Place returns the model, and Parent() leads back to the new Cart object, which is the
        // one to move. The position comes from the same path as the rail's, at 0.6 of the way
        // along, so the cart follows if the points change.
        ModelLibrary::Of(_engine)
            .Place(_engine.Scene().Create("Cart"), "machines/MineCart")
            .Parent()
            ->SetPosition(path->Evaluate01(0.6f).Position);
    }

    // The rig stands on the point looked at, and the eye hangs from it, set back along its own
    // line of sight. Moving the rig thus moves the view without changing its angle.
    void BuildCamera()
    {
        SceneObject& rig = _engine.Scene().Create("Rig");
        // LOOKS_X and LOOKS_Y move the view, for a closer picture of one part; unset, it is
        // centred on (0, 1.5). std::stof throws on text that does not start with a number.
        rig.SetPosition({std::getenv("LOOKS_X") ? std::stof(std::getenv("LOOKS_X")) : 0.0f,
                         std::getenv("LOOKS_Y") ? std::stof(std::getenv("LOOKS_Y")) : 1.5f, 0});
        SceneObject& eye = rig.CreateChild("MainCamera");
        eye.SetLocalRotation(Euler(Vector3{-30, 0, 0}));
        // 60 units back, tilted by 30 degrees, puts the eye about 30 towards negative y and 52
        // above the floor. The rotation must be set before this line, which reads it.
        eye.SetLocalPosition(eye.LocalRotation() * Vector3{0, 0, -60});
        auto& camera = eye.Add<Camera>();
        // The camera is orthographic, so its distance does not change how large things look; this
        // size does, and a smaller one shows less of the scene, larger.
        camera.OrthographicSize = std::getenv("LOOKS_ZOOM") ? std::stof(std::getenv("LOOKS_ZOOM")) : 8.0f;
        // The point looked at is 60 away, well between the two planes.
        camera.NearClip = 1;
        camera.FarClip = 200;
        // The same colour as the ground slab, so that the slab's edge does not stand out where the
        // view reaches past it.
        camera.Background = Colour("grass");
    }

    Engine& _engine;
    // Owned by the engine, which it was installed in.
    ConfigAssets* _configs = nullptr;
    // The shared instance, not owned through this pointer; the destructor ends it with
    // DestroySharedInstance.
    Contexts* _contexts = nullptr;
    std::unique_ptr<EngineBinding> _binding;
    std::unique_ptr<GameEventSystems> _events;
    ecs::Feature _systems{"Looks"};
    // The characters' views in the order they were made. The scene owns them, so the pointers are
    // of no use after DestroyAll.
    std::vector<SceneObject*> _views;
};

} // namespace

// The camera that the game's own camera feature will stand in for: the default view over a restaurant.
class OverviewCamera final : public Behaviour
{
public:
    // Hangs an eye under the behaviour's own object, at the same angle and distance as the
    // showcase's camera, so the object's position is the point looked at. LOOKS_ZOOM works here
    // too, with 9 instead of 8 as the default.
    void OnCreated() override
    {
        SceneObject& eye = Object().CreateChild("Eye");
        eye.SetLocalRotation(Euler(Vector3{-30, 0, 0}));
        eye.SetLocalPosition(eye.LocalRotation() * Vector3{0, 0, -60});
        auto& camera = eye.Add<Camera>();
        camera.OrthographicSize = std::getenv("LOOKS_ZOOM") ? std::stof(std::getenv("LOOKS_ZOOM")) : 9.0f;
        camera.NearClip = 1;
        camera.FarClip = 200;
        camera.Background = Color::Hex(0x8ACF6A);
    }
};

void StartLooksShowcase(Engine& engine, const HostPaths& paths)
{
    // LOOKS_GAME=X,Y: the real game, seen from over that tile.
    if (const char* at = std::getenv("LOOKS_GAME"))
    {
        // The game is started first and keeps its own root; the camera is merely added to the
        // scene it runs in.
        playtest::StartRunningGame(engine, paths);
        SceneObject& rig = engine.Scene().Create("OverviewCamera");
        float x = 0, y = 0;
        // What cannot be read keeps its 0: "3,4" looks at (3, 4), and "3" at (3, 0).
        std::sscanf(at, "%f,%f", &x, &y);
        rig.SetPosition({x, y, 0});
        rig.Add<OverviewCamera>();
        return;
    }
    // Installed as a GameReport, so that whoever asks the engine for one finds the showcase.
    // Install hands back that base type, and the cast holds because the object was made on this
    // very line.
    auto& showcase = static_cast<LooksShowcase&>(
        engine.Install<playtest::GameReport>(std::make_unique<LooksShowcase>(engine, paths)));
    // The engine already owns the showcase through Install; the root is a weak reference to the
    // same object and does not keep it alive.
    engine.SetRoot(Weak<IRoot>(&showcase));
}

} // namespace brindle::looks
