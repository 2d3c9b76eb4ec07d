#include "characters/rig/CharacterTemplates.h"

#include "characters/rig/CharacterAnimator.h"
#include "characters/rig/CharacterBoneBehaviour.h"
#include "characters/rig/CharacterEquipmentView.h"
#include "characters/rig/CharacterRigFacade.h"
#include "characters/rig/CharacterView.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "model/views/ModelLibrary.h"

namespace brindle
{

namespace
{

// Where the bones sit, in tile units, height negative: a head as wide as the body on top of it, hands at its sides.
constexpr Vector3 HeadAt{0.0f, 0.0f, -0.5f};
constexpr Vector3 LeftHandAt{-0.33f, 0.06f, -0.24f};
constexpr Vector3 RightHandAt{0.33f, 0.06f, -0.24f};

CharacterBoneBehaviour& Bone(SceneObject& parent, const char* name, Vector3 at)
{
    SceneObject& bone = parent.CreateChild(name);
    bone.SetLocalPosition(at);
    return bone.Add<CharacterBoneBehaviour>();
}

} // namespace

void BuildCharacterView(SceneObject& root)
{
    SceneObject& visual = root.CreateChild("Visual");
    auto& rig = root.Add<CharacterRigFacade>();
    rig.Body = Bone(visual, "Body", Vector3{0.0f});
    CharacterBoneBehaviour& head = Bone(visual, "Head", HeadAt);
    rig.Head = head;
    rig.Hair = Bone(head.Object(), "Hair", Vector3{0.0f});
    rig.Hat = Bone(head.Object(), "Hat", Vector3{0.0f});
    CharacterBoneBehaviour& left = Bone(visual, "LeftHand", LeftHandAt);
    rig.LeftHand = left;
    rig.LeftTool = Bone(left.Object(), "LeftTool", Vector3{0.0f});
    CharacterBoneBehaviour& right = Bone(visual, "RightHand", RightHandAt);
    rig.RightHand = right;
    rig.RightTool = Bone(right.Object(), "RightTool", Vector3{0.0f});

    auto& animator = root.Add<CharacterAnimator>();
    animator.Body = rig.Body->Object();
    animator.Head = head.Object();
    animator.LeftHand = left.Object();
    animator.RightHand = right.Object();

    root.Add<ContactShadow>(Vector2{0.78f, 0.7f}, 0.4f);
    root.Add<CharacterView>().Visual = visual;
    auto& equipment = root.Add<CharacterEquipmentView>();
    equipment.Rig = rig;
    equipment.Animator = animator;
}

void RegisterCharacterTemplates(Engine& engine)
{
    if (!engine.Templates().Contains("CharacterView"))
        engine.Templates().Register("CharacterView", BuildCharacterView);
    RegisterModelTemplates(engine, "equipment");
}

} // namespace brindle
