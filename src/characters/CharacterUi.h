#pragma once

#include "generated/Contexts.h"

#include <string>

namespace brindle
{

class SceneObject;

// The character screens' Ui entities. Where the game shows views, each gets its view as it is made; a test of the
// rules that installs no views gets the entities alone.
namespace CharacterUi
{
// The one Ui entity of a unique view's template, made with its view when there is none.
UiEntity& GetOrCreateUniqueView(UiContext& ui, const std::string& templateId);
// Gives the entity its view from the template under the parent (the safe area when null), or only the template's
// name where the game shows no views. Returns the view's object, or null.
SceneObject* AddView(UiEntity& entity, const std::string& templateId, SceneObject* parent = nullptr);
// Whether views are made: the game's view service is installed and the safe area stands.
bool ShowsViews();
} // namespace CharacterUi

} // namespace brindle
