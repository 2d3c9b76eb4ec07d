/*
 * Answers questions about the current mode from the context's components, testing that each is
 * present before reading its value.
 */
#include "model/GameModeContextExtensions.h"

#include "generated/GameContext.h"

namespace brindle
{

bool GameModeContextExtensions::IsGameMode(GameContext& context, GameMode mode)
{
    return context.hasGameMode() && context.gameMode().Value == mode;
}

bool GameModeContextExtensions::IsEventType(GameContext& context, int eventType)
{
    // Outside event mode a restaurant id of 1 does not count as Mine.
    return IsGameMode(context, GameMode::Event) && context.hasRestaurantId() &&
           context.restaurantId().Value == eventType;
}

} // namespace brindle
