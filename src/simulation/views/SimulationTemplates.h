#pragma once

namespace brindle
{

class Engine;

// The templates of what the simulation shows: "StationView" and "StationSlotView" of each slot style (Default, Grey,
// None), "CounterView", the transports' views and slots, and the road.
void RegisterSimulationTemplates(Engine& engine);

} // namespace brindle
