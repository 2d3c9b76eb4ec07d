#pragma once

#include "engine/math/Vectors.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <memory>

namespace brindle
{

// An off-screen frame with depth and stencil, multisampled, whose result is a texture that images and materials
// can show and whose pixels can be read back (screenshots, icons). Needs a current GL context.
class RenderTarget
{
public:
    explicit RenderTarget(Vector2Int size, int samples = 4);
    // Draws into a texture made without a GPU (a camera's target), which takes its size from it.
    explicit RenderTarget(std::shared_ptr<Texture> result, int samples = 4);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    Vector2Int Size() const { return _size; }
    void Resize(Vector2Int size);
    // Shows the last resolved frame; it stays valid, and blank, after the target is gone.
    const std::shared_ptr<Texture>& Result() const { return _result; }

    // Draws into the multisampled buffers from now on.
    void Bind();
    // Resolves what was drawn into Result().
    void Resolve();
    // Resolves and reads the frame, rows from the top.
    Image ReadPixels();

private:
    void Create();
    void Destroy();

    Vector2Int _size;
    int _samples;
    unsigned _drawFramebuffer = 0;
    unsigned _colorBuffer = 0;
    unsigned _depthBuffer = 0;
    unsigned _resolveFramebuffer = 0;
    unsigned _resolvedTexture = 0;
    std::shared_ptr<Texture> _result;
};

} // namespace brindle
