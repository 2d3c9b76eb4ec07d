#pragma once

#include <string>

namespace brindle
{

class Contexts;
class GameEntity;
namespace ecs
{
class Feature;
}

// The reward tiers of the running event: made with it, won by station progress in its restaurant, claimed, counted
// and gone with it. They run inside the event feature, in its order.
namespace EventRewardSystems
{
// Removal, creation, collection, winning, counts and the finish, in this order.
void AddTierSystems(ecs::Feature& feature, Contexts& contexts);
// Reports each badge claimed.
void AddTrackingSystem(ecs::Feature& feature, Contexts& contexts);
} // namespace EventRewardSystems

namespace EventRewardExtensions
{
// What a tier asks of the player, "Unlock Pancakes"; empty while no event runs.
std::string GetRewardText(Contexts& contexts, const GameEntity& tier);
} // namespace EventRewardExtensions

} // namespace brindle
