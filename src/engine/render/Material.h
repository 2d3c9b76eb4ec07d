#pragma once

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brindle
{

// Named colours, floats, whole numbers and textures. The lit shader reads:
//   _Color     multiplies every colour (white); its alpha below 1 fades the renderer
//   _Texture   multiplies the vertex colours at the mesh's texture coordinates
//   _Fill      draws only where u is at most this share (1), for bars that fill up
//   _Emission  how far a surface ignores the light, 0 to 1 (0), for lamps and screens
// and every colour slot that the mesh names.
class PropertyBlock
{
public:
    void SetColor(std::string_view name, Color value) { _colors[std::string(name)] = value; }
    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    void SetInt(std::string_view name, int value) { _ints[std::string(name)] = value; }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { _textures[std::string(name)] = value; }

    std::optional<Color> GetColor(std::string_view name) const;
    std::optional<float> GetFloat(std::string_view name) const;
    std::optional<int> GetInt(std::string_view name) const;
    // Null when unset.
    const std::shared_ptr<Texture>& GetTexture(std::string_view name) const;

    bool IsEmpty() const { return _colors.empty() && _floats.empty() && _ints.empty() && _textures.empty(); }
    void Clear();

private:
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, int, std::less<>> _ints;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
};

enum class BlendMode
{
    Opaque,
    // Straight alpha, drawn after everything opaque, back to front.
    Alpha,
    Additive,
};

// How a surface is drawn, shared by every renderer that uses it; a renderer's own overrides sit on top.
class Material : public PropertyBlock
{
public:
    explicit Material(std::string name = "Material") : Name(std::move(name)) {}

    // A separate instance with the same name, values and settings.
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    std::string Name;
    BlendMode Blend = BlendMode::Opaque;
    // False draws the colours as they are, without light.
    bool Lit = true;
    bool DoubleSided = false;
    // Within a pass, lower first.
    int Order = 0;
};

} // namespace brindle
