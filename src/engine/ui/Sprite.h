#pragma once

#include "engine/math/Vectors.h"
#include "engine/text/Picture.h"

#include <memory>
#include <string>
#include <vector>

namespace brindle
{

// A picture for the interface, from a PNG or an SVG file. An SVG is rasterised again at the size it is shown at,
// so that it stays sharp on any screen. Loading needs no window.
class Sprite
{
public:
    // By the file's extension. Throws std::runtime_error naming the file when it cannot be read.
    static std::shared_ptr<Sprite> Load(const std::string& path);
    static std::shared_ptr<Sprite> FromSvg(std::string svgText, const std::string& name = "svg");
    static std::shared_ptr<Sprite> FromPicture(std::unique_ptr<Picture> picture);

    // Its own size in pixels (for an SVG, the size the file gives).
    Vector2 Size() const { return _size; }
    bool IsVector() const { return !_svg.empty(); }

    // Left, bottom, right and top border in the sprite's own pixels, for nine-slicing.
    Vector4 Border{};
    // Interface units one of its own pixels covers when shown at its natural size or sliced.
    float UnitsPerPixel = 1.0f;

    // The pixels to draw when the sprite covers about this many screen pixels.
    const Picture& PictureFor(Vector2 shownPixels);

private:
    Sprite() = default;
    void Rasterise(Vector2 pixels);

    std::string _name;
    std::string _svg;
    Vector2 _size{};
    std::unique_ptr<Picture> _picture;
    Vector2 _rasterSize{};
};

} // namespace brindle
