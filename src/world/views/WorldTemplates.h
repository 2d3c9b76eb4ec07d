#pragma once

namespace brindle
{

class Engine;

// The templates of the restaurant's floor: machines (named after their models: the cookers "Griddle", "Stove",
// "CoffeeMachine", "Fryer", "Oven", "Steamer", "TeaUrn", "Wok", "Blender", "Freezer", "Barbecue" and the events'
// three, "OreRock", and the plants "Sapling", "FruitTree" and "BerryBush"), "RailView", "MineCartView", "SubAreaView",
// the restaurant's scenery ("RestaurantScenery": floors, walls, street and plants) and the table sets' tables
// ("TableForTwo").
void RegisterWorldTemplates(Engine& engine);

} // namespace brindle
