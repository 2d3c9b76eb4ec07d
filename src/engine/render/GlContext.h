#pragma once

#include "engine/math/Vectors.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace brindle
{

// The OpenGL ES 3.0 context that everything is drawn with: on the host's window, or on a hidden one for drawing
// off screen (tests, icons, the headless driver; SDL's offscreen video driver needs no display).
// Creating one throws std::runtime_error with one clear line when there is no display or no OpenGL ES 3.0.
class GlContext
{
public:
    // Sets what a window must be created with, before SDL_CreateWindow: ES 3.0, depth, stencil and 4x multisampling.
    static void PrepareWindowAttributes(bool multisample = true);
    // For a window made with SDL_WINDOW_OPENGL after PrepareWindowAttributes; the window stays the caller's.
    static std::unique_ptr<GlContext> ForWindow(SDL_Window* window);
    // Starts SDL's video if nobody has, and makes a hidden window of its own, of that size.
    static std::unique_ptr<GlContext> Offscreen(Vector2Int windowSize = {16, 16});

    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    void MakeCurrent();
    // Shows what was drawn to the window.
    void Present();
    // The window's size in pixels, which may differ from its size in screen points.
    Vector2Int DrawableSize() const;
    // "OpenGL ES 3.2 Mesa ..." and the renderer's name.
    std::string Description() const;

private:
    GlContext(SDL_Window* window, bool ownsWindow, bool startedVideo);

    SDL_Window* _window;
    void* _context = nullptr;
    bool _ownsWindow;
    bool _startedVideo;
};

} // namespace brindle
