#pragma once

#include "GameReport.h"
#include "Playtest.h"
#include "ScreenReader.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/DataDirectory.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brindle
{
class GlContext;
class Renderer;
class RenderTarget;
} // namespace brindle

namespace brindle::playtest
{

struct Options
{
    // Files in memory when empty.
    std::optional<std::filesystem::path> Data;
    // The project's assets when empty.
    std::optional<std::filesystem::path> Assets;
    std::uint64_t Seed = 1;
    UtcTime Now;
    double FrameSeconds = 1.0 / 60.0;
    Vector2Int Size{540, 960};
    bool Debug = false;
    // A restaurant that `start` goes on to enter on its first visit, as the debug page's jump does.
    std::optional<int> Enter;
    // Sets up no drawing, so that a run weighs what the game does without a window; shots then fail.
    bool NoDrawing = false;
};

// A command that could not be done (exit status 1).
class CommandFailed : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A command that is not one, or whose arguments are wrong (exit status 2).
class BadCommand : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

using Answer = nlohmann::ordered_json;

// One run of the game without a window: the engine with a clock that moves only with frames and time away, the
// headless services, and the commands that play it.
class Driver
{
public:
    // Throws std::runtime_error with one line when it cannot start: a missing asset folder, a data folder that
    // another copy holds.
    Driver(const Options& options, const Game& game);
    ~Driver();

    // Runs one command and answers it.
    Answer Execute(std::string_view line);
    // The exit status so far.
    int Status() const;
    // After `kill`, or once the game asked to quit.
    bool IsKilled() const { return _killed; }
    bool HasEnded() const;
    // The end of input: pauses and quits, as closing the window would.
    void Close();

private:
    using Arguments = std::vector<std::string_view>;

    void Step();
    void RunFrames(std::int64_t frames);
    void RunSeconds(double seconds);
    void Press(Vector2 at);
    void Release(Vector2 at);
    void Tap(Vector2 at);
    void Hold(Vector2 at, double seconds);
    // Drags; with settle, the finger rests a moment before it lets go, so that the floor stops where it was left.
    void Drag(Vector2 from, Vector2 to, bool settle = false);
    void Away(double seconds);
    Vector2 Pixel(std::string_view x, std::string_view y) const;
    double Elapsed() const;

    void Start();
    void TapCommand(std::string_view rest, const Arguments& words);
    void Shot(std::string_view file, Answer& fields);
    void Sheet(const Arguments& words);
    void Screen(Answer& fields);
    void Monkey(double seconds, Answer& fields);
    void Bot(const Arguments& words, Answer& fields);
    struct BotTally
    {
        int Taps = 0;
        // Taps on a price: station levels, upgrades and restaurants.
        int Bought = 0;
        // Taps on each gift and sign of the floor, by where it stands: one that a tap does not open is given up.
        std::map<std::pair<int, int>, int> Unwrapping;
        // Taps on starting each skill, by its place in the skills panel, since it was last seen not ready.
        std::map<std::size_t, int> Starting;
        // Taps on each point of the floor since the last purchase, by where they landed.
        std::map<std::pair<int, int>, int> FloorTaps;
        int BoughtAtFloorTaps = 0;
        // Taps on the flight's and the event's side buttons since the last purchase: a panel that opens and offers
        // nothing is not opened again and again.
        int TravelTaps = 0;
        int BoughtAtTravelTaps = 0;
    };
    // One thing that a sensible player would do now, by taps; false when there is nothing to do but wait.
    bool BotMove(BotTally& tally);
    // The ways out of a restaurant other than buying the next one: the flight to the next city, and into and out of
    // the week's event. One tap, or false when none is due.
    bool BotTravel(const VisibleScreen& screen, const Offers& offers, BotTally& tally);

    Answer Standard(bool ok, const std::string& error, Answer fields);

    Options _options;
    std::unique_ptr<DataDirectoryLock> _lock;
    std::unique_ptr<GlContext> _gl;
    std::unique_ptr<RenderTarget> _target;
    std::unique_ptr<Renderer> _renderer;
    std::string _noShots;
    std::shared_ptr<ManualClock> _clock;
    // The monkey's own generator, so that its choices repeat with the seed and leave the game's numbers alone; kept
    // from one monkey command to the next, so that each round goes on with new choices.
    Random _monkey;
    // Declared last, so that it goes first: its objects and services before the drawing that they used.
    std::unique_ptr<Engine> _engine;
    int _status = 0;
    bool _killed = false;
    bool _closed = false;
};

// Splits a command into words at spaces; the first is its name.
std::vector<std::string_view> SplitWords(std::string_view line);
double ParseNumber(std::string_view text, std::string_view what);

} // namespace brindle::playtest
