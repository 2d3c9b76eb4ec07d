#pragma once

#include "engine/math/Vectors.h"

#include <memory>
#include <string>

namespace brindle
{

class Texture;

// A picture for the interface, from a PNG or an SVG file. An SVG is rasterised again at the size it is shown at,
// so that it stays sharp on any screen. Loading needs no window.
class Sprite
{
public:
    // By the file's extension. Throws std::runtime_error naming the file when it cannot be read.
    static std::shared_ptr<Sprite> Load(const std::string& path);
    static std::shared_ptr<Sprite> FromSvg(std::string svgText, const std::string& name = "picture.svg");
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<brindle::Texture> texture);

    // Its own size in pixels (for an SVG, the size the file gives).
    Vector2 Size() const { return _size; }
    bool IsVector() const { return !_svg.empty(); }

    // Left, bottom, right and top border in the sprite's own pixels, for nine-slicing.
    Vector4 Border{};
    // Interface units one of its own pixels covers when shown at its natural size or sliced.
    float UnitsPerPixel = 1.0f;

    // The texture to draw when the sprite covers about this many screen pixels.
    const std::shared_ptr<brindle::Texture>& TextureFor(Vector2 shownPixels);

private:
    Sprite() = default;
    void Rasterise(Vector2 pixels);

    std::string _name;
    std::string _svg;
    Vector2 _size{};
    std::shared_ptr<brindle::Texture> _texture;
};

} // namespace brindle
