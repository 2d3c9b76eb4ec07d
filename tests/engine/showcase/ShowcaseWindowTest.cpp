#include "Display.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace brindle
{
namespace
{

using namespace std::chrono_literals;
using testing::Capture;
using testing::Distance;
using testing::Grab;
using testing::Process;
using testing::VirtualDisplay;

std::string ShotPath(const std::string& name)
{
    const char* folder = std::getenv("BRINDLE_SHOTS");
    return std::string(folder && *folder ? folder : ::testing::TempDir().c_str()) + "/" + name;
}

// The showcase as a player meets it: a real window on a display, a real click through the display's own pointer,
// and what the display shows before and after.
TEST(ShowcaseWindow, ARealClickOnTheButtonLiftsTheOverlay)
{
    std::unique_ptr<VirtualDisplay> display;
    ASSERT_NO_THROW(display = std::make_unique<VirtualDisplay>()) << "Xvfb is needed for the window test";

    const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) / "showcase-window";
    std::filesystem::remove_all(data);
    Process showcase(
        {.Arguments = {BRINDLE_SHOWCASE_PROGRAM, "--data", data.string(), "--assets", "tests/engine/render/scene"},
         .Environment = {"DISPLAY=" + display->Name, "SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=x11"},
         .PipeInput = false});

    const std::string id = testing::FindWindow(display->Name, "Brindlecourt showcase");
    ASSERT_FALSE(id.empty());

    // Where the button is: the picture fills the window's width or height, and the interface scales with it
    // (1080 x 1920 units); the button's centre is 220 units left of the middle and 150 up from the bottom.
    Capture before = Grab(display->Name, id, ShotPath("showcase-window-before.png"));
    const float scale = std::min(before.Width / 1080.0f, before.Height / 1920.0f);
    const float left = (before.Width - 1080.0f * scale) / 2, bottom = (before.Height + 1920.0f * scale) / 2;
    const int buttonX = int(left + (540.0f - 220.0f) * scale), buttonY = int(bottom - 150.0f * scale);
    const int buttonEdgeX = int(left + (540.0f - 220.0f - 160.0f) * scale);
    const int floorX = int(left + 300.0f * scale), floorY = int(bottom - 1000.0f * scale);
    const auto buttonShows = [&](const Capture& capture) {
        return Distance(capture.At(buttonEdgeX, buttonY), Color::Hex(0x3DBE6B)) < 0.06f;
    };
    // The first frames may take a while to reach the display on a busy machine.
    for (int tries = 0; !buttonShows(before) && tries < 100; ++tries)
    {
        std::this_thread::sleep_for(100ms);
        before = Grab(display->Name, id, ShotPath("showcase-window-before.png"));
    }
    // Inside the hole the button shows its own green; elsewhere the overlay dims the restaurant.
    EXPECT_TRUE(buttonShows(before));

    testing::Click(display->Name, id, buttonX, buttonY);
    const auto said = showcase.ReadLine(20s);
    ASSERT_TRUE(said.has_value()) << "the click did not reach the button";
    EXPECT_EQ(*said, "clicked Serve");

    // The overlay goes: the restaurant is brighter where it was dimmed, and the button is unchanged.
    const auto lifted = [&](const Capture& capture) {
        return capture.Brightness(floorX, floorY) > before.Brightness(floorX, floorY) + 0.15f;
    };
    Capture after = Grab(display->Name, id, ShotPath("showcase-window-after.png"));
    for (int tries = 0; !lifted(after) && tries < 100; ++tries)
    {
        std::this_thread::sleep_for(100ms);
        after = Grab(display->Name, id, ShotPath("showcase-window-after.png"));
    }
    EXPECT_TRUE(lifted(after));
    EXPECT_TRUE(buttonShows(after));

    // Closing as the desktop does: a pause, then a clean quit.
    showcase.Signal(SIGTERM);
    EXPECT_EQ(showcase.Wait(20s), 0);
}

} // namespace
} // namespace brindle
