/*
 * Keeps two flags per game context, one for a switch under way and one for an end not yet
 * collected.
 */
#include "liveops/gamemode/GameModeSwitch.h"

#include "generated/GameContext.h"

namespace brindle::GameModeSwitch
{
namespace
{

struct SwitchState
{
    bool Running = false;
    bool Ended = false;
};

} // namespace

bool IsRunning(GameContext& game)
{
    return game.State<SwitchState>().Running;
}

bool TryBegin(GameContext& game)
{
    SwitchState& state = game.State<SwitchState>();
    if (state.Running)
        return false;
    state.Running = true;
    return true;
}

void End(GameContext& game)
{
    SwitchState& state = game.State<SwitchState>();
    if (!state.Running)
        return;
    state.Running = false;
    state.Ended = true;
}

bool TakeEnded(GameContext& game)
{
    SwitchState& state = game.State<SwitchState>();
    // If End is followed by TryBegin before this call, the result is false and that end is
    // dropped; the later switch reports its own.
    const bool ended = state.Ended && !state.Running;
    state.Ended = false;
    return ended;
}

} // namespace brindle::GameModeSwitch
