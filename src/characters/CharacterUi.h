#pragma once

#include "generated/Contexts.h"

#include <string>

namespace brindle
{

// The character screens' Ui entities, which their views bind to once the view layer makes them.
namespace CharacterUi
{
// The one Ui entity of a unique view's template, made when there is none.
UiEntity& GetOrCreateUniqueView(UiContext& ui, const std::string& templateId);
} // namespace CharacterUi

} // namespace brindle
