#pragma once

namespace brindle
{

class Engine;
class SceneObject;

// A character's rig: the walking view, the equipment view, the animator and eight bones on a Visual child, with a
// soft shadow under it. Staff and guest templates build on it.
void BuildCharacterView(SceneObject& root);

// The same with the place in front of the chest where a worker carries what it brings.
void BuildWorkerView(SceneObject& root);
// A guest, whose plain hands come with the template.
void BuildCustomerView(SceneObject& root);

// "CharacterView", "CustomerView", "WorkerView", and every equipment model under its own name ("equipment/Hat_Chef").
void RegisterCharacterTemplates(Engine& engine);

} // namespace brindle
