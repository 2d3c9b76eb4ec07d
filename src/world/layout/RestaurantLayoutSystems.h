#pragma once

namespace brindle
{

class Contexts;

namespace ecs
{
class Feature;
}

// What turns an entered restaurant's floor plan into entities: its areas with their stations, counters and serving
// places, each place in its area's lists, and the scenery around it.
namespace RestaurantLayoutSystems
{

// Adds the layout and the slot assignment to the restaurant feature where it is built, right after the restaurant's
// configuration is loaded, and the scenery to the after-game barrier.
void AddTo(ecs::Feature& restaurantFeature, Contexts& contexts);

} // namespace RestaurantLayoutSystems

} // namespace brindle
