#pragma once

#include "engine/render/GlContext.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace brindle::testing
{

// A GL ES context on SDL's offscreen driver. A machine without one fails these tests rather than skipping them.
class GpuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        try
        {
            _context = GlContext::Offscreen();
        }
        catch (const std::exception& error)
        {
            FAIL() << error.what();
        }
    }

    void TearDown() override { _context.reset(); }

    // Where pictures for a person to look at go: $BRINDLE_SHOTS, else the temporary folder.
    static std::string ShotPath(const std::string& name)
    {
        const char* folder = std::getenv("BRINDLE_SHOTS");
        return std::string(folder && *folder ? folder : ::testing::TempDir().c_str()) + "/" + name;
    }

private:
    std::unique_ptr<GlContext> _context;
};

} // namespace brindle::testing
