/*
 * Keeps a character's rig in step with the look components of its entity. Setup subscribes to each
 * component and applies the value already there; later changes and removals come in through the
 * listener methods. Look ids all pass through Apply, which loads the item's template, hands it to
 * the rig and then tells the animator, while the material goes straight to the rig. Cleanup takes
 * the subscriptions off again.
 */
#include "characters/rig/CharacterEquipmentView.h"

#include "characters/rig/CharacterAnimator.h"
#include "characters/rig/CharacterRigFacade.h"
#include "generated/Contexts.h"
#include "model/config/ConfigAssets.h"
#include "model/config/EquipmentItemConfig.h"

#include <stdexcept>

namespace brindle
{

Template CharacterEquipmentView::ItemTemplate(Contexts& contexts, const std::string& id)
{
    // An empty id is the normal way to say that nothing is worn, so it loads nothing and is no
    // error.
    if (id.empty())
        return {};
    std::shared_ptr<const EquipmentItemConfig> item;
    try
    {
        item = ConfigAssets::Of(contexts).Load(LazyRef<EquipmentItemConfig>{id, {}});
    }
    catch (const std::runtime_error&)
    {
        // Replaces any runtime_error from the load with one that names only the id.
        // invalid_argument is a logic_error, so callers that catch runtime_error will not catch
        // it.
        throw std::invalid_argument("Resource " + id + " could not be loaded!");
    }
    return item->ViewTemplate;
}

void CharacterEquipmentView::Setup()
{
    GameEntity& e = Entity();
    e.AddCharacterBodyIdListener(Weak<ICharacterBodyIdListener>(this));
    e.AddCharacterBodyIdRemovedListener(Weak<ICharacterBodyIdRemovedListener>(this));
    // A listener hears of later changes, so a value set before the view was bound has to be
    // applied by hand. The same pattern repeats for each component below.
    if (e.hasCharacterBodyId())
        Apply(Bone::Body, e.characterBodyId().Value);
    e.AddCharacterHeadIdListener(Weak<ICharacterHeadIdListener>(this));
    e.AddCharacterHeadIdRemovedListener(Weak<ICharacterHeadIdRemovedListener>(this));
    if (e.hasCharacterHeadId())
        Apply(Bone::Head, e.characterHeadId().Value);
    e.AddCharacterHairIdListener(Weak<ICharacterHairIdListener>(this));
    e.AddCharacterHairIdRemovedListener(Weak<ICharacterHairIdRemovedListener>(this));
    if (e.hasCharacterHairId())
        Apply(Bone::Hair, e.characterHairId().Value);
    e.AddCharacterHatIdListener(Weak<ICharacterHatIdListener>(this));
    e.AddCharacterHatIdRemovedListener(Weak<ICharacterHatIdRemovedListener>(this));
    if (e.hasCharacterHatId())
        Apply(Bone::Hat, e.characterHatId().Value);
    e.AddCharacterHandIdListener(Weak<ICharacterHandIdListener>(this));
    e.AddCharacterHandIdRemovedListener(Weak<ICharacterHandIdRemovedListener>(this));
    if (e.hasCharacterHandId())
        Apply(Bone::Hand, e.characterHandId().Value);
    e.AddCharacterToolIdListener(Weak<ICharacterToolIdListener>(this));
    e.AddCharacterToolIdRemovedListener(Weak<ICharacterToolIdRemovedListener>(this));
    if (e.hasCharacterToolId())
        Apply(Bone::Tool, e.characterToolId().Value);
    e.AddCharacterMaterialListener(Weak<ICharacterMaterialListener>(this));
    e.AddCharacterMaterialRemovedListener(Weak<ICharacterMaterialRemovedListener>(this));
    if (e.hasCharacterMaterial())
        if (CharacterRigFacade* rig = Rig.Get())
            rig->SetCharacterMaterial(e.characterMaterial().Value);
}

void CharacterEquipmentView::Cleanup()
{
    GameEntity& e = Entity();
    // On an entity that is no longer enabled the listeners are not removed one by one; only the
    // base class cleans up.
    if (!e.IsEnabled())
    {
        GameEntityView::Cleanup();
        return;
    }
    e.RemoveCharacterBodyIdListener(*this);
    e.RemoveCharacterBodyIdRemovedListener(*this);
    e.RemoveCharacterHeadIdListener(*this);
    e.RemoveCharacterHeadIdRemovedListener(*this);
    e.RemoveCharacterHairIdListener(*this);
    e.RemoveCharacterHairIdRemovedListener(*this);
    e.RemoveCharacterHatIdListener(*this);
    e.RemoveCharacterHatIdRemovedListener(*this);
    e.RemoveCharacterHandIdListener(*this);
    e.RemoveCharacterHandIdRemovedListener(*this);
    e.RemoveCharacterToolIdListener(*this);
    e.RemoveCharacterToolIdRemovedListener(*this);
    e.RemoveCharacterMaterialListener(*this);
    e.RemoveCharacterMaterialRemovedListener(*this);
    // Comes last, after the final use of the entity. A listener added in Setup needs its matching
    // removal above.
    GameEntityView::Cleanup();
}

void CharacterEquipmentView::OnEnabled()
{
    CharacterAnimator* animator = Animator.Get();
    // The entity may be asked for only while the view is bound, and enabling can happen before
    // that.
    if (!animator || !IsBound())
        return;
    animator->Rebind();
    // Zero seconds moves no weight or pop on; it only poses the bones again.
    animator->Advance(0.0f);
    const GameEntity& e = Entity();
    // Read from the entity, because Apply skips the flag while the animator is not initialized.
    // Set after Rebind, a changed flag is a new target that the hand eases towards in later
    // updates.
    animator->SetBool("Has Tool Equipped", e.hasCharacterToolId() && !e.characterToolId().Value.empty());
}

void CharacterEquipmentView::Apply(Bone bone, const std::string& id)
{
    CharacterRigFacade* rig = Rig.Get();
    // Without a rig the id is not even loaded, so a bad id does not throw here.
    if (!rig)
        return;
    const Template view = ItemTemplate(LinkedContexts(), id);
    switch (bone)
    {
    case Bone::Body: rig->SetBody(view); break;
    case Bone::Head: rig->SetHead(view); break;
    case Bone::Hair: rig->SetHair(view); break;
    case Bone::Hat: rig->SetHat(view); break;
    case Bone::Hand: rig->SetHand(view); break;
    case Bone::Tool: rig->SetTool(view); break;
    }
    CharacterAnimator* animator = Animator.Get();
    // The model is already on the rig by now; only the pop and the tool flag are skipped.
    if (!animator || !animator->IsInitialized())
        return;
    switch (bone)
    {
    case Bone::Body: animator->SetTrigger("Body Changed"); break;
    case Bone::Head: animator->SetTrigger("Head Changed"); break;
    case Bone::Hair: animator->SetTrigger("Hair Changed"); break;
    case Bone::Hat: animator->SetTrigger("Hat Changed"); break;
    case Bone::Tool:
        // Follows the template and not the id, so an item whose template is empty counts as no
        // tool.
        animator->SetBool("Has Tool Equipped", !view.IsEmpty());
        animator->SetTrigger("Tool Changed");
        break;
    // A hand change has no pop of its own.
    case Bone::Hand: break;
    }
}

void CharacterEquipmentView::OnCharacterMaterial(GameEntity&, const std::shared_ptr<Material>& value)
{
    if (CharacterRigFacade* rig = Rig.Get())
        rig->SetCharacterMaterial(value);
}

void CharacterEquipmentView::OnCharacterMaterialRemoved(GameEntity&)
{
    if (CharacterRigFacade* rig = Rig.Get())
        rig->SetCharacterMaterial(nullptr);
}

} // namespace brindle
