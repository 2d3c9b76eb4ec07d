/*
 * Creates, holds and tears down an OpenGL ES context through SDL, on a caller's window or on a
 * hidden one. Both factories end in the private constructor, whose two flags record what this
 * object must undo: destroying the window and stopping SDL's video. The window attributes have to
 * be set before the window is made, and the context is current once construction succeeds.
 */
#include "engine/render/GlContext.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <stdexcept>

namespace brindle
{

void GlContext::PrepareWindowAttributes(bool multisample)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // SDL keeps these attributes for later windows, so the zeros also cancel an earlier request
    // for multisampling.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisample ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisample ? 4 : 0);
}

GlContext::GlContext(SDL_Window* window, bool ownsWindow, bool startedVideo)
    : _window(window), _ownsWindow(ownsWindow), _startedVideo(startedVideo)
{
    _context = SDL_GL_CreateContext(window);
    if (!_context)
    {
        // Copied first, since the SDL calls below may replace the error text.
        const std::string reason = SDL_GetError();
        // A constructor that throws never reaches its destructor, so whatever was handed over is
        // released here.
        if (_ownsWindow)
            SDL_DestroyWindow(_window);
        if (_startedVideo)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available: {}", reason));
    }
    // The version query below needs a current context.
    SDL_GL_MakeCurrent(_window, _context);
    int major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    // A context below 3.0 does not know GL_MAJOR_VERSION and leaves major at 0, which is turned
    // away here too.
    if (major < 3)
    {
        SDL_GL_DeleteContext(_context);
        if (_ownsWindow)
            SDL_DestroyWindow(_window);
        if (_startedVideo)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("OpenGL ES 3.0 is not available: the driver offers an older version");
    }
}

std::unique_ptr<GlContext> GlContext::ForWindow(SDL_Window* window)
{
    if (!window)
        throw std::invalid_argument("A drawing context needs a window");
    return std::unique_ptr<GlContext>(new GlContext(window, false, false));
}

std::unique_ptr<GlContext> GlContext::Offscreen(Vector2Int windowSize)
{
    // Remembered so that video somebody else started is left running.
    const bool startVideo = SDL_WasInit(SDL_INIT_VIDEO) == 0;
    if (startVideo && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("No display to draw on: {}", SDL_GetError()));
    // Off screen everything goes into render targets, which do their own multisampling.
    PrepareWindowAttributes(false);
    SDL_Window* window = SDL_CreateWindow("offscreen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, windowSize.x,
                                          windowSize.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window)
    {
        const std::string reason = SDL_GetError();
        if (startVideo)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available: {}", reason));
    }
    // From here the constructor owns the window and the video start, and releases both itself if
    // it fails. It is private, so std::make_unique could not call it.
    return std::unique_ptr<GlContext>(new GlContext(window, true, startVideo));
}

GlContext::~GlContext()
{
    // Teardown runs backwards: the context is released and deleted before its window goes, and
    // video stops last.
    SDL_GL_MakeCurrent(_window, nullptr);
    SDL_GL_DeleteContext(_context);
    if (_ownsWindow)
        SDL_DestroyWindow(_window);
    if (_startedVideo)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::MakeCurrent()
{
    SDL_GL_MakeCurrent(_window, _context);
}

void GlContext::Present()
{
    SDL_GL_SwapWindow(_window);
}

Vector2Int GlContext::DrawableSize() const
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {width, height};
}

std::string GlContext::Description() const
{
    auto text = [](GLenum name) {
        // glGetString gives null when no context is current, and a std::string must not be built
        // from null.
        const auto* value = reinterpret_cast<const char*>(glGetString(name));
        return value ? std::string(value) : std::string("unknown");
    };
    return fmt::format("{} on {}", text(GL_VERSION), text(GL_RENDERER));
}

} // namespace brindle
