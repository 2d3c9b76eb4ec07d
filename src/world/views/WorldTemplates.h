#pragma once

namespace brindle
{

class Engine;

// The templates of the restaurant's floor: machines (named after their models: "Griddle", "Stove", "CoffeeMachine",
// "Fryer", "OreRock", "Sapling", "FruitTree"), "RailView", "MineCartView", "SubAreaView", and the table sets'
// tables ("TableForTwo").
void RegisterWorldTemplates(Engine& engine);

} // namespace brindle
