/*
 * Keeps one model hanging from a bone and painted with the character's material. The model and the
 * material can arrive in either order: Attach and SetCharacterMaterial each store their part and
 * call UpdateRenderers, which waits until both are there.
 */
#include "characters/rig/CharacterBoneBehaviour.h"

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "model/CharacterLooks.h"

#include <functional>

namespace brindle
{

SceneObject& CharacterBoneBehaviour::Bone() const
{
    SceneObject* bone = BoneTransform.Get();
    return bone ? *bone : Object();
}

void CharacterBoneBehaviour::Attach(const Template& view)
{
    if (SceneObject* old = _attachedObject.Get())
    {
        // Out of the rig at once, so that the new model is the only one this frame draws.
        old->SetActive(false);
        old->Destroy();
    }
    _attachedObject = nullptr;
    if (view.IsEmpty())
        return;
    auto& engine = Engine();
    SceneObject& instance = engine.Scene().Instantiate(view, &Bone());
    // The layer comes from this behaviour's own object, even when BoneTransform points elsewhere,
    // and is given to the whole model, children included.
    const int layer = Object().Layer();
    const std::function<void(SceneObject&)> relayer = [&](SceneObject& object) {
        object.SetLayer(layer);
        for (SceneObject* child : object.Children())
            relayer(*child);
    };
    relayer(instance);
    _attachedObject = &instance;
    UpdateRenderers();
}

void CharacterBoneBehaviour::SetCharacterMaterial(std::shared_ptr<Material> material)
{
    _characterMaterial = std::move(material);
    UpdateRenderers();
}

void CharacterBoneBehaviour::UpdateRenderers()
{
    SceneObject* attached = _attachedObject.Get();
    // With a null material the renderers are left alone and keep the last one they were given.
    if (!attached || !_characterMaterial)
        return;
    // Matches by part of the name, so a material whose name has something added around the
    // template's name is replaced too; other materials stay.
    for (MeshRenderer* renderer : attached->GetAllInChildren<MeshRenderer>())
        if (renderer->Material() && renderer->Material()->Name.find(CharacterLooks::MaterialName) != std::string::npos)
            renderer->SetMaterial(_characterMaterial);
}

} // namespace brindle
