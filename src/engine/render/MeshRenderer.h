#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Fade.h"

#include <memory>

namespace brindle
{

class SceneObject;

// Shows a shared mesh with a shared material at its object's pose. Its own overrides (tint, fade, textures,
// colour slots) sit on top of the material and still batch with other renderers of the same mesh and material.
class MeshRenderer final : public Behaviour, public IFadable
{
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<brindle::Mesh> mesh, std::shared_ptr<brindle::Material> material);

    const std::shared_ptr<brindle::Mesh>& Mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<brindle::Mesh> mesh) { _mesh = std::move(mesh); }
    const std::shared_ptr<brindle::Material>& Material() const { return _material; }
    void SetMaterial(std::shared_ptr<brindle::Material> material);
    // A material of this renderer alone, copied from the shared one on first use; it replaces it from then on.
    brindle::Material& OwnMaterial();

    // Values for this renderer only.
    PropertyBlock& Overrides() { return _overrides; }
    const PropertyBlock& Overrides() const { return _overrides; }
    // The tint multiplies every colour: the override of _Color, else the material's, else white.
    Color Tint() const;
    void SetTint(Color tint) { _overrides.SetColor("_Color", tint); }

    // The tint's alpha; below 1 the renderer is drawn in the transparent pass.
    float Alpha() const override { return Tint().A; }
    void SetAlpha(float alpha) override { SetTint(Tint().WithAlpha(alpha)); }

    // The mesh's bounds moved into the world.
    Bounds WorldBounds() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::shared_ptr<brindle::Mesh> _mesh;
    std::shared_ptr<brindle::Material> _material;
    bool _ownsMaterial = false;
    PropertyBlock _overrides;
};

// A soft dark blob on the ground under its object, where its origin is: what makes a model stand rather than float.
class ContactShadow final : public Behaviour
{
public:
    ContactShadow() = default;
    explicit ContactShadow(Vector2 size, float opacity = 0.45f) : Size(size), Opacity(opacity) {}

    // Whole width and depth in world units; it fades out towards its rim.
    Vector2 Size{1.0f, 1.0f};
    float Opacity = 0.45f;
    // Moved away from the light a little, in world units.
    Vector2 Offset{0.07f, 0.03f};

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

// Builds a model's parts under parent as objects named after them, each part with a MeshRenderer, and returns the
// model's root object. A model that stands on the ground (its lowest point near z = 0) gets a ContactShadow.
SceneObject& InstantiateModel(SceneObject& parent, const Model& model, std::shared_ptr<Material> material);

} // namespace brindle
