// render-score: turns a score into the sound file the game loads.
//
//   render-score SCORE OUTPUT.wav|OUTPUT.ogg [--report]
//
// --report prints the finished sound's length, peak and loudness. A fault in the score is one line on standard
// error, "FILE:LINE: what is wrong", and exit code 1; bad arguments exit with 2.

#include "sound/Score.h"
#include "sound/SoundFile.h"
#include "sound/Synth.h"

#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace brindle::score;
    std::vector<std::string> paths;
    bool report = false;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument == "--report")
            report = true;
        else if (argument.starts_with("-"))
        {
            fmt::print(stderr, "render-score: unknown option {}\n", argument);
            return 2;
        }
        else
            paths.push_back(argument);
    }
    const std::string format = paths.size() == 2 ? std::filesystem::path(paths[1]).extension().string() : "";
    if (format != ".wav" && format != ".ogg")
    {
        fmt::print(stderr, "usage: render-score SCORE OUTPUT.wav|OUTPUT.ogg [--report]\n");
        return 2;
    }

    try
    {
        std::ifstream in(paths[0], std::ios::binary);
        if (!in)
            throw std::runtime_error(fmt::format("{}: cannot be read", paths[0]));
        std::stringstream text;
        text << in.rdbuf();
        const Score score = ParseScore(text.str(), paths[0]);
        const Sound sound = Render(score);
        WriteSound(paths[1], sound, FromDecibels(score.Ceiling));
        if (report)
            fmt::print("{}: {:.2f} s, {}, peak {:.1f} dBFS, RMS {:.1f} dBFS\n", paths[1], sound.Seconds(),
                       sound.Channels == 2 ? "stereo" : "mono", ToDecibels(Peak(sound)), ToDecibels(Rms(sound)));
        return 0;
    }
    catch (const std::exception& e)
    {
        fmt::print(stderr, "{}\n", e.what());
        return 1;
    }
}
