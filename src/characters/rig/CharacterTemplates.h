#pragma once

namespace brindle
{

class Engine;
class SceneObject;

// A character's rig: the walking view, the equipment view, the animator and eight bones on a Visual child, with a
// soft shadow under it. Staff and guest templates build on it.
void BuildCharacterView(SceneObject& root);

// "CharacterView", and every equipment model under its own name ("equipment/Hat_Chef").
void RegisterCharacterTemplates(Engine& engine);

} // namespace brindle
