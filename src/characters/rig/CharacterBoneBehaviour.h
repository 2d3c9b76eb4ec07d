#pragma once

#include "engine/core/Weak.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

#include <memory>

namespace brindle
{

class Material;
class SceneObject;

// One bone of a character's rig: carries at most one attached model, and hands the character's own material to the
// parts of it that are painted in the character's colours.
class CharacterBoneBehaviour final : public Behaviour
{
public:
    // What attachments hang from; the bone's own object when unset.
    Weak<SceneObject> BoneTransform;

    // Destroys the current attachment, then places the template's model (none for an empty template).
    void Attach(const Template& view);
    void SetCharacterMaterial(std::shared_ptr<Material> material);
    // Gives the material to every active renderer of the attachment whose material is the characters' template.
    void UpdateRenderers();

    SceneObject* Attached() const { return _attachedObject.Get(); }
    const std::shared_ptr<Material>& CharacterMaterial() const { return _characterMaterial; }

private:
    SceneObject& Bone() const;

    Weak<SceneObject> _attachedObject;
    std::shared_ptr<Material> _characterMaterial;
};

} // namespace brindle
