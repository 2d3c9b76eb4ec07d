#pragma once

#include "engine/math/Vectors.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace brindle
{

enum class TextureFormat
{
    Rgba8,
    // One coverage byte a pixel, sampled as white with that alpha (glyph atlases, masks).
    Alpha8,
};

// An image for drawing, held in memory so that it needs no GPU until it is drawn. Texture coordinates run from
// (0, 0) at the top left. A rendered texture's pixels are made by a render target on the GPU instead.
// Drawn from a shared pointer, a texture is uploaded once for each change; otherwise again for every frame.
class Texture : public std::enable_shared_from_this<Texture>
{
public:
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba8);
    explicit Texture(Image image);

    static std::shared_ptr<Texture> FromImage(Image image) { return std::make_shared<Texture>(std::move(image)); }

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2Int Size() const { return {_width, _height}; }
    TextureFormat Format() const { return _format; }
    // Rows from the top: four bytes a pixel for Rgba8, one for Alpha8. Empty for a rendered texture.
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    void SetPixels(std::vector<std::uint8_t> pixels);
    // Copies a block of rows into the texture at (x, y), for atlases that grow while the game runs.
    void WriteRegion(int x, int y, int width, int height, const std::uint8_t* pixels);

    // Linear filtering; false gives crisp pixels.
    bool Smooth = true;
    bool Repeat = false;
    // Mip levels for textures that are drawn much smaller than they are.
    bool Mipmaps = false;
    // Where the texture is opaque white, if anywhere: a plain interface shape samples it there and so shares the
    // texture's draw call (a glyph atlas keeps such a block for the panels between its texts).
    std::optional<Vector2> SolidPoint;

    bool IsRendered() const { return _rendered; }
    std::uint64_t Version() const { return _version; }

private:
    friend class RenderTarget;
    friend class GpuCache;

    int _width;
    int _height;
    TextureFormat _format;
    std::vector<std::uint8_t> _pixels;
    bool _rendered = false;
    // The GL texture that a render target draws into.
    unsigned _renderedName = 0;
    std::uint64_t _version = 1;
};

} // namespace brindle
