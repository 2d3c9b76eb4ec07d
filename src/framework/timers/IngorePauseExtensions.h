#pragma once

#include "model/ComponentTypes.h"

#include <initializer_list>

namespace brindle
{

class GameEntity;

// Keeps the remaining time of an end-dated countdown across the given kinds of pause: on resume its end date moves
// by the pause instead of the countdown running down. Adding twice throws, as for any component already present.
namespace IngorePauseExtensions
{
void AddIgnorePause(GameEntity& gameEntity, std::initializer_list<AppPauseType> values);
} // namespace IngorePauseExtensions

} // namespace brindle
