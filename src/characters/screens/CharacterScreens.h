#pragma once

namespace brindle
{

class Engine;
class SceneObject;

// Registers the character screens' templates: the chest view, the equipment screen and its cards and details, the
// upgrade screen and its cards, the customization panel, the refund notice and the invite screens.
void RegisterCharacterScreenTemplates(Engine& engine);

// The character buttons of the restaurant screen: the equipment button, the chest bubble and the invite bubble, in
// that order.
void BuildCharacterButtons(SceneObject& parent);

} // namespace brindle
