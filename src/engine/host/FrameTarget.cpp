/*
 * Frames are drawn into an offscreen framebuffer at the game's own size and then copied to the
 * window. Resize builds the storage, Bind directs drawing into it, and Present first averages the
 * samples into a second, single-sample framebuffer when there are samples, then scales that into
 * the letterbox. Resize has to come before Bind, because until then the framebuffer name is 0,
 * which stands for the window itself. The constructor and destructor call OpenGL too, so both need
 * the context current.
 */
#include "engine/host/FrameTarget.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <stdexcept>

namespace brindle
{

namespace
{

// The new buffer stays bound to GL_RENDERBUFFER, and the caller owns the name. With 0 samples the
// storage is plain, single-sample.
unsigned Renderbuffer(int samples, GLenum format, Vector2Int size)
{
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    return buffer;
}

} // namespace

FrameTarget::FrameTarget()
{
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Four samples at most, fewer where the driver's limit is lower.
    _samples = std::min(4, int(maxSamples));
}

FrameTarget::~FrameTarget()
{
    Release();
}

void FrameTarget::Release()
{
    const GLuint framebuffers[] = {_drawFramebuffer, _resolveFramebuffer};
    // OpenGL skips names that are 0, so this also works before the first Resize and when no
    // resolve buffers were made.
    glDeleteFramebuffers(2, framebuffers);
    const GLuint renderbuffers[] = {_color, _depthStencil, _resolveColor};
    glDeleteRenderbuffers(3, renderbuffers);
    _drawFramebuffer = _resolveFramebuffer = _color = _depthStencil = _resolveColor = 0;
    _size = {};
}

void FrameTarget::Resize(Vector2Int size)
{
    // Clamped before the comparison, so a request for 0 x 720 becomes 1 x 720 and asking again
    // rebuilds nothing.
    size = glm::max(size, Vector2Int(1));
    if (size == _size)
        return;
    Release();
    _size = size;

    glGenFramebuffers(1, &_drawFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _drawFramebuffer);
    _color = Renderbuffer(_samples, GL_RGBA8, size);
    // Colour and depth must have the same sample count, or the framebuffer is incomplete.
    _depthStencil = Renderbuffer(_samples, GL_DEPTH24_STENCIL8, size);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("OpenGL ES could not make the picture to draw into");

    if (_samples > 0)
    {
        glGenFramebuffers(1, &_resolveFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _resolveFramebuffer);
        _resolveColor = Renderbuffer(0, GL_RGBA8, size);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _resolveColor);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("OpenGL ES could not make the picture to show");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTarget::Bind()
{
    glBindFramebuffer(GL_FRAMEBUFFER, _drawFramebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void FrameTarget::Present(const Letterbox& box, Vector2Int drawable)
{
    // Whatever the frame left switched on would clip or tint the copy.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    GLuint source = _drawFramebuffer;
    if (_samples > 0)
    {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFramebuffer);
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = _resolveFramebuffer;
    }

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, drawable.x, drawable.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    // The letterbox counts from the top; the window's pixels from the bottom.
    const int left = box.Origin.x;
    // In a window 1081 high, a box of height 800 with its origin at 140 gets 1081 - 140 - 800 =
    // 141 as its bottom edge.
    const int bottom = drawable.y - box.Origin.y - box.Size.y;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    // At equal sizes each pixel maps to one pixel, so no filtering is needed; otherwise linear
    // filtering smooths the scaling.
    const GLenum filter = box.Size == _size ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, _size.x, _size.y, left, bottom, left + box.Size.x, bottom + box.Size.y, GL_COLOR_BUFFER_BIT,
                      filter);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace brindle
