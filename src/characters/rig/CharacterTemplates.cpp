#include "characters/rig/CharacterTemplates.h"

#include "characters/rig/CharacterAnimator.h"
#include "characters/rig/CharacterBoneBehaviour.h"
#include "characters/rig/CharacterEquipmentView.h"
#include "characters/rig/CharacterPreviewRotationView.h"
#include "characters/rig/CharacterRigFacade.h"
#include "characters/rig/CharacterView.h"
#include "characters/rig/WorkerMiningView.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/EntityViewProxy.h"
#include "model/views/ItemParentBehaviour.h"
#include "model/views/ModelLibrary.h"
#include "world/debug/DebugViews.h"

namespace brindle
{

namespace
{

using CharacterBones::HeadAt;
using CharacterBones::LeftHandAt;
using CharacterBones::RightHandAt;
constexpr std::string_view HandModel = "equipment/Hand";
constexpr Vector3 CarryAt{0.0f, 0.34f, -0.36f};

CharacterBoneBehaviour& Bone(SceneObject& parent, const char* name, Vector3 at)
{
    SceneObject& bone = parent.CreateChild(name);
    bone.SetLocalPosition(at);
    return bone.Add<CharacterBoneBehaviour>();
}

// The rig and its equipment; a character that walks also gets its walking view, its path's debug line and a shadow.
void BuildRig(SceneObject& root, bool walks)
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

    if (walks)
    {
        root.Add<ContactShadow>(Vector2{0.78f, 0.7f}, 0.4f);
        root.Add<CharacterView>().Visual = visual;
        root.Add<PathDebugView>();
    }
    auto& equipment = root.Add<CharacterEquipmentView>();
    equipment.Rig = rig;
    equipment.Animator = animator;
}

} // namespace

void BuildCharacterView(SceneObject& root)
{
    BuildRig(root, true);
}

void BuildWorkerView(SceneObject& root)
{
    BuildCharacterView(root);
    // Staff in a plain cook's outfit until their own look ids arrive; each id replaces its bone's part.
    auto& rig = *root.Get<CharacterRigFacade>();
    rig.SetBody(Template("equipment/Body_Coat"));
    rig.SetHead(Template("equipment/Head_Male"));
    rig.SetHat(Template("equipment/Hat_Chef"));
    rig.SetHand(Template(std::string(HandModel)));
    // A carried dish rides in front of the chest, where the arms meet when they go out.
    SceneObject& hold = root.Find("Visual")->CreateChild("ItemParent");
    hold.SetLocalPosition(CarryAt);
    hold.Add<ItemParentBehaviour>();
    root.Add<WorkerMiningView>().Animator = root.Get<CharacterAnimator>();
}

void BuildCustomerView(SceneObject& root)
{
    BuildCharacterView(root);
    // Guests come without a hand id: their plain hands belong to the template, and only a hand id replaces them.
    auto& rig = *root.Get<CharacterRigFacade>();
    rig.SetHand(Template(std::string(HandModel)));
}

void BuildCharacterPreviewView(SceneObject& root)
{
    // The preview stands still on the screen: no walking, only turning with the player's drag.
    BuildRig(root, false);
    root.Add<CharacterPreviewRotationView>().Rig = root.Find("Visual");
}

void RegisterCharacterTemplates(Engine& engine)
{
    RegisterModelTemplates(engine, "equipment");
    for (const auto& [name, build] : {std::pair<const char*, TemplateFunction>{"CharacterView", BuildCharacterView},
                                      {"CustomerView", BuildCustomerView},
                                      {"WorkerView", BuildWorkerView},
                                      {"Character Preview View", BuildCharacterPreviewView}})
        if (!engine.Templates().Contains(name))
            engine.Templates().Register(name, build);
}

} // namespace brindle
