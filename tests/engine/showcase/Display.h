#pragma once

#include "Process.h"

#include "engine/math/Color.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fmt/format.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace brindle::testing
{

// A display of a test's own: Xvfb on the first free number, gone with the test.
class VirtualDisplay
{
public:
    explicit VirtualDisplay(const std::string& screen = "720x1280x24")
    {
        using namespace std::chrono_literals;
        int numbers[2];
        if (pipe(numbers) != 0)
            throw std::runtime_error("no pipe");
        // Xvfb writes the display's number to this descriptor once it takes connections.
        const int writeEnd = fcntl(numbers[1], F_DUPFD, 10);
        close(numbers[1]);
        _server = std::make_unique<Process>(Process::Setup{
            .Arguments = {"Xvfb", "-displayfd", std::to_string(writeEnd), "-screen", "0", screen, "-nolisten", "tcp"},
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
        using namespace std::chrono_literals;
        _server->Signal(SIGTERM);
        _server->Wait(10s);
    }

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    std::string Name;

private:
    std::unique_ptr<Process> _server;
};

// Runs a tool against the display and gives its output.
inline std::string Tool(const std::string& display, std::vector<std::string> arguments)
{
    using namespace std::chrono_literals;
    arguments.insert(arguments.begin(), {"env", "DISPLAY=" + display});
    const auto [output, code] = RunToEnd(arguments, 30s);
    if (code != 0)
        throw std::runtime_error(fmt::format("{} failed with {}: {}", arguments[2], code, output));
    return output;
}

// The first window whose title holds NAME, waiting for it to appear.
inline std::string FindWindow(const std::string& display, const std::string& name)
{
    const std::string found = Tool(display, {"xdotool", "search", "--sync", "--name", name});
    return found.substr(0, found.find('\n'));
}

// A click of the display's own pointer at a pixel of the window, from its top left.
inline void Click(const std::string& display, const std::string& window, int x, int y)
{
    Tool(display, {"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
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

// A picture file's pixels.
inline Capture Load(const std::string& file)
{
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

// The window's pixels, as the display shows them.
inline Capture Grab(const std::string& display, const std::string& window, const std::string& file)
{
    Tool(display, {"import", "-window", window, file});
    return Load(file);
}

inline float Distance(Color a, Color b)
{
    return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
}

} // namespace brindle::testing
