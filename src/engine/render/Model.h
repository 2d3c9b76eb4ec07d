#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/render/Mesh.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brindle
{

// The named colours that models are painted in.
class Palette
{
public:
    void Set(std::string name, Color color) { _colors[std::move(name)] = color; }
    const Color* Find(std::string_view name) const;

    // One "name #RRGGBB" a line; '#' at the start of a line or after a space begins a comment.
    // Errors name the file and the line.
    static Palette Parse(std::string_view text, std::string_view fileName);

private:
    std::map<std::string, Color, std::less<>> _colors;
};

// One node of a model: the root (the first, unnamed) or a part named in the file, which the game finds by name.
struct ModelPart
{
    std::string Name;
    // Index of the part this one hangs from; -1 for the root.
    int Parent = -1;
    Vector3 Position{0.0f};
    Quaternion Rotation = NoRotation;
    // Null for a part that has only children.
    std::shared_ptr<Mesh> Shape;
};

// A model from its text file: a few rounded boxes, cylinders, cones, spheres and lathed shapes in palette colours,
// meshed at load. docs/engine.md describes the format.
class Model
{
public:
    // Throws std::runtime_error "FILE:LINE: what is wrong" for every fault of the text.
    static Model Parse(std::string_view text, std::string_view fileName, const Palette& palette);
    // One model of several, each placed at its offset under a new root, its parts keeping their names and poses.
    static Model Combine(std::string name, const std::vector<std::pair<const Model*, Vector3>>& pieces);

    const std::string& Name() const { return _name; }
    const std::vector<ModelPart>& Parts() const { return _parts; }
    // The part named so, or null.
    const ModelPart* FindPart(std::string_view name) const;
    // Of every part's mesh, in the model's own space.
    Bounds GetBounds() const;
    // Where part `index` is, in the model's own space.
    Matrix4 PartTransform(std::size_t index) const;

private:
    std::string _name;
    std::vector<ModelPart> _parts;
};

} // namespace brindle
