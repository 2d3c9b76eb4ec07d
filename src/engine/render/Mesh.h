#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brindle
{

// Triangles with per-vertex positions, normals, colours, texture coordinates and colour slots, shared by every renderer
// that shows them. Front faces are clockwise on screen: cross(b - a, c - a) points out of the surface.
// Editing needs no GPU; a renderer uploads a shared mesh again whenever its version has moved on.
class Mesh : public std::enable_shared_from_this<Mesh>
{
public:
    Mesh() = default;

    const std::vector<Vector3>& Positions() const { return _positions; }
    const std::vector<Vector3>& Normals() const { return _normals; }
    const std::vector<Color>& Colors() const { return _colors; }
    const std::vector<Vector2>& Uvs() const { return _uvs; }
    // Per vertex: 0 takes the vertex colour, k > 0 the material colour named by ColorSlotNames()[k - 1].
    const std::vector<std::uint8_t>& ColorSlots() const { return _slots; }
    const std::vector<std::string>& ColorSlotNames() const { return _slotNames; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

    // Empty colour, uv and slot lists stand for white, (0, 0) and slot 0 on every vertex.
    void SetPositions(std::vector<Vector3> positions);
    void SetNormals(std::vector<Vector3> normals);
    void SetColors(std::vector<Color> colors);
    void SetUvs(std::vector<Vector2> uvs);
    void SetColorSlots(std::vector<std::uint8_t> slots, std::vector<std::string> names);
    // Three indices a triangle.
    void SetIndices(std::vector<std::uint32_t> indices);
    void Clear();

    // Per vertex, from the faces that share it, weighted by their area.
    void RecalculateNormals();
    void RecalculateBounds();
    // Of the positions, kept up to date by SetPositions and Append.
    const Bounds& GetBounds() const { return _bounds; }

    // Adds another mesh's triangles, moved by transform; its slots are renamed into this mesh's list.
    void Append(const Mesh& other, const Matrix4& transform);

    // True when every triangle lies in one plane, facing one way: such a mesh cannot hide a part of itself.
    bool IsFlat() const;

    std::size_t VertexCount() const { return _positions.size(); }
    std::size_t TriangleCount() const { return _indices.size() / 3; }
    // Moves on with every change.
    std::uint64_t Version() const { return _version; }

    // Throws std::invalid_argument, saying what is wrong, when the lists disagree in length or an index is out of
    // range.
    void Validate() const;

    // Meshes the same shape again as finely as a screen shows on which one unit of it is that many pixels wide. A
    // model's parts have one; any change to the mesh forgets it.
    using Remesher = std::function<Mesh(float pixelsPerUnit)>;
    void SetRemesher(Remesher remesher);
    // The lightest form of this mesh that looks the same where one of its units is that many pixels wide: this mesh
    // itself without a remesher, on a large scale or when nothing lighter would do. Lighter forms are made when first
    // asked for, for scales a half octave apart, and kept.
    const Mesh& ForScale(float pixelsPerUnit) const;

private:
    std::vector<Vector3> _positions;
    std::vector<Vector3> _normals;
    std::vector<Color> _colors;
    std::vector<Vector2> _uvs;
    std::vector<std::uint8_t> _slots;
    std::vector<std::string> _slotNames;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
    std::uint64_t _version = 1;

    void Changed();
    static constexpr std::size_t Scales = 10;
    std::shared_ptr<const Remesher> _remesher;
    mutable std::array<std::shared_ptr<const Mesh>, Scales> _lighter;
    mutable std::array<bool, Scales> _made{};
    mutable std::optional<bool> _flat;
};

} // namespace brindle
