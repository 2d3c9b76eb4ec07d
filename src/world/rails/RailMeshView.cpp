/*
 * Turns a path into a single mesh by sweeping a small cross-section along it twice for the rails
 * and stamping a box at even intervals for the sleepers. BuildMesh fills positions, uvs and
 * colours in step, one entry of each per vertex, while the triangles index into them. Setup hands
 * the result to the object's MeshRenderer.
 */
#include "world/rails/RailMeshView.h"

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "model/paths/IPath.h"
#include "model/views/ModelLibrary.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace brindle
{

namespace
{

constexpr int Rings = 100;
constexpr std::array<Vector3, 4> RailSection{
    {{0.03f, 0, 0.05f}, {0.03f, 0, -0.05f}, {-0.03f, 0, -0.05f}, {-0.03f, 0, 0.05f}}};
// Corners 0 to 3 lie at z 0.15 and corners 4 to 7 at z 0.05; SleeperTriangles depends on this
// order.
constexpr std::array<Vector3, 8> Sleeper{{{0.35f, 0.07f, 0.15f},
                                          {-0.35f, 0.07f, 0.15f},
                                          {-0.35f, -0.07f, 0.15f},
                                          {0.35f, -0.07f, 0.15f},
                                          {0.35f, 0.07f, 0.05f},
                                          {-0.35f, 0.07f, 0.05f},
                                          {-0.35f, -0.07f, 0.05f},
                                          {0.35f, -0.07f, 0.05f}}};
// Ten triangles cover five faces of the box. The face of corners 0 to 3, at z 0.15, has none and
// stays open.
constexpr std::array<std::uint32_t, 30> SleeperTriangles{1, 0, 4, 5, 1, 4, 5, 4, 7, 5, 7, 6, 1, 5, 2,
                                                         5, 6, 2, 0, 7, 4, 0, 3, 7, 7, 2, 6, 7, 3, 2};
// Each kind takes one colour of the authored texture: steel for the rails, wood for the sleepers.
constexpr Vector2 RailUv{0.0625f, 0.8125f};
constexpr Vector2 SleeperUv{0.5625f, 0.9375f};

} // namespace

std::shared_ptr<Mesh> RailMeshView::BuildMesh(const IPath& path)
{
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colours;
    std::vector<std::uint32_t> triangles;
    const Color rail = Color::Hex(0x6F6A82), sleeper = Color::Hex(0xB07A50);
    for (int r = 0; r < 2; ++r)
    {
        const std::uint32_t base = std::uint32_t(positions.size());
        // Gives x -0.25 for the first rail and 0.25 for the second. It is added before the
        // rotation, so the rails keep to their sides of the path as it turns.
        const Vector3 shift{(2.0f * float(r) - 1.0f) * 0.25f, 0.0f, 0.0f};
        for (int j = 0; j < Rings; ++j)
        {
            // Dividing by Rings - 1 puts ring 0 at the very start and ring 99 at the very end.
            const EvalPoint pose = path.Evaluate01(float(j) / float(Rings - 1));
            for (const Vector3& point : RailSection)
            {
                positions.push_back(pose.Position + pose.Rotation * (point + shift));
                uvs.push_back(RailUv);
                colours.push_back(rail);
            }
            if (j == 0)
                continue;
            // The side from the last point back to the first faces the floor and stays open.
            for (std::uint32_t k = 0; k < 3; ++k)
            {
                // Each ring is joined to the one before it, hence the skip for ring 0. The second
                // rail has base 400, so its ring 1, corner 2 is vertex 400 + 4 + 2 = 406.
                const auto v = [&](int ring, std::uint32_t corner) { return base + 4 * std::uint32_t(ring) + corner; };
                triangles.insert(triangles.end(), {v(j, k), v(j - 1, k), v(j - 1, k + 1)});
                triangles.insert(triangles.end(), {v(j, k), v(j - 1, k + 1), v(j, k + 1)});
            }
        }
    }
    // The length is cut to a whole number before it is doubled: 3.7 gives 6 sleepers, and anything
    // below 1 gives none.
    const float length = path.Length();
    // No sleepers along a path of no finite length.
    const int count = std::isfinite(length) ? 2 * int(std::trunc(length)) : 0;
    for (int i = 0; i < count; ++i)
    {
        // Six sleepers stand at 0, 0.2, 0.4 and so on up to 1, so both ends of the path have one.
        const float t = count > 1 ? float(i) / float(count - 1) : 0.0f;
        const EvalPoint pose = path.Evaluate01(t);
        // Has to be read before the eight corners are added, as the triangle offsets 0 to 7 count
        // from it.
        const std::uint32_t e = std::uint32_t(positions.size());
        for (const Vector3& point : Sleeper)
        {
            positions.push_back(pose.Position + pose.Rotation * point);
            uvs.push_back(SleeperUv);
            colours.push_back(sleeper);
        }
        for (std::uint32_t offset : SleeperTriangles)
            triangles.push_back(e + offset);
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(std::move(positions));
    mesh->SetUvs(std::move(uvs));
    mesh->SetColors(std::move(colours));
    mesh->SetIndices(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

void RailMeshView::Setup(const IPath& path, std::shared_ptr<Material> material)
{
    if (!material)
    {
        auto& engine = Engine();
        material = ModelLibrary::Of(engine).World();
    }
    // A second Setup on the same object swaps the mesh and material in the renderer it already
    // has, rather than adding another.
    if (MeshRenderer* renderer = Object().Get<MeshRenderer>())
    {
        renderer->SetMesh(BuildMesh(path));
        renderer->SetMaterial(std::move(material));
    }
    else
        Object().Add<MeshRenderer>(BuildMesh(path), std::move(material));
}

} // namespace brindle
