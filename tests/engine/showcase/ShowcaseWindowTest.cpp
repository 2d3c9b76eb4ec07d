#include "Process.h"

#include "engine/render/Image.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <thread>

namespace brindle
{
namespace
{

using namespace std::chrono_literals;
using testing::Process;

// A display of our own for the test: Xvfb on the first free number, gone with the test.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        int numbers[2];
        if (pipe(numbers) != 0)
            throw std::runtime_error("no pipe");
        // Xvfb writes the display's number to this descriptor once it takes connections.
        const int writeEnd = fcntl(numbers[1], F_DUPFD, 10);
        close(numbers[1]);
        _server =
            std::make_unique<Process>(Process::Setup{.Arguments = {"Xvfb", "-displayfd", std::to_string(writeEnd),
                                                                   "-screen", "0", "720x1280x24", "-nolisten", "tcp"},
                                                     .PipeInput = false,
                                                     .PipeOutput = false,
                                                     .ErrorFile = "/dev/null"});
        close(writeEnd);
        std::string number;
        char c = 0;
        pollfd wait{numbers[0], POLLIN, 0};
        while (poll(&wait, 1, 20000) > 0 && ::read(numbers[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(numbers[0]);
        if (number.empty())
            throw std::runtime_error("Xvfb did not start");
        Name = ":" + number;
    }

    ~VirtualDisplay()
    {
        _server->Signal(SIGTERM);
        _server->Wait(10s);
    }

    std::string Name;

private:
    std::unique_ptr<Process> _server;
};

// Runs a tool against the display and gives its output.
std::string Tool(const std::string& display, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), {"env", "DISPLAY=" + display});
    const auto [output, code] = testing::RunToEnd(arguments, 30s);
    if (code != 0)
        throw std::runtime_error(fmt::format("{} failed with {}: {}", arguments[2], code, output));
    return output;
}

struct Capture
{
    std::vector<std::uint8_t> Pixels;
    int Width = 0, Height = 0;

    Color At(int x, int y) const
    {
        const std::uint8_t* p = &Pixels[(std::size_t(y) * std::size_t(Width) + std::size_t(x)) * 3];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
    }
    // Of the pixels around a point, to be safe from edges of glyphs and shapes.
    float Brightness(int x, int y) const
    {
        float sum = 0.0f;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
            {
                const Color c = At(x + dx, y + dy);
                sum += (c.R + c.G + c.B) / 3.0f;
            }
        return sum / 49.0f;
    }
};

// The window's pixels, as the display shows them.
Capture Grab(const std::string& display, const std::string& window, const std::string& file)
{
    Tool(display, {"import", "-window", window, file});
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded)
        throw std::runtime_error(file + " cannot be read: " + IMG_GetError());
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    Capture capture;
    capture.Width = rgb->w;
    capture.Height = rgb->h;
    capture.Pixels.resize(std::size_t(rgb->w) * std::size_t(rgb->h) * 3);
    for (int y = 0; y < rgb->h; ++y)
        std::memcpy(&capture.Pixels[std::size_t(y) * std::size_t(rgb->w) * 3],
                    static_cast<std::uint8_t*>(rgb->pixels) + std::size_t(y) * std::size_t(rgb->pitch),
                    std::size_t(rgb->w) * 3);
    SDL_FreeSurface(rgb);
    return capture;
}

float Distance(Color a, Color b)
{
    return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
}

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

    const std::string window = Tool(display->Name, {"xdotool", "search", "--sync", "--name", "Brindlecourt showcase"});
    const std::string id = window.substr(0, window.find('\n'));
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

    Tool(display->Name,
         {"xdotool", "mousemove", "--window", id, std::to_string(buttonX), std::to_string(buttonY), "click", "1"});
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
