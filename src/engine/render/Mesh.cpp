/*
 * Holds a mesh's vertex and index lists and works out normals, bounds, flatness and lighter forms
 * from them. Each change to a list goes through Changed, which raises the version and drops what
 * was worked out on demand. The lists are set one at a time and may disagree in between; Validate
 * is the check that they fit together, and Append runs it on the mesh it reads. IsFlat and
 * ForScale fill their caches from const methods without a lock, so even reading a mesh this way
 * belongs on one thread at a time.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace brindle
{

void Mesh::SetPositions(std::vector<Vector3> positions)
{
    _positions = std::move(positions);
    Changed();
    // Kept in step, since drawing leaves out whatever lies outside the view by its bounds.
    RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vector3> normals)
{
    _normals = std::move(normals);
    Changed();
}

void Mesh::SetColors(std::vector<Color> colors)
{
    _colors = std::move(colors);
    Changed();
}

void Mesh::SetUvs(std::vector<Vector2> uvs)
{
    _uvs = std::move(uvs);
    Changed();
}

// Set together, because a slot number means nothing without the list of names it counts into.
void Mesh::SetColorSlots(std::vector<std::uint8_t> slots, std::vector<std::string> names)
{
    _slots = std::move(slots);
    _slotNames = std::move(names);
    Changed();
}

void Mesh::SetIndices(std::vector<std::uint32_t> indices)
{
    _indices = std::move(indices);
    Changed();
}

void Mesh::Clear()
{
    _positions.clear();
    _normals.clear();
    _colors.clear();
    _uvs.clear();
    _slots.clear();
    _slotNames.clear();
    _indices.clear();
    _bounds = {};
    Changed();
}

// Adds each triangle's face normal to its three corners, then brings the sums to unit length.
// Corners that share a vertex come out smooth; an edge stays hard only where its vertices are
// doubled.
void Mesh::RecalculateNormals()
{
    std::vector<Vector3> normals(_positions.size(), Vector3{0.0f});
    for (std::size_t i = 0; i + 2 < _indices.size(); i += 3)
    {
        const std::uint32_t a = _indices[i], b = _indices[i + 1], c = _indices[i + 2];
        // This may run before Validate, so a triangle with a bad index is passed over rather than
        // read out of range.
        if (a >= _positions.size() || b >= _positions.size() || c >= _positions.size())
            continue;
        // Not normalised: the length is twice the area, which weights the sum.
        const Vector3 face = glm::cross(_positions[b] - _positions[a], _positions[c] - _positions[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& n : normals)
    {
        const float length = glm::length(n);
        // A vertex in no triangle, or one whose faces cancel out, has no direction; dividing by
        // its length would give NaN.
        n = length > 1e-12f ? n / length : Vector3{0.0f, 0.0f, -1.0f};
    }
    SetNormals(std::move(normals));
}

void Mesh::RecalculateBounds()
{
    if (_positions.empty())
    {
        _bounds = {};
        return;
    }
    Vector3 low = _positions.front(), high = _positions.front();
    for (const Vector3& p : _positions)
    {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // Centre and half size: positions from 1 to 5 along an axis give centre 3 and extent 2.
    _bounds = {(low + high) * 0.5f, (high - low) * 0.5f};
}

void Mesh::Append(const Mesh& other, const Matrix4& transform)
{
    // Before anything is changed, so that a faulty mesh throws and leaves this one as it was.
    other.Validate();
    const std::size_t base = _positions.size();
    const std::size_t count = other._positions.size();
    const bool hadColors = !_colors.empty() || !other._colors.empty();
    const bool hadUvs = !_uvs.empty() || !other._uvs.empty();
    const bool hadSlots = !_slots.empty() || !other._slots.empty();
    // An optional list is either empty or as long as the positions. When only one of the two
    // meshes has it, the other's vertices get the default that an empty list stands for.
    if (hadColors)
        _colors.resize(base, Color{});
    if (hadUvs)
        _uvs.resize(base, Vector2{0.0f});
    if (hadSlots)
        _slots.resize(base, 0);
    _normals.resize(base, Vector3{0.0f, 0.0f, -1.0f});

    // The inverse transpose keeps normals upright on a surface that is stretched unevenly.
    // Doubling x turns the normal (1, 1, 0) into (0.5, 1, 0), still square to the slope, whose
    // direction (1, -1, 0) became (2, -1, 0).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t i = 0; i < count; ++i)
    {
        _positions.push_back(Vector3(transform * Vector4(other._positions[i], 1.0f)));
        const Vector3 n = i < other._normals.size() ? normalMatrix * other._normals[i] : Vector3{0.0f, 0.0f, -1.0f};
        _normals.push_back(glm::length(n) > 1e-12f ? glm::normalize(n) : n);
        if (hadColors)
            _colors.push_back(i < other._colors.size() ? other._colors[i] : Color{});
        if (hadUvs)
            _uvs.push_back(i < other._uvs.size() ? other._uvs[i] : Vector2{0.0f});
        if (hadSlots)
        {
            std::uint8_t slot = i < other._slots.size() ? other._slots[i] : 0;
            // Slot numbers count into each mesh's own names, so they are matched by name. If the
            // other mesh's slot 1 is "Hat" and this list is "Coat", "Hat", the vertex gets slot 2;
            // an unknown name is added at the end.
            if (slot > 0)
            {
                const std::string& name = other._slotNames.at(slot - 1);
                auto found = std::find(_slotNames.begin(), _slotNames.end(), name);
                if (found == _slotNames.end())
                    found = _slotNames.insert(_slotNames.end(), name);
                slot = std::uint8_t(found - _slotNames.begin() + 1);
            }
            _slots.push_back(slot);
        }
    }
    // A mirroring transform turns every triangle over; swapping two corners keeps the front outside.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    for (std::size_t i = 0; i + 2 < other._indices.size(); i += 3)
    {
        // The other mesh's indices count from its own first vertex: with 8 vertices here before,
        // its index 2 becomes 10.
        const auto a = std::uint32_t(base + other._indices[i]);
        const auto b = std::uint32_t(base + other._indices[i + 1]);
        const auto c = std::uint32_t(base + other._indices[i + 2]);
        _indices.insert(_indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
    }
    Changed();
    RecalculateBounds();
}

// The remesher goes too, since it would still build the old shape. A reference got from ForScale
// may point into _lighter, so it must not be kept across a change.
void Mesh::Changed()
{
    ++_version;
    _remesher.reset();
    _lighter = {};
    _made = {};
    _flat.reset();
}

// The first triangle with an area sets the plane, and the others are held against it. Indices are
// used unchecked, so they must be in range; a mesh without triangles counts as flat.
bool Mesh::IsFlat() const
{
    if (_flat)
        return *_flat;
    bool flat = true;
    Vector3 facing{0.0f};
    float offset = 0.0f;
    for (std::size_t i = 0; flat && i + 2 < _indices.size(); i += 3)
    {
        const Vector3 a = _positions[_indices[i]], b = _positions[_indices[i + 1]], c = _positions[_indices[i + 2]];
        const Vector3 face = glm::cross(b - a, c - a);
        const float length = glm::length(face);
        if (length < 1e-12f)
            continue;
        const Vector3 n = face / length;
        if (facing == Vector3{0.0f})
        {
            facing = n;
            offset = glm::dot(n, a);
        }
        // The tolerance grows with the triangle: with sides of 10 units a corner may lie 0.001 off
        // the plane.
        const float size = std::max({glm::length(b - a), glm::length(c - a), 1e-6f});
        // 0.9999 allows a tilt of about 0.8 degrees. A triangle in the same plane but facing the
        // other way gives -1 and fails.
        flat = glm::dot(n, facing) > 0.9999f && std::abs(glm::dot(facing, a) - offset) < 1e-4f * size &&
               std::abs(glm::dot(facing, b) - offset) < 1e-4f * size &&
               std::abs(glm::dot(facing, c) - offset) < 1e-4f * size;
    }
    _flat = flat;
    return flat;
}

void Mesh::SetRemesher(Remesher remesher)
{
    // Must come first, as it clears the remesher. For the same reason a remesher is set after the
    // last edit of the mesh.
    Changed();
    if (remesher)
        _remesher = std::make_shared<const Remesher>(std::move(remesher));
}

const Mesh& Mesh::ForScale(float pixelsPerUnit) const
{
    // Scale k is 16 pixels a unit times 2^(k / 2); a mesh seen at a scale takes the form made for the next one up.
    if (!_remesher || !(pixelsPerUnit > 0.0f))
        return *this;
    // At 40 pixels a unit this is 2 * log2(2.5) = 2.6, rounded up to 3, the form made for about 45
    // pixels. Anything below 16 pixels uses form 0.
    const float steps = std::ceil(2.0f * std::log2(std::max(pixelsPerUnit, 16.0f) / 16.0f));
    // The last form, 9, is made for about 362 pixels; above that the full mesh is drawn. Comparing
    // before the cast also keeps an infinite scale from being turned into an index.
    if (steps >= float(Scales))
        return *this;
    const auto k = std::size_t(steps);
    if (!_made[k])
    {
        // Marked even if the result is not kept, so that a remesher that gains nothing runs only
        // once for a scale.
        _made[k] = true;
        Mesh lighter = (*_remesher)(16.0f * std::exp2(float(k) * 0.5f));
        if (lighter.TriangleCount() < TriangleCount())
            _lighter[k] = std::make_shared<const Mesh>(std::move(lighter));
    }
    return _lighter[k] ? *_lighter[k] : *this;
}

void Mesh::Validate() const
{
    const std::size_t n = _positions.size();
    auto check = [n](std::size_t size, const char* what) {
        // An empty list passes, as it stands for the default on every vertex.
        if (size != 0 && size != n)
            throw std::invalid_argument(fmt::format("A mesh has {} vertices but {} {}", n, size, what));
    };
    check(_normals.size(), "normals");
    check(_colors.size(), "colours");
    check(_uvs.size(), "texture coordinates");
    check(_slots.size(), "colour slots");
    if (_indices.size() % 3 != 0)
        throw std::invalid_argument(
            fmt::format("A mesh has {} indices, which is not a whole number of triangles", _indices.size()));
    for (std::uint32_t index : _indices)
        if (index >= n)
            throw std::invalid_argument(fmt::format("A mesh has {} vertices but uses index {}", n, index));
    for (std::uint8_t slot : _slots)
        if (slot > _slotNames.size())
            throw std::invalid_argument(
                fmt::format("A mesh names {} colour slots but uses slot {}", _slotNames.size(), slot));
}

} // namespace brindle
