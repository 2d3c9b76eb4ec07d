#pragma once

#include "engine/scene/Behaviour.h"

#include <memory>

namespace brindle
{

class IPath;
class Material;
class Mesh;

// The track of a rail along its path: two thin rails and a sleeper under them every half unit, built once.
class RailMeshView final : public Behaviour
{
public:
    // Builds the mesh and shows it with the material (the world's when null).
    void Setup(const IPath& path, std::shared_ptr<Material> material = nullptr);

    // The mesh of a path: 100 rings of four points for each rail, then eight points for each sleeper.
    static std::shared_ptr<Mesh> BuildMesh(const IPath& path);
};

} // namespace brindle
