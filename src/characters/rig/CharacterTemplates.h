#pragma once

#include "engine/math/Vectors.h"

namespace brindle
{

// Where the bones sit, in tile units, height negative: a head as wide as the body on top of it, hands at its sides.
// Hair and hat sit at the head, tools in the hands.
namespace CharacterBones
{
inline constexpr Vector3 HeadAt{0.0f, 0.0f, -0.5f};
inline constexpr Vector3 LeftHandAt{-0.33f, 0.06f, -0.24f};
inline constexpr Vector3 RightHandAt{0.33f, 0.06f, -0.24f};
} // namespace CharacterBones

class Engine;
class SceneObject;

// A character's rig: the walking view, the equipment view, the animator and eight bones on a Visual child, with a
// soft shadow under it. Staff and guest templates build on it.
void BuildCharacterView(SceneObject& root);

// The same with the place in front of the chest where a worker carries what it brings.
void BuildWorkerView(SceneObject& root);
// A guest, whose plain hands come with the template.
void BuildCustomerView(SceneObject& root);

// The equipment screen's copy of the player: the rig, turned by the screen's drag.
void BuildCharacterPreviewView(SceneObject& root);

// "CharacterView", "CustomerView", "WorkerView", "Character Preview View", and every equipment model under its own name
// ("equipment/Hat_Chef").
void RegisterCharacterTemplates(Engine& engine);

} // namespace brindle
