/*
 * Passes a part's template, or the character's material, on to the bones that carry it. The bones
 * are weak references: one that is unset or already gone is skipped, and the others still get
 * theirs.
 */
#include "characters/rig/CharacterRigFacade.h"

#include "characters/rig/CharacterBoneBehaviour.h"
#include "engine/scene/Template.h"

namespace brindle
{

namespace
{

void Attach(const Weak<CharacterBoneBehaviour>& bone, const Template& view)
{
    if (CharacterBoneBehaviour* b = bone.Get())
        b->Attach(view);
}

} // namespace

void CharacterRigFacade::SetBody(const Template& view)
{
    Attach(Body, view);
}
void CharacterRigFacade::SetHead(const Template& view)
{
    Attach(Head, view);
}
void CharacterRigFacade::SetHair(const Template& view)
{
    Attach(Hair, view);
}
void CharacterRigFacade::SetHat(const Template& view)
{
    Attach(Hat, view);
}
void CharacterRigFacade::SetTool(const Template& view)
{
    Attach(RightTool, view);
}

// One template dresses both hands, so they can't differ through this call.
void CharacterRigFacade::SetHand(const Template& view)
{
    Attach(LeftHand, view);
    Attach(RightHand, view);
}

// Each bone is handed the same shared pointer, so a later change needs another call here.
void CharacterRigFacade::SetCharacterMaterial(const std::shared_ptr<Material>& material)
{
    for (const Weak<CharacterBoneBehaviour>* bone :
         {&Body, &Head, &Hair, &Hat, &LeftHand, &LeftTool, &RightHand, &RightTool})
        if (CharacterBoneBehaviour* b = bone->Get())
            b->SetCharacterMaterial(material);
}

} // namespace brindle
