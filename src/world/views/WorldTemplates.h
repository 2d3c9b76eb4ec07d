#pragma once

namespace brindle
{

class Engine;

// The templates of the restaurant's floor: machines (named after their models: "Griddle", "Stove", "CoffeeMachine",
// "Fryer", "OreRock", "Sapling", "FruitTree"), "RailView", "MineCartView", "SubAreaView", the restaurant's
// scenery ("RestaurantScenery": floors, walls, street and plants) and the table sets'
// tables ("TableForTwo").
void RegisterWorldTemplates(Engine& engine);

} // namespace brindle
