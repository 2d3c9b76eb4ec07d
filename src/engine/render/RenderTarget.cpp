/*
 * Draws go into multisampled renderbuffers through one framebuffer, and a second framebuffer
 * around a plain texture receives the averaged picture. Bind directs drawing to the first, Resolve
 * copies it to the second, and ReadPixels resolves by itself before reading. The shared Texture
 * handed out as the result only borrows the GL texture's name: Create writes the name in and
 * Destroy sets it to 0, so holders of the Texture stay valid across a resize.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/GlResources.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <stdexcept>

namespace brindle
{

RenderTarget::RenderTarget(Vector2Int size, int samples) : _size(size), _samples(samples)
{
    if (size.x <= 0 || size.y <= 0 || size.x > 8192 || size.y > 8192)
        throw std::invalid_argument(fmt::format("A render target cannot be {} x {}", size.x, size.y));
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // A count above what the GPU offers is lowered rather than refused: 16 asked where the limit
    // is 4 gives 4, and a negative count gives 0, which is no multisampling.
    _samples = std::clamp(samples, 0, int(most));
    Create();
}

// A null texture is passed on as size 0, so the other constructor throws before this body touches
// the pointer.
RenderTarget::RenderTarget(std::shared_ptr<Texture> result, int samples)
    : RenderTarget(result ? result->Size() : Vector2Int{0}, samples)
{
    // The target made its own result; the given texture takes its place and its GL texture.
    result->_pixels.clear();
    result->_rendered = true;
    result->_renderedName = _resolvedTexture;
    ++result->_version;
    // The placeholder Texture gives up the GL name first, so that two Textures never hold the same
    // one.
    _result->_renderedName = 0;
    _result = std::move(result);
}

RenderTarget::~RenderTarget()
{
    Destroy();
}

void RenderTarget::Resize(Vector2Int size)
{
    if (size == _size)
        return;
    if (size.x <= 0 || size.y <= 0 || size.x > 8192 || size.y > 8192)
        throw std::invalid_argument(fmt::format("A render target cannot be {} x {}", size.x, size.y));
    Destroy();
    _size = size;
    Create();
}

void RenderTarget::Create()
{
    glGenRenderbuffers(1, &_colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, _size.x, _size.y);
    glGenRenderbuffers(1, &_depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH24_STENCIL8, _size.x, _size.y);

    glGenFramebuffers(1, &_drawFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _drawFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer);
    const GLenum drawStatus = glCheckFramebufferStatus(GL_FRAMEBUFFER);

    glGenTextures(1, &_resolvedTexture);
    glBindTexture(GL_TEXTURE_2D, _resolvedTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &_resolveFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolveFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _resolvedTexture, 0);
    const GLenum resolveStatus = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (drawStatus != GL_FRAMEBUFFER_COMPLETE || resolveStatus != GL_FRAMEBUFFER_COMPLETE)
    {
        // A constructor that throws runs no destructor, so the names made so far are deleted here.
        Destroy();
        throw std::runtime_error(
            fmt::format("A {} x {} render target cannot be made (0x{:04X})", _size.x, _size.y, drawStatus));
    }

    // Made on the first call only. A resize refills the same object, so whoever holds it sees the
    // new frame.
    if (!_result)
        _result = std::make_shared<Texture>(1, 1);
    _result->_width = _size.x;
    _result->_height = _size.y;
    _result->_pixels.clear();
    _result->_rendered = true;
    _result->_renderedName = _resolvedTexture;
    ++_result->_version;
}

void RenderTarget::Destroy()
{
    // There is no result yet when the very first Create fails.
    if (_result)
        _result->_renderedName = 0;
    glDeleteFramebuffers(1, &_drawFramebuffer);
    glDeleteFramebuffers(1, &_resolveFramebuffer);
    glDeleteRenderbuffers(1, &_colorBuffer);
    glDeleteRenderbuffers(1, &_depthBuffer);
    glDeleteTextures(1, &_resolvedTexture);
    _drawFramebuffer = _resolveFramebuffer = _colorBuffer = _depthBuffer = _resolvedTexture = 0;
}

void RenderTarget::Bind()
{
    glBindFramebuffer(GL_FRAMEBUFFER, _drawFramebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

// Leaves the window's framebuffer bound, so drawing on into this target needs Bind again.
void RenderTarget::Resolve()
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFramebuffer);
    // A multisampled blit needs source and destination rectangles of the same size. An enabled
    // scissor test would clip the copy, so it must be off here.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image RenderTarget::ReadPixels()
{
    Resolve();
    Image image;
    image.Width = _size.x;
    image.Height = _size.y;
    image.Rgba.resize(std::size_t(_size.x) * std::size_t(_size.y) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolveFramebuffer);
    // Rows are packed without padding, whatever alignment was set before, to match the buffer's
    // size.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Frames are drawn upside down into targets (see Renderer), so GL's bottom row is the picture's top one.
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    CheckGl("reading a render target");
    return image;
}

} // namespace brindle
