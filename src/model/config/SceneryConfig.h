#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "model/AssetRef.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace brindle
{

class Model;

// What a scenery's positions are measured from, so that one scenery fits any floor plan.
enum class SceneryAnchor
{
    // The floor plan's own tiles: for a scenery made for one restaurant.
    Plan,
    // The middle of the back wall's outside: +y goes further back.
    Back,
    // The middle of the pavement's edge at the front of the floor: the pavement runs to y = -4.2, the street beyond
    // it to -8.35, and the far pavement to -11.7.
    Front,
    // The middle of the floor's left and right sides.
    Left,
    Right,
};

// How a model keeps moving where it stands.
struct SceneryMotion
{
    enum class Kinds
    {
        None,
        // Rises and falls by Amount tiles and rocks by Rock degrees: boats, buoys, ducks, lanterns.
        Bob,
        // Leans to and fro by Amount degrees about its foot: trees, reeds, flags.
        Sway,
        // Turns to and fro about the vertical by Amount degrees: a crane's jib, a weathervane.
        Swing,
        // Turns Part (or the whole model) by Amount degrees a second about Axis: sails, wheels, carousels.
        Spin,
    };
    Kinds Kind = Kinds::None;
    float Amount = 0.0f;
    float Rock = 0.0f;
    // Seconds of one swing.
    float Period = 3.0f;
    // A part of the model by name (engine.md's `part`), or the whole model when empty.
    std::string Part;
    // About the vertical ("Up"), or the model's own facing ("Along", a windmill's sails).
    bool AboutFacing = false;
};

// One model set down in the street or the garden round a restaurant.
struct SceneryPiece
{
    // A model under models/ ("scenery/Lighthouse").
    AssetRef<brindle::Model> Model;
    SceneryAnchor Anchor = SceneryAnchor::Plan;
    // Where it stands, in tiles from the anchor.
    Vector2 At{};
    // Degrees about the vertical, and a uniform size.
    float Turn = 0.0f;
    float Scale = 1.0f;
    SceneryMotion Motion;
};

// A model repeated along a line across the street: bollards on a quay, benches along the pavement.
struct SceneryRow
{
    AssetRef<brindle::Model> Model;
    // Back or Front: Y from the anchor, FromX from the floor's left edge and ToX from its right edge, so the row
    // grows with the floor. Plan: all three in the plan's tiles.
    SceneryAnchor Anchor = SceneryAnchor::Plan;
    // The line's height up the screen, and where it runs from and to in x, one model every Step tiles.
    float Y = 0.0f;
    float FromX = 0.0f;
    float ToX = 0.0f;
    float Step = 1.0f;
    float Turn = 0.0f;
    float Scale = 1.0f;
    SceneryMotion Motion;
};

// Street life that travels: a tram along the street, walkers on the far pavement, boats, clouds, birds round a tower.
struct SceneryMover
{
    enum class Kinds
    {
        // Count models along a line at Y, from FromX to ToX (measured as a row's), at Speed tiles a second (below 0
        // goes left), each coming round again at the other end.
        Pass,
        // Count models round a circle of Radius about At, at Speed degrees a second.
        Circle,
    };
    Kinds Kind = Kinds::Pass;
    AssetRef<brindle::Model> Model;
    SceneryAnchor Anchor = SceneryAnchor::Front;
    Vector2 At{};
    float Y = 0.0f;
    float FromX = -6.0f;
    float ToX = 6.0f;
    float Radius = 2.0f;
    float Speed = 1.0f;
    int Count = 1;
    // Above the ground, in tiles, and a hop of this height every HopSeconds (walkers, hopping birds).
    float Height = 0.0f;
    float Hop = 0.0f;
    float HopSeconds = 0.5f;
    float Scale = 1.0f;
};

// Specks that drift through the air over the restaurant: snow, leaves and petals falling, smoke and sparks rising.
struct SceneryDrift
{
    SceneryAnchor Anchor = SceneryAnchor::Back;
    // The middle of the box they start in, its width and depth in tiles, and its height above the ground.
    Vector2 At{};
    Vector2 Area{20.0f, 30.0f};
    float Height = 6.0f;
    // Tiles a second downwards; below 0 they rise.
    float Fall = 0.6f;
    // Sideways drift, in tiles a second along x.
    float Wind = 0.0f;
    // Specks a second, how long each lasts, and their size range in tiles.
    float Rate = 10.0f;
    float Lifetime = 8.0f;
    std::pair<float, float> Size{0.1f, 0.2f};
    // Each speck takes a mix of the first and the last, at this opacity at its fullest.
    std::vector<Color> Colours;
    float Opacity = 1.0f;
};

// The look of the ground round one restaurant: its colours by the part they paint, the models that line its street,
// and the landmarks and street life that set it apart from its neighbours. Parts it leaves out keep the town's.
struct SceneryConfig
{
    // What kind of city the scenery suits, for whoever composes cities.
    std::string Theme;
    // By part: "Lawn", "Pavement", "Kerb", "Street", "Stripe", "Wall", "WallTop", "Dining", "DiningDark",
    // "Kitchen", "KitchenDark", "Grout", "KitchenGrout".
    std::map<std::string, Color> Colours;
    // By place: "Plant" (beside the pavement), "Lamp" (along the street), "Tree" (behind), "SideTree" (beside).
    std::map<std::string, AssetRef<Model>> Models;
    std::vector<SceneryPiece> Pieces;
    std::vector<SceneryRow> Rows;
    std::vector<SceneryMover> Movers;
    std::vector<SceneryDrift> Drifts;

    // Every model the scenery names, each with the file and key that name it.
    std::vector<AssetRef<Model>> AllModels() const
    {
        std::vector<AssetRef<Model>> all;
        for (const auto& [place, model] : Models)
            all.push_back(model);
        for (const SceneryPiece& piece : Pieces)
            all.push_back(piece.Model);
        for (const SceneryRow& row : Rows)
            all.push_back(row.Model);
        for (const SceneryMover& mover : Movers)
            all.push_back(mover.Model);
        return all;
    }
};

} // namespace brindle
