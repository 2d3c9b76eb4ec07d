#pragma once

#include "model/ComponentTypes.h"

namespace brindle
{

class GameContext;

namespace GameModeContextExtensions
{
// Whether the game is in this mode; false while no mode is set.
bool IsGameMode(GameContext& context, GameMode mode);
} // namespace GameModeContextExtensions

} // namespace brindle
