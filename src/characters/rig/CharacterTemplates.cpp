#include "characters/rig/CharacterTemplates.h"

#include "characters/rig/CharacterAnimator.h"
#include "characters/rig/CharacterBoneBehaviour.h"
#include "characters/rig/CharacterEquipmentView.h"
#include "characters/rig/CharacterRigFacade.h"
#include "characters/rig/CharacterView.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/EntityViewProxy.h"
#include "model/views/ItemParentBehaviour.h"
#include "model/views/ModelLibrary.h"

namespace brindle
{

namespace
{

// Where the bones sit, in tile units, height negative: a head as wide as the body on top of it, hands at its sides.
constexpr Vector3 HeadAt{0.0f, 0.0f, -0.5f};
constexpr Vector3 LeftHandAt{-0.33f, 0.06f, -0.24f};
constexpr Vector3 RightHandAt{0.33f, 0.06f, -0.24f};
constexpr std::string_view HandModel = "equipment/Hand";
constexpr Vector3 CarryAt{0.0f, 0.34f, -0.36f};

CharacterBoneBehaviour& Bone(SceneObject& parent, const char* name, Vector3 at)
{
    SceneObject& bone = parent.CreateChild(name);
    bone.SetLocalPosition(at);
    return bone.Add<CharacterBoneBehaviour>();
}

} // namespace

void BuildCharacterView(SceneObject& root)
{
    root.Add<GameEntityViewProxy>();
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

void BuildWorkerView(SceneObject& root)
{
    BuildCharacterView(root);
    // A carried dish rides in front of the chest, where the arms meet when they go out.
    SceneObject& hold = root.Find("Visual")->CreateChild("ItemParent");
    hold.SetLocalPosition(CarryAt);
    hold.Add<ItemParentBehaviour>();
}

void BuildCustomerView(SceneObject& root)
{
    BuildCharacterView(root);
    // Guests come without a hand id: their plain hands belong to the template, and only a hand id replaces them.
    auto& rig = *root.Get<CharacterRigFacade>();
    rig.SetHand(Template(std::string(HandModel)));
}

void RegisterCharacterTemplates(Engine& engine)
{
    RegisterModelTemplates(engine, "equipment");
    for (const auto& [name, build] : {std::pair<const char*, TemplateFunction>{"CharacterView", BuildCharacterView},
                                      {"CustomerView", BuildCustomerView},
                                      {"WorkerView", BuildWorkerView}})
        if (!engine.Templates().Contains(name))
            engine.Templates().Register(name, build);
}

} // namespace brindle
