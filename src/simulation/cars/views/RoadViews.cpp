/*
 * Turns a path into flat strips of mesh for the road and its middle line, and marks waypoints in
 * development builds. RoadView reads the path from its entity and leaves the meshes alone when
 * there is none.
 */
#include "simulation/cars/views/RoadViews.h"

#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"
#include "model/paths/IPath.h"

namespace brindle
{

namespace
{

constexpr int Samples = 100;

} // namespace

std::shared_ptr<Mesh> RoadMeshView::BuildMesh(const IPath& path, float halfWidth)
{
    std::vector<Vector3> positions;
    std::vector<std::uint32_t> triangles;
    for (int i = 0; i < Samples; ++i)
    {
        // Dividing by 99, not 100, puts the last sample exactly at 1, the end of the path.
        const EvalPoint pose = path.Evaluate01(float(i) / float(Samples - 1));
        const Vector3 offset = pose.Rotation * Vector3{1, 0, 0} * halfWidth;
        positions.push_back(pose.Position + offset);
        positions.push_back(pose.Position - offset);
    }
    // Vertices 2i and 2i + 1 are the two edges at sample i, so i = 0 gives the triangles 1, 3, 0
    // and 0, 3, 2.
    for (std::uint32_t i = 0; i + 1 < Samples; ++i)
        triangles.insert(triangles.end(), {2 * i + 1, 2 * i + 3, 2 * i, 2 * i, 2 * i + 3, 2 * i + 2});
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(std::move(positions));
    mesh->SetIndices(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

void RoadMeshView::Setup(const IPath& path)
{
    if (MeshRenderer* renderer = Object().Get<MeshRenderer>())
        renderer->SetMesh(BuildMesh(path));
}

void RoadView::Setup()
{
    const GameEntity& road = Entity();
    if (!road.hasPath() || !road.path().Value)
        return;
    if (RoadMeshView* mesh = Road.Get())
        mesh->Setup(*road.path().Value);
    // Calls BuildMesh directly, because RoadMeshView::Setup would use the road's default
    // half-width.
    if (RoadMeshView* stripe = Stripe.Get())
        if (MeshRenderer* renderer = stripe->Object().Get<MeshRenderer>())
            renderer->SetMesh(RoadMeshView::BuildMesh(*road.path().Value, 0.06f));
}

void WayPointView::OnUpdate()
{
    // IsBound comes first, since the later tests use the linked contexts and entity.
    if (!IsBound() || !IsDevelopmentBuild(LinkedContexts()) || !Entity().hasPosition())
        return;
    const Vector2 at = Entity().position().Value;
    auto& engine = Engine();
    Graphics::Of(engine).Lines().Sphere({at.x, at.y, 0.0f}, 0.5f, Color{1, 0, 0, 1});
}

} // namespace brindle
