#pragma once

namespace brindle
{

class GameContext;

// The flight between restaurants of two game modes, from the moment its overlay is set up until it has gone.
// Only one runs at a time: a switch asked for while one runs is ignored.
namespace GameModeSwitch
{

bool IsRunning(GameContext& game);
// Marks a switch as running; false, changing nothing, when one runs already.
bool TryBegin(GameContext& game);
// Marks the running switch as over. The event feature hears of it at its next turn.
void End(GameContext& game);
// Whether a switch has ended since the last call, and has not been followed by another one.
bool TakeEnded(GameContext& game);

} // namespace GameModeSwitch

} // namespace brindle
