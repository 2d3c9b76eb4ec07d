#pragma once

#include "generated/Contexts.h"

#include <string_view>

namespace brindle
{

namespace UiContextExtensions
{
// The view made once from a template that is marked unique, or null.
UiEntity* GetUniqueView(UiContext& context, const std::string& templateId);
} // namespace UiContextExtensions

namespace GameContextExtensions
{
// The stat-tree node of a stat id, or null.
GameEntity* GetUniqueStatNode(GameContext& context, const StatId& statId);
} // namespace GameContextExtensions

} // namespace brindle
