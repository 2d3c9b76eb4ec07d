#include "world/decorations/RestaurantSceneryView.h"

#include "engine/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/MainCameraView.h"
#include "generated/Contexts.h"
#include "model/RestaurantExtensions.h"
#include "model/Runtime.h"
#include "model/config/ConfigAssets.h"
#include "model/config/RestaurantConfig.h"
#include "model/config/SceneryConfig.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "model/views/ModelLibrary.h"
#include "world/decorations/SceneryLife.h"
#include "world/meshes/MeshTools.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

namespace brindle
{

namespace
{

// How high the floor stands above the lawn, and the walls above the floor.
constexpr float FloorHeight = 0.06f;
constexpr float WallHeight = 0.36f;
constexpr float WallThickness = 0.2f;

// The look, with the parts that a restaurant's own scenery repaints.
SceneryPalette Repainted(SceneryPalette look, const SceneryConfig* scenery)
{
    if (!scenery)
        return look;
    const std::pair<const char*, Color*> parts[] = {{"Kitchen", &look.Kitchen}, {"KitchenDark", &look.KitchenDark},
                                                    {"Dining", &look.Dining},   {"DiningDark", &look.DiningDark},
                                                    {"Grout", &look.Grout},     {"KitchenGrout", &look.KitchenGrout},
                                                    {"Lawn", &look.Lawn},       {"Pavement", &look.Pavement},
                                                    {"Kerb", &look.Kerb},       {"Street", &look.Street},
                                                    {"Stripe", &look.Stripe},   {"Wall", &look.Wall},
                                                    {"WallTop", &look.WallTop}};
    for (const auto& [name, colour] : parts)
        if (const auto found = scenery->Colours.find(name); found != scenery->Colours.end())
            *colour = found->second;
    const std::pair<const char*, std::string*> places[] = {
        {"Plant", &look.Plant}, {"Lamp", &look.Lamp}, {"Tree", &look.Tree}, {"SideTree", &look.SideTree}};
    for (const auto& [name, model] : places)
        if (const auto found = scenery->Models.find(name); found != scenery->Models.end())
            *model = found->second.Path;
    return look;
}

// The model that the scenery names, placed under parent; a missing model or part names the file and key.
SceneObject& PlaceNamed(ModelLibrary& models, SceneObject& parent, const AssetRef<Model>& model)
{
    models.Get(model);
    return models.Place(parent, model.Path);
}

void Animate(SceneObject& placed, const SceneryMotion& motion, const AssetRef<Model>& model, float phase)
{
    if (motion.Kind == SceneryMotion::Kinds::None)
        return;
    SceneObject* target = motion.Part.empty() ? &placed : placed.Find(motion.Part);
    if (!target)
        throw std::runtime_error(fmt::format("{}: {} has no part called {}", model.NamedBy, model.Path, motion.Part));
    placed.Add<SceneryMotionView>().Setup(motion, *target, phase);
}

// Neighbours' motions out of step, the same way every time.
float Phase(std::size_t index)
{
    return std::fmod(0.618034f * float(index + 1), 1.0f);
}

// The square behind the far pavement, which ends where the street scene's paving does: how deep it runs, its slabs,
// and its rows of trees and planters.
constexpr float SquareDepth = BoundsHelper::PavedDepth - 11.65f;
constexpr float SquareSlab = 1.5f;
constexpr float SquareRowGap = 4.0f;
constexpr int SquareRows = 3;

// The middle of the pavement across the street from the restaurant's.
float FarPavement(float pavementTop)
{
    return pavementTop - 10.15f;
}

void Add(Mesh& into, const Mesh& part, Vector3 at)
{
    into.Append(part, glm::translate(Matrix4(1.0f), at));
}

SceneObject& Show(SceneObject& parent, const char* name, std::shared_ptr<Mesh> mesh,
                  const std::shared_ptr<Material>& material)
{
    SceneObject& object = parent.CreateChild(name);
    object.Add<MeshRenderer>(std::move(mesh), material);
    return object;
}

float Distance(Vector2Int a, Vector2Int b)
{
    return glm::length(Vector2(a - b));
}

} // namespace

SceneryPalette SceneryPalette::Town()
{
    return {};
}

SceneryPalette SceneryPalette::Moon()
{
    SceneryPalette moon;
    moon.Kitchen = Color::Hex(0xD6DCF0), moon.KitchenDark = Color::Hex(0xC2C9E4);
    moon.Dining = Color::Hex(0xE4E0F2), moon.DiningDark = Color::Hex(0xD2CCE8);
    moon.Grout = Color::Hex(0xB9B2D0), moon.KitchenGrout = Color::Hex(0xA8AECB);
    moon.Lawn = Color::Hex(0x9C98B0), moon.Pavement = Color::Hex(0xC9C5D8), moon.Kerb = Color::Hex(0xB3AEC6);
    moon.Street = Color::Hex(0x5E5A78), moon.Stripe = Color::Hex(0x8FD3F5);
    moon.Wall = Color::Hex(0x3FA7F0), moon.WallTop = Color::Hex(0xE4E9F0);
    moon.Plant = "scenery/MoonRock";
    moon.Lamp = "scenery/Beacon";
    moon.Tree = moon.SideTree = "scenery/Crystal";
    moon.Banner = "EventBanner";
    return moon;
}

SceneryPalette SceneryPalette::Mine()
{
    SceneryPalette mine;
    mine.Kitchen = Color::Hex(0xD8CFC4), mine.KitchenDark = Color::Hex(0xC8BDB0);
    mine.Dining = Color::Hex(0xE8C9A0), mine.DiningDark = Color::Hex(0xD9B589);
    mine.Grout = Color::Hex(0xB8946C), mine.KitchenGrout = Color::Hex(0xA89A8A);
    mine.Lawn = Color::Hex(0x9A8A72), mine.Pavement = Color::Hex(0xC9B79C), mine.Kerb = Color::Hex(0xAE9B80);
    mine.Street = Color::Hex(0x6F6A82), mine.Stripe = Color::Hex(0xF0C24A);
    mine.Wall = Color::Hex(0xA06A45), mine.WallTop = Color::Hex(0xE8B98A);
    mine.Plant = "scenery/Boulder";
    mine.Lamp = "scenery/MineLantern";
    mine.Tree = mine.SideTree = "scenery/Pine";
    mine.Banner = "EventBanner";
    return mine;
}

SceneryPalette SceneryPalette::Past()
{
    SceneryPalette past;
    past.Kitchen = Color::Hex(0xE6DCC8), past.KitchenDark = Color::Hex(0xD8CBB2);
    past.Dining = Color::Hex(0xE8C08A), past.DiningDark = Color::Hex(0xDAAE74);
    past.Grout = Color::Hex(0xB98A5A), past.KitchenGrout = Color::Hex(0xB8A88E);
    past.Lawn = Color::Hex(0xA8C96A), past.Pavement = Color::Hex(0xD9C7A8), past.Kerb = Color::Hex(0xC4B08E);
    past.Street = Color::Hex(0xB89A70), past.Stripe = Color::Hex(0xD9C7A8);
    past.Wall = Color::Hex(0xEF4B5B), past.WallTop = Color::Hex(0xFFF1DA);
    past.Plant = "scenery/HayBale";
    past.Lamp = "scenery/OilLamp";
    past.Tree = past.SideTree = "scenery/Oak";
    past.Banner = "EventBanner";
    return past;
}

void DecorationView::OnUpdate()
{
    if (!IsBound() || !IsDevelopmentBuild(LinkedContexts()))
        return;
    auto& engine = Engine();
    Graphics::Of(engine).Lines().Sphere({float(CityAnchor.x), float(CityAnchor.y), 0.0f}, 0.5f, Color{0, 1, 1, 1});
}

void RestaurantSceneryView::Setup()
{
    GameContext& game = LinkedContexts().game;
    if (!game.hasRestaurantConfig())
        return;
    const RestaurantLayoutConfig& layout = RestaurantConfigExtensions::GetLayoutConfig(game);
    if (DecorationView* decoration = Object().Get<DecorationView>())
        decoration->CityAnchor = layout.DecorationData.CityAnchor;
    const RestaurantConfig* config = game.restaurantConfig().Value.get();
    std::shared_ptr<const SceneryConfig> scenery;
    if (config && !config->Scenery.Name.empty())
        scenery = ConfigAssets::Of(LinkedContexts()).Load(config->Scenery);
    Build(layout, scenery.get());
}

void RestaurantSceneryView::Redress(const SceneryConfig& scenery)
{
    for (SceneObject* child : Object().Children())
        child->Destroy();
    Build(RestaurantConfigExtensions::GetLayoutConfig(LinkedContexts().game), &scenery);
}

void RestaurantSceneryView::Cleanup()
{
    for (SceneObject* child : Object().Children())
        child->Destroy();
    GameEntityView::Cleanup();
}

void RestaurantSceneryView::Build(const RestaurantLayoutConfig& layout, const SceneryConfig* scenery)
{
    const SceneryPalette look = Repainted(Look, scenery);
    auto& engine = Engine();
    ModelLibrary& models = ModelLibrary::Of(engine);
    if (scenery)
        for (const auto& [place, model] : scenery->Models)
            models.Get(model);
    const std::shared_ptr<Material>& world = models.World();
    SceneObject& root = Object().CreateChild("Scenery");

    // Every tile something stands on belongs to the floor, and so does every gap the floor closes round.
    std::vector<std::vector<Vector2Int>> floors;
    std::vector<Vector2Int> cooking, seating;
    for (const AreaData& area : layout.AreaData)
    {
        std::vector<Vector2Int> tiles = area.WalkableTiles;
        for (const StationData& station : area.Stations)
        {
            cooking.push_back(station.Position);
            tiles.push_back(station.Position);
            for (const StationSlotData& slot : station.StationSlots)
            {
                cooking.push_back(slot.Position);
                tiles.push_back(slot.Position);
            }
        }
        for (const CounterData& counter : area.Counters)
            tiles.push_back(counter.Position);
        for (const SlotData& slot : area.Slots)
        {
            seating.push_back(slot.Position + slot.CustomerDirection);
            tiles.insert(tiles.end(),
                         {slot.Position, slot.Position + slot.CustomerDirection, slot.Position + slot.AttendDirection});
        }
        floors.push_back(std::move(tiles));
    }
    for (const TableData& table : layout.Tables)
        if (!floors.empty())
            floors.front().push_back({int(std::lround(table.Position.x)), int(std::lround(table.Position.y))});
    std::vector<Vector2Int> all;
    for (const std::vector<Vector2Int>& tiles : floors)
        all.insert(all.end(), tiles.begin(), tiles.end());
    if (all.empty())
        return;
    int minX = std::numeric_limits<int>::max(), minY = minX, maxX = std::numeric_limits<int>::min(), maxY = maxX;
    for (const Vector2Int t : all)
    {
        minX = std::min(minX, t.x);
        minY = std::min(minY, t.y);
        maxX = std::max(maxX, t.x);
        maxY = std::max(maxY, t.y);
    }
    const std::vector<MeshTools::Border> borders = MeshTools::EdgeSolver::GetBorders(all, &engine.Console());
    const MeshTools::Border* outer = nullptr;
    for (const MeshTools::Border& border : borders)
        if (!outer || border.Bounds().Width * border.Bounds().Height > outer->Bounds().Width * outer->Bounds().Height)
            outer = &border;
    // Tiles inside the floor that nothing walks on and nothing else claims: the bars between the seats.
    std::vector<Vector2Int> gaps;
    {
        std::set<std::pair<int, int>> taken;
        for (const Vector2Int t : all)
            taken.insert({t.x, t.y});
        for (int y = minY; y <= maxY; ++y)
            for (int x = minX; x <= maxX; ++x)
                if (!taken.contains({x, y}) && outer->Contains(Vector2{float(x) + 0.5f, float(y) + 0.5f}))
                {
                    // A gap goes to the area whose floor is nearest.
                    std::size_t nearest = 0;
                    float best = std::numeric_limits<float>::max();
                    for (std::size_t i = 0; i < floors.size(); ++i)
                        for (const Vector2Int t : floors[i])
                            if (const float d = Distance(t, {x, y}); d < best)
                                best = d, nearest = i;
                    floors[nearest].push_back({x, y});
                    taken.insert({x, y});
                    gaps.push_back({x, y});
                }
    }

    // The ground, wide enough to fill the window wherever the camera scrolls.
    auto ground = std::make_shared<Mesh>();
    const float middle = 0.5f * float(minX + maxX);
    Add(*ground, shapes::RoundedBox({120, 120, 0.1f}, 0.0f, look.Lawn), {middle, 0.5f * float(minY + maxY), 0.05f});
    const float pavementTop = float(minY) - 0.5f;
    Add(*ground, shapes::RoundedBox({120, 4.2f, 0.04f}, 0.0f, look.Pavement), {middle, pavementTop - 2.1f, -0.01f});
    Add(*ground, shapes::RoundedBox({120, 0.3f, 0.08f}, 0.02f, look.Kerb), {middle, pavementTop - 4.2f, -0.02f});
    Add(*ground, shapes::RoundedBox({120, 4.0f, 0.03f}, 0.0f, look.Street), {middle, pavementTop - 6.35f, -0.005f});
    for (float x = middle - 60; x < middle + 60; x += 2.5f)
        Add(*ground, shapes::RoundedBox({1.2f, 0.14f, 0.01f}, 0.0f, look.Stripe), {x, pavementTop - 6.35f, -0.025f});
    // The far side of the street, so that a tall window scrolled to the bottom still sees a town.
    Add(*ground, shapes::RoundedBox({120, 0.3f, 0.08f}, 0.02f, look.Kerb), {middle, pavementTop - 8.5f, -0.02f});
    Add(*ground, shapes::RoundedBox({120, 3.0f, 0.04f}, 0.0f, look.Pavement),
        {middle, FarPavement(pavementTop), -0.01f});
    // Behind it a paved square runs on towards the viewer, so that the tallest window scrolled to its lower limit
    // ends in town rather than on bare lawn. Its joints are a shade between the pavement and the kerb.
    const float squareTop = FarPavement(pavementTop) - 1.5f;
    Add(*ground, shapes::RoundedBox({120, SquareDepth, 0.04f}, 0.0f, look.Pavement),
        {middle, squareTop - 0.5f * SquareDepth, -0.01f});
    const Color joint{0.5f * (look.Pavement.R + look.Kerb.R), 0.5f * (look.Pavement.G + look.Kerb.G),
                      0.5f * (look.Pavement.B + look.Kerb.B)};
    Add(*ground, shapes::RoundedBox({120, 0.3f, 0.08f}, 0.02f, look.Kerb), {middle, squareTop, -0.02f});
    for (float y = squareTop - SquareSlab; y > squareTop - SquareDepth; y -= SquareSlab)
        Add(*ground, shapes::RoundedBox({120, 0.06f, 0.01f}, 0.0f, joint), {middle, y, -0.045f});
    // Only as far to the sides as a window can show: every box of the ground is drawn wherever the camera looks.
    for (float x = float(minX) - 12.0f; x < float(maxX) + 12.0f; x += SquareSlab)
        Add(*ground, shapes::RoundedBox({0.06f, SquareDepth, 0.01f}, 0.0f, joint),
            {x, squareTop - 0.5f * SquareDepth, -0.045f});
    Show(root, "Ground", ground, world);

    // Each area's floor: a bevelled slab in the grout's colour, and a tile on it for every floor tile.
    MeshTools::CornerConfig corners;
    corners.Radius = 0.2f;
    corners.VertexCount = 4;
    for (const std::vector<Vector2Int>& floor : floors)
    {
        if (floor.empty())
            continue;
        auto slab = MeshTools::MeshGenerator::GetShapeMesh(floor, corners, &engine.Console());
        SceneObject& base = Show(root, "Floor", slab, world);
        base.SetLocalPosition({0, 0, -FloorHeight});
        base.SetLocalScale({1, 1, FloorHeight});
        auto tiles = std::make_shared<Mesh>();
        int kitchenTiles = 0;
        std::set<std::pair<int, int>> laid;
        for (const Vector2Int t : floor)
        {
            if (!laid.insert({t.x, t.y}).second)
                continue;
            float toCooking = std::numeric_limits<float>::max(), toSeat = std::numeric_limits<float>::max();
            for (const Vector2Int c : cooking)
                toCooking = std::min(toCooking, Distance(t, c));
            for (const Vector2Int s : seating)
                toSeat = std::min(toSeat, Distance(t, s));
            const bool kitchen = toCooking < toSeat;
            kitchenTiles += kitchen;
            const bool dark = (t.x + t.y) % 2 != 0;
            const Color colour =
                kitchen ? (dark ? look.KitchenDark : look.Kitchen) : (dark ? look.DiningDark : look.Dining);
            // Square-edged: a rounded edge of a hundredth would be under a pixel wide, and cost a tile nine times
            // the triangles.
            Add(*tiles, shapes::RoundedBox({0.9f, 0.9f, 0.02f}, 0.0f, colour),
                {float(t.x), float(t.y), -FloorHeight - 0.006f});
        }
        Show(root, "Tiles", tiles, world);
        base.Get<MeshRenderer>()->SetTint(2 * kitchenTiles > int(laid.size()) ? look.KitchenGrout : look.Grout);
    }

    // Walls along the back and the sides of the whole floor; the front stays open to the street.
    auto walls = std::make_shared<Mesh>();
    const std::vector<Vector2Int>& corner = outer->Points();
    for (std::size_t i = 0; i < corner.size(); ++i)
    {
        const Vector2 a = Vector2(corner[i]) - Vector2{0.5f},
                      b = Vector2(corner[(i + 1) % corner.size()]) - Vector2{0.5f};
        const Vector2 along = b - a;
        // Clockwise: a side that runs right is the back, one that runs left the front.
        if (along.x < 0)
            continue;
        const Vector2 out = Vector2{along.y, -along.x} / glm::length(along) * (-0.5f * WallThickness);
        const Vector2 centre = 0.5f * (a + b) + out;
        const Vector2 size = std::abs(along.x) > 0 ? Vector2{std::abs(along.x) + WallThickness, WallThickness}
                                                   : Vector2{WallThickness, std::abs(along.y) + WallThickness};
        // One step a rounded edge: the edges are a few pixels wide on the screen.
        Add(*walls, shapes::RoundedBox({size.x, size.y, WallHeight}, 0.05f, look.Wall, 1),
            {centre.x, centre.y, -0.5f * WallHeight});
        Add(*walls, shapes::RoundedBox({size.x + 0.04f, size.y + 0.04f, 0.06f}, 0.03f, look.WallTop, 1),
            {centre.x, centre.y, -WallHeight - 0.01f});
    }
    Show(root, "Walls", walls, world);

    // The bars, and a stool at every seat of a bar; tables bring their own.
    std::set<std::pair<int, int>> tables;
    for (const TableData& table : layout.Tables)
        tables.insert({int(std::lround(table.Position.x)), int(std::lround(table.Position.y))});
    std::set<std::pair<int, int>> bars;
    for (const Vector2Int gap : gaps)
        if (bars.insert({gap.x, gap.y}).second)
            models.Place(root, "furniture/Bar").SetLocalPosition({float(gap.x), float(gap.y), 0});
    for (const AreaData& area : layout.AreaData)
        for (const SlotData& slot : area.Slots)
        {
            if (tables.contains({slot.Position.x, slot.Position.y}))
                continue;
            if (bars.insert({slot.Position.x, slot.Position.y}).second)
                models.Place(root, "furniture/Bar")
                    .SetLocalPosition({float(slot.Position.x), float(slot.Position.y), 0});
            const Vector2Int seat = slot.Position + slot.CustomerDirection;
            models.Place(root, "furniture/Stool").SetLocalPosition({float(seat.x), float(seat.y), 0});
        }

    const float top = float(maxY) + 0.5f + WallThickness;
    models.Place(root, "scenery/Sign").SetLocalPosition({middle, top + 0.25f, 0});
    if (!look.Banner.empty() && engine.Templates().Contains(look.Banner))
        engine.Scene().Instantiate(Template(look.Banner), &root).SetLocalPosition({middle, top + 0.45f, 0});
    // Beside the floor, a model stands a tile out from the edge tiles, or further if it is wider than a tile, so
    // that nothing beside it leans over a worker on the edge.
    const auto beside = [&](const std::string& model, float side) {
        const float reach = std::max(0.5f, models.Get(model).GetBounds().Extents.x);
        return side < middle ? float(minX) - 0.5f - reach : float(maxX) + 0.5f + reach;
    };
    for (const float x : {float(minX) - 1.0f, float(maxX) + 1.0f})
    {
        models.Place(root, look.Plant).SetLocalPosition({beside(look.Plant, x), pavementTop + 0.3f, 0});
        models.Place(root, look.Lamp).SetLocalPosition({x, pavementTop - 3.7f, 0});
        models.Place(root, look.Tree).SetLocalPosition({x - (x < middle ? 1.0f : -1.0f), top + 1.0f, 0});
        models.Place(root, look.SideTree).SetLocalPosition({beside(look.SideTree, x), 0.5f * float(minY + maxY), 0});
    }
    // Across the street: trees and planters in turn, and a lamp by every other tree.
    int step = 0;
    for (float x = float(minX) - 1.0f; x <= float(maxX) + 1.0f; x += 2.5f, ++step)
    {
        const float y = FarPavement(pavementTop) - 0.6f;
        models.Place(root, step % 2 == 0 ? look.SideTree : look.Plant).SetLocalPosition({x, y, 0});
        if (step % 4 == 0)
            models.Place(root, look.Lamp).SetLocalPosition({x + 1.25f, y + 1.1f, 0});
    }
    // On the square, rows of planters with a tree now and then, each row set half a step aside from the one before.
    for (int row = 1; row <= SquareRows; ++row)
    {
        const float y = FarPavement(pavementTop) - 0.6f - SquareRowGap * float(row);
        const float shift = row % 2 == 0 ? 0.0f : 2.5f;
        int place = 0;
        for (float x = float(minX) - 1.0f - shift; x <= float(maxX) + 1.0f + 2.5f; x += 5.0f, ++place)
            models.Place(root, (place + row) % 3 == 0 ? look.SideTree : look.Plant).SetLocalPosition({x, y, 0});
    }

    // What sets this restaurant apart: its landmarks, and the street life along its pavement.
    if (!scenery)
        return;
    const float left = float(minX) - 0.5f, right = float(maxX) + 0.5f;
    const auto anchor = [&](SceneryAnchor from) -> Vector2 {
        switch (from)
        {
        case SceneryAnchor::Plan: return {0.0f, 0.0f};
        case SceneryAnchor::Back: return {middle, top};
        case SceneryAnchor::Front: return {middle, pavementTop};
        case SceneryAnchor::Left: return {left, 0.5f * float(minY + maxY)};
        case SceneryAnchor::Right: return {right, 0.5f * float(minY + maxY)};
        }
        return {0.0f, 0.0f};
    };
    // A model that the game has registered as a template of its own (a rocking boat) is built from it, and moves as
    // its template says rather than as the scenery's motion would.
    const auto place = [&](const AssetRef<Model>& model, const SceneryMotion& motion, std::size_t index) {
        if (engine.Templates().Contains(model.Path))
            return &engine.Scene().Instantiate(Template(model.Path), &root);
        SceneObject* placed = &PlaceNamed(models, root, model);
        Animate(*placed, motion, model, Phase(index));
        return placed;
    };
    std::size_t moving = 0;
    for (const SceneryPiece& piece : scenery->Pieces)
    {
        SceneObject& placed = *place(piece.Model, piece.Motion, moving++);
        const Vector2 at = anchor(piece.Anchor) + piece.At;
        placed.SetLocalPosition({at.x, at.y, 0.0f});
        placed.SetLocalRotation(Euler(Vector3{0.0f, 0.0f, piece.Turn}));
        placed.SetLocalScale(Vector3{piece.Scale});
    }
    for (const SceneryRow& row : scenery->Rows)
    {
        const bool anchored = row.Anchor != SceneryAnchor::Plan;
        const float y = anchor(row.Anchor).y + row.Y;
        const float from = anchored ? left + row.FromX : row.FromX, to = anchored ? right + row.ToX : row.ToX;
        for (float x = from; x <= to + 1e-3f; x += row.Step)
        {
            SceneObject& placed = *place(row.Model, row.Motion, moving++);
            placed.SetLocalPosition({x, y, 0.0f});
            placed.SetLocalRotation(Euler(Vector3{0.0f, 0.0f, row.Turn}));
            placed.SetLocalScale(Vector3{row.Scale});
        }
    }
    for (const SceneryMover& mover : scenery->Movers)
    {
        models.Get(mover.Model);
        SceneObject& group = root.CreateChild("Movers");
        const Vector2 at = anchor(mover.Anchor);
        const bool anchored = mover.Anchor != SceneryAnchor::Plan;
        if (mover.Kind == SceneryMover::Kinds::Pass)
        {
            const float from = anchored ? left + mover.FromX : mover.FromX;
            const float to = anchored ? right + mover.ToX : mover.ToX;
            if (!(to - from > 1.0f))
                throw std::runtime_error(fmt::format("{}: the line from FromX to ToX is {} tiles round this floor",
                                                     mover.Model.NamedBy, to - from));
            group.Add<SceneryMoversView>().Setup(mover, {from, at.y + mover.Y, 0.0f}, {to, at.y + mover.Y, 0.0f});
        }
        else
            group.Add<SceneryMoversView>().Setup(mover, Vector3{at + mover.At, 0.0f}, Vector3{at + mover.At, 0.0f});
    }
    for (const SceneryDrift& drift : scenery->Drifts)
        AddSceneryDrift(root, drift, Vector3{anchor(drift.Anchor) + drift.At, 0.0f});
}

} // namespace brindle
