#pragma once

#include "engine/host/Letterbox.h"
#include "engine/math/Vectors.h"

namespace brindle
{

// The picture that a frame is drawn into, at the game's screen size, then shown letterboxed in the window.
// Needs a current OpenGL ES 3.0 context.
class FrameTarget
{
public:
    FrameTarget();
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Multisampled where the driver can.
    void Resize(Vector2Int size);
    Vector2Int Size() const { return _size; }
    int Samples() const { return _samples; }

    // Binds it for drawing, with the viewport over all of it.
    void Bind();
    // Fills the window's bars with black and copies the picture into the letterbox.
    void Present(const Letterbox& box, Vector2Int drawable);

private:
    void Release();

    Vector2Int _size{};
    int _samples = 0;
    unsigned _drawFramebuffer = 0;
    unsigned _color = 0;
    unsigned _depthStencil = 0;
    // Where a multisampled picture is resolved before it moves: a multisampled copy may not change position.
    unsigned _resolveFramebuffer = 0;
    unsigned _resolveColor = 0;
};

} // namespace brindle
