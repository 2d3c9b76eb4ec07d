#pragma once

#include "engine/Engine.h"
#include "engine/render/GlContext.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#include <vector>
#endif

namespace brindle::testing
{

// Opening a display and a context makes the GL driver keep memory that it never frees: not ours to report.
struct DriverSetup
{
#if defined(__SANITIZE_ADDRESS__)
    DriverSetup()
    {
        __lsan_disable();
    }
    ~DriverSetup()
    {
        KeepLoaded();
        __lsan_enable();
    }

    // The driver's libraries are unloaded with the last context, at the program's end but before the leak check,
    // which then cannot name the code that made an allocation in them and so reports what the driver keeps. Every
    // library loaded by now stays loaded.
    static void KeepLoaded()
    {
        std::vector<std::string> names;
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void* list) {
                if (info->dlpi_name && *info->dlpi_name)
                    static_cast<std::vector<std::string>*>(list)->emplace_back(info->dlpi_name);
                return 0;
            },
            &names);
        for (const std::string& name : names)
            dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
#else
    DriverSetup() {}
#endif
    // Reading a frame back for the first time sets up more that the driver keeps.
    static void WarmUp()
    {
        RenderTarget target({4, 4});
        target.ReadPixels();
    }

    DriverSetup(const DriverSetup&) = delete;
    DriverSetup& operator=(const DriverSetup&) = delete;
};

// A GL ES context on SDL's offscreen driver. A machine without one fails these tests rather than skipping them.
// One context serves the whole test program: the GL driver keeps some memory for each context for good, which the
// leak checker would otherwise count against every test.
class GpuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static std::unique_ptr<GlContext> shared;
        static std::string failure;
        if (!shared && failure.empty())
        {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            try
            {
                const DriverSetup setup;
                shared = GlContext::Offscreen();
                DriverSetup::WarmUp();
            }
            catch (const std::exception& error)
            {
                failure = error.what();
            }
        }
        if (!shared)
            FAIL() << failure;
        shared->MakeCurrent();
    }

    // Where pictures for a person to look at go: $BRINDLE_SHOTS, else the temporary folder.
    static std::string ShotPath(const std::string& name)
    {
        const char* folder = std::getenv("BRINDLE_SHOTS");
        return std::string(folder && *folder ? folder : ::testing::TempDir().c_str()) + "/" + name;
    }
};

// Draws the engine's frame into a picture of the screen's size only when a test takes one, not at the end of every
// frame: a test that runs the game for seconds to look at a handful of frames spares the software renderer the
// hundreds between. Drawing keeps no time of its own, so the pictures are those of a renderer that drew throughout,
// but that a vector icon is rasterised for the size it is shown at, not kept from a larger one that an earlier frame
// drew it at (a pop tween's). Made with the context current, after the engine's screen has its size.
class ShotRenderer
{
public:
    explicit ShotRenderer(Engine& engine) : _target(engine.Screen().Size), _renderer(engine)
    {
        _renderer.SetScreenTarget(&_target);
        // The renderer installs itself as the engine's; it stays the icon painter.
        engine.SetRenderer({});
    }

    // Draws the engine's last frame and returns it, rows from the top.
    Image Shoot()
    {
        _renderer.Render();
        return _renderer.Screenshot();
    }

    Renderer& Drawing() { return _renderer; }

private:
    RenderTarget _target;
    Renderer _renderer;
};

} // namespace brindle::testing
