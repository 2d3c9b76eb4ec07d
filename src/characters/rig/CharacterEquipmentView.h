/*
 * Declares the view that listens to a character entity and drives its rig and animator. It is its
 * own listener for each look component, once for a new value and once for removal, and the id
 * callbacks all lead to Apply with the bone they stand for. The listeners are handed out as weak
 * references to this object, added in Setup and removed in Cleanup.
 */
#pragma once

#include "framework/views/EntityView.h"
#include "generated/GameListeners.h"

#include <string>

namespace brindle
{

class CharacterAnimator;
class CharacterRigFacade;
// A declaration is enough for a return type; code that calls ItemTemplate needs the full type.
struct Template;

// Puts the models of a character's six look ids on its rig and its own material on every bone, and pops the bone
// whose look changed.
class CharacterEquipmentView final : public GameEntityView,
                                     public ICharacterBodyIdListener,
                                     public ICharacterBodyIdRemovedListener,
                                     public ICharacterHeadIdListener,
                                     public ICharacterHeadIdRemovedListener,
                                     public ICharacterHairIdListener,
                                     public ICharacterHairIdRemovedListener,
                                     public ICharacterHatIdListener,
                                     public ICharacterHatIdRemovedListener,
                                     public ICharacterHandIdListener,
                                     public ICharacterHandIdRemovedListener,
                                     public ICharacterToolIdListener,
                                     public ICharacterToolIdRemovedListener,
                                     public ICharacterMaterialListener,
                                     public ICharacterMaterialRemovedListener
{
public:
    // May be null.
    Weak<CharacterAnimator> Animator;
    // May be null as well: look changes are then ignored, the animator's part included.
    Weak<CharacterRigFacade> Rig;

    // The model of an item id: none for an empty id. An id that names no item throws "Resource ID could not be
    // loaded!".
    static Template ItemTemplate(Contexts& contexts, const std::string& id);

private:
    // Private to the view and separate from AttachmentBone; Apply has a case for each value in
    // both of its switches, so a new bone needs both.
    enum class Bone
    {
        Body,
        Head,
        Hair,
        Hat,
        Hand,
        Tool,
    };

    void Setup() override;
    void Cleanup() override;
    // Starts the animator afresh whenever the view is enabled while bound.
    void OnEnabled() override;

    // Loads before it touches the rig, so an id that fails to load throws and leaves the old model
    // in place.
    void Apply(Bone bone, const std::string& id);

    // A removed component is treated like an empty id: both give an empty template, which clears
    // the bone. For the tool this also lowers the animator's tool flag.
    void OnCharacterBodyId(GameEntity&, const std::string& value) override { Apply(Bone::Body, value); }
    void OnCharacterBodyIdRemoved(GameEntity&) override { Apply(Bone::Body, {}); }
    void OnCharacterHeadId(GameEntity&, const std::string& value) override { Apply(Bone::Head, value); }
    void OnCharacterHeadIdRemoved(GameEntity&) override { Apply(Bone::Head, {}); }
    void OnCharacterHairId(GameEntity&, const std::string& value) override { Apply(Bone::Hair, value); }
    void OnCharacterHairIdRemoved(GameEntity&) override { Apply(Bone::Hair, {}); }
    void OnCharacterHatId(GameEntity&, const std::string& value) override { Apply(Bone::Hat, value); }
    void OnCharacterHatIdRemoved(GameEntity&) override { Apply(Bone::Hat, {}); }
    void OnCharacterHandId(GameEntity&, const std::string& value) override { Apply(Bone::Hand, value); }
    void OnCharacterHandIdRemoved(GameEntity&) override { Apply(Bone::Hand, {}); }
    void OnCharacterToolId(GameEntity&, const std::string& value) override { Apply(Bone::Tool, value); }
    void OnCharacterToolIdRemoved(GameEntity&) override { Apply(Bone::Tool, {}); }
    void OnCharacterMaterial(GameEntity&, const std::shared_ptr<Material>& value) override;
    // Passes a null material on to the rig.
    void OnCharacterMaterialRemoved(GameEntity&) override;
};

} // namespace brindle
