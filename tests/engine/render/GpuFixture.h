#pragma once

#include "engine/render/GlContext.h"
#include "engine/render/RenderTarget.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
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
        __lsan_enable();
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

} // namespace brindle::testing
