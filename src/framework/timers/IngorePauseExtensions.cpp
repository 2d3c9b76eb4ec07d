/*
 * Hands the listed pause kinds to the entity as a set, so a kind listed twice counts once.
 */
#include "framework/timers/IngorePauseExtensions.h"

#include "generated/Contexts.h"

namespace brindle::IngorePauseExtensions
{

void AddIgnorePause(GameEntity& gameEntity, std::initializer_list<AppPauseType> values)
{
    gameEntity.AddIgnorePause(HashSet<AppPauseType>(values));
}

} // namespace brindle::IngorePauseExtensions
