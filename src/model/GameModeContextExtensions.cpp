#include "model/GameModeContextExtensions.h"

#include "generated/GameContext.h"

namespace brindle
{

bool GameModeContextExtensions::IsGameMode(GameContext& context, GameMode mode)
{
    return context.hasGameMode() && context.gameMode().Value == mode;
}

} // namespace brindle
