#pragma once

#include "engine/math/Color.h"
#include "framework/views/EntityView.h"

#include <string>

namespace brindle
{

class RestaurantLayoutConfig;
struct SceneryConfig;

// The root of a restaurant's scenery. CityAnchor is where the city's decoration will stand; in development builds it
// is marked with a cyan ball.
class DecorationView final : public GameEntityView
{
public:
    Vector2Int CityAnchor{};

private:
    void Setup() override {}
    void OnUpdate() override;
};

// The colours and scenery pieces of one look of a restaurant's surroundings.
struct SceneryPalette
{
    Color Kitchen = Color::Hex(0xD9E4EC), KitchenDark = Color::Hex(0xC7D5E0);
    Color Dining = Color::Hex(0xF6E7CC), DiningDark = Color::Hex(0xEBD5B2);
    Color Grout = Color::Hex(0xD8C7AE), KitchenGrout = Color::Hex(0xB5C3D0);
    Color Lawn = Color::Hex(0x8ACF6A), Pavement = Color::Hex(0xE4DEEA), Kerb = Color::Hex(0xD8D2E0);
    Color Street = Color::Hex(0x8E8AA0), Stripe = Color::Hex(0xF6F1FA);
    Color Wall = Color::Hex(0xF2784B), WallTop = Color::Hex(0xFFF8EC);
    // Models: beside the pavement, along the street, and the two kinds of tree behind and beside.
    std::string Plant = "scenery/Plant";
    std::string Lamp = "scenery/Lamp";
    std::string Tree = "scenery/Tree";
    std::string SideTree = "scenery/Tree";
    // A view template flown over the sign, when the game has registered it.
    std::string Banner;

    // The town's, and the three event restaurants' own.
    static SceneryPalette Town();
    static SceneryPalette Moon();
    static SceneryPalette Mine();
    static SceneryPalette Past();
};

// What the restaurant stands on, built from its floor plan when the restaurant is entered: a lawn, a pavement where
// guests walk and a street beyond it, a patterned floor for each area (the kitchen cooler than the dining room), low
// walls round the back and sides that never hide a worker, the sign, plants, lamps and trees. The restaurant's own
// scenery, if it names one, repaints these and adds its landmarks and street life.
class RestaurantSceneryView final : public GameEntityView
{
public:
    SceneryPalette Look = SceneryPalette::Town();

    // The look, repainted by the restaurant's own scenery where it names one.
    void Build(const RestaurantLayoutConfig& layout, const SceneryConfig* scenery = nullptr);
    // Lays the live restaurant's surroundings anew in another scenery, to compare sceneries round one floor.
    void Redress(const SceneryConfig& scenery);

private:
    void Setup() override;
    void Cleanup() override;
};

} // namespace brindle
