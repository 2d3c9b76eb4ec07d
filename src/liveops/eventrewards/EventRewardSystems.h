#pragma once

#include "engine/math/Color.h"

#include <cstdint>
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
// The countdown's colour in the event panel, and in the bubble beside the restaurant.
inline constexpr Color RemainingTimeColor = Color::Hex(0x28AB3D);
inline constexpr Color BubbleColor = Color::Hex(0x1D1D1D);

// "Event ends in: " while an event runs, "Event starts in: " before; nothing in the bubble, which has no room.
std::string GetEventTimePrefix(Contexts& contexts, bool isBubble);
// The time left in its two largest units, "1d 5h", in the countdown's colour; empty at 0.
std::string GetEventTimeString(bool isBubble, std::int64_t remainingSeconds);
const Color& GetTimeColor(bool isBubble, bool isActiveEvent);
// What a tier asks of the player, "Unlock Pancakes"; empty while no event runs.
std::string GetRewardText(Contexts& contexts, const GameEntity& tier);
} // namespace EventRewardExtensions

} // namespace brindle
