#pragma once

#include "model/ComponentTypes.h"

namespace brindle
{

class GameContext;

// The kinds of weekly event restaurant: indices into the world's event list, and the restaurant id in an event.
namespace EventTypes
{
inline constexpr int Moon = 0;
inline constexpr int Mine = 1;
inline constexpr int Past = 2;
} // namespace EventTypes

namespace GameModeContextExtensions
{
// Whether the game is in this mode; false while no mode is set.
bool IsGameMode(GameContext& context, GameMode mode);
// In the event mode, playing this type's restaurant.
bool IsEventType(GameContext& context, int eventType);
} // namespace GameModeContextExtensions

} // namespace brindle
