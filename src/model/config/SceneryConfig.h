#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"

#include <map>
#include <string>
#include <vector>

namespace brindle
{

// One model set down in the street or the garden round a restaurant.
struct SceneryPiece
{
    // A model under models/ ("scenery/Lighthouse").
    std::string Model;
    // Where it stands, in the floor plan's tiles.
    Vector2 At{};
    // Degrees about the vertical, and a uniform size.
    float Turn = 0.0f;
    float Scale = 1.0f;
};

// A model repeated along a line across the street: bollards on a quay, benches along the pavement.
struct SceneryRow
{
    std::string Model;
    // The line's height up the screen, and where it runs from and to in x, one model every Step tiles.
    float Y = 0.0f;
    float FromX = 0.0f;
    float ToX = 0.0f;
    float Step = 1.0f;
    float Turn = 0.0f;
};

// The look of the ground round one restaurant: its colours by the part they paint, and the landmarks and street
// life that set it apart from its neighbours. Parts it leaves out keep the town's colours.
struct SceneryConfig
{
    // By part: "Lawn", "Pavement", "Kerb", "Street", "Stripe", "Wall", "WallTop", "Dining", "DiningDark",
    // "Kitchen", "KitchenDark", "Grout", "KitchenGrout".
    std::map<std::string, Color> Colours;
    std::vector<SceneryPiece> Pieces;
    std::vector<SceneryRow> Rows;
};

} // namespace brindle
