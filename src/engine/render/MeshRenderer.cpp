/*
 * Connects meshes, materials and shadows to scene objects. Renderers and shadows enter the lists
 * in Graphics when enabled and leave them when disabled; those lists hold plain pointers, so the
 * two calls must stay paired. InstantiateModel turns a model's parts into a tree of such objects.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace brindle
{

MeshRenderer::MeshRenderer(std::shared_ptr<brindle::Mesh> mesh, std::shared_ptr<brindle::Material> material)
    : _mesh(std::move(mesh)), _material(std::move(material))
{}

void MeshRenderer::SetMaterial(std::shared_ptr<brindle::Material> material)
{
    _material = std::move(material);
    // The new material may be shared, so the next OwnMaterial has to copy again.
    _ownsMaterial = false;
}

// Copies once and then returns the same copy, so later edits reach no other renderer. Without a
// material it starts from a default one.
Material& MeshRenderer::OwnMaterial()
{
    if (!_ownsMaterial)
    {
        _material = _material ? _material->Copy() : std::make_shared<brindle::Material>();
        _ownsMaterial = true;
    }
    return *_material;
}

Color MeshRenderer::Tint() const
{
    // An override replaces the material's colour whole; the two are not multiplied.
    if (auto tint = _overrides.GetColor("_Color"))
        return *tint;
    if (_material)
        if (auto tint = _material->GetColor("_Color"))
            return *tint;
    return Color{};
}

Bounds MeshRenderer::WorldBounds() const
{
    if (!_mesh)
        return {Object().Position(), Vector3{0.0f}};
    const Bounds local = _mesh->GetBounds();
    const Matrix4& toWorld = Object().LocalToWorld();
    const Vector3 center = Vector3(toWorld * Vector4(local.Center, 1.0f));
    // The extents of a turned box: each world axis gathers the absolute share of every local one.
    const glm::mat3 axes(toWorld);
    // A box with extents (2, 1, 0) turned 45 degrees about z gets 0.71 * 2 + 0.71 * 1 = 2.12 along
    // both x and y.
    const Vector3 extents =
        glm::abs(axes[0]) * local.Extents.x + glm::abs(axes[1]) * local.Extents.y + glm::abs(axes[2]) * local.Extents.z;
    return {center, extents};
}

void MeshRenderer::OnEnabled()
{
    Graphics::Of(Engine()).Add(*this);
}

void MeshRenderer::OnDisabled()
{
    Graphics::Of(Engine()).Remove(*this);
}

void ContactShadow::OnEnabled()
{
    Graphics::Of(Engine()).Add(*this);
}

void ContactShadow::OnDisabled()
{
    Graphics::Of(Engine()).Remove(*this);
}

SceneObject& InstantiateModel(SceneObject& parent, const Model& model, std::shared_ptr<Material> material)
{
    const std::vector<ModelPart>& parts = model.Parts();
    std::vector<SceneObject*> objects(parts.size(), nullptr);
    // The root is named after the file alone: "props/chair.txt" becomes "chair". A name that only
    // begins with a dot is kept whole.
    std::string rootName = model.Name();
    if (const std::size_t slash = rootName.find_last_of('/'); slash != std::string::npos)
        rootName = rootName.substr(slash + 1);
    if (const std::size_t dot = rootName.find_last_of('.'); dot != std::string::npos && dot > 0)
        rootName = rootName.substr(0, dot);
    // A part's parent stands before it in the list, so its object already exists here.
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        const ModelPart& part = parts[i];
        SceneObject& object =
            part.Parent < 0 ? parent.CreateChild(rootName) : objects[std::size_t(part.Parent)]->CreateChild(part.Name);
        object.SetLayer(parent.Layer());
        // The root keeps the pose it was created with, leaving its placing to the caller.
        if (part.Parent >= 0)
            object.SetLocalPose(part.Position, part.Rotation);
        if (part.Shape)
            object.Add<MeshRenderer>(part.Shape, material);
        objects[i] = &object;
    }
    const Bounds bounds = model.GetBounds();
    // Up is towards negative z, so the largest z is the lowest point. The second test leaves out a
    // model without shapes, whose bounds are all zero.
    if (std::abs(bounds.Max().z) < 0.05f && bounds.Extents.x > 0.0f)
    {
        // A little wider than the footprint so that the blob shows around the base.
        const Vector2 footprint = Vector2(bounds.Size()) * 1.15f + Vector2{0.12f};
        auto& shadow = objects[0]->Add<ContactShadow>(footprint);
        // Added to the default shift, so that the blob follows a model that is not centred on its
        // origin.
        shadow.Offset += Vector2(bounds.Center);
    }
    return *objects[0];
}

} // namespace brindle
