#include "engine/showcase/Display.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>

// The engine tests' list of what the sanitizers should not blame on us, which the game is handed too, since it draws
// with the same software driver here.
extern "C" const char* __tsan_default_suppressions();

namespace brindle
{
namespace
{

using namespace std::chrono_literals;
using Json = nlohmann::json;
using testing::Capture;
using testing::Process;
using testing::VirtualDisplay;
using Clock = std::chrono::steady_clock;

// Generous, since the machine may be building other things meanwhile.
constexpr auto Patience = 60s;

std::string Shots()
{
    const char* folder = std::getenv("BRINDLE_SHOTS");
    return folder && *folder ? folder : ::testing::TempDir();
}

// The headless driver at the window's size, which tells where things are and what they look like there.
class Playtest
{
public:
    Playtest(const std::filesystem::path& data, int width, int height)
        : _process(
              {.Arguments = {BRINDLE_PLAYTEST, "--data", data.string(), "--size", fmt::format("{}x{}", width, height)},
               .ErrorFile = "/dev/null"})
    {}

    ~Playtest()
    {
        _process.CloseInput();
        _process.Wait(20s);
    }

    Json Ask(const std::string& command)
    {
        _process.Write(command + "\n");
        const auto line = _process.ReadLine(Patience);
        if (!line)
            throw std::runtime_error("the playtest did not answer " + command);
        Json answer = Json::parse(*line);
        if (!answer.value("ok", false))
            throw std::runtime_error(fmt::format("the playtest refused {}: {}", command, answer.value("error", "")));
        return answer;
    }

private:
    Process _process;
};

// A place to click, and what the window should show around it first.
struct Target
{
    std::string What;
    int X = 0, Y = 0;
    Capture Looks;
};

// How far the window's pixels around a point are from the driver's picture of the same moment, on average.
float Difference(const Capture& window, const Capture& expected, int x, int y)
{
    constexpr int Reach = 12;
    float sum = 0.0f;
    int count = 0;
    for (int dy = -Reach; dy <= Reach; ++dy)
        for (int dx = -Reach; dx <= Reach; ++dx)
        {
            const int px = std::clamp(x + dx, 0, window.Width - 1), py = std::clamp(y + dy, 0, window.Height - 1);
            const Color a = window.At(px, py), b = expected.At(px, py);
            sum += (std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B)) / 3.0f;
            ++count;
        }
    return sum / float(count);
}

const Json* Button(const Json& screen, const std::function<bool(const Json&)>& wanted)
{
    for (const Json& button : screen["buttons"])
        if (button.value("enabled", false) && wanted(button))
            return &button;
    return nullptr;
}

const Json* Sight(const Json& screen, const std::string& kind)
{
    for (const Json& sight : screen["sights"])
        if (sight["kind"] == kind)
            return &sight;
    return nullptr;
}

// The restaurant's record in a savegame folder, or null while there is none.
Json Restaurant(const std::filesystem::path& data)
{
    std::ifstream file(data / "savegame.json");
    if (!file)
        return nullptr;
    const Json savegame = Json::parse(file, nullptr, false);
    if (savegame.is_discarded())
        return nullptr;
    const Json::json_pointer path("/Data/GameSavegame/RestaurantSavegame");
    return savegame.contains(path) ? savegame[path] : Json(nullptr);
}

// A new restaurant lists no station; buying one lists it, at its first level.
std::size_t BoughtStations(const Json& restaurant)
{
    return restaurant.is_object() ? restaurant.value("StationSavegames", Json::array()).size() : 0;
}

// A sanitizer's option naming a file of suppressions, written beside the player's folder.
std::string Suppressions(const std::filesystem::path& data, const std::string& sanitizer, const char* lines)
{
    const std::filesystem::path file = data.parent_path() / (sanitizer + "-suppressions.txt");
    std::filesystem::create_directories(file.parent_path());
    if (!(std::ofstream(file) << lines))
        throw std::runtime_error("cannot write " + file.string());
    return fmt::format("{}_OPTIONS=suppressions={}", sanitizer == "leak" ? "LSAN" : "TSAN", file.string());
}

class GameWindow
{
public:
    GameWindow(const VirtualDisplay& display, const std::filesystem::path& data)
        : _display(display.Name),
          _game({.Arguments = {BRINDLE_GAME, "--data", data.string()},
                 .Environment = {"DISPLAY=" + display.Name, "SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=x11",
                                 // The game's own code meets the leak checker in the whole-game tests, which run
                                 // it in their own process. Here the window's libraries (the desktop's message bus,
                                 // the display's drawing driver, unloaded before the check) keep buffers whose
                                 // origin it cannot name, so this run checks everything but leaks.
                                 "ASAN_OPTIONS=detect_leaks=0",
                                 Suppressions(data, "thread", __tsan_default_suppressions())},
                 .PipeInput = false,
                 .PipeOutput = false,
                 .ErrorFile = (std::filesystem::path(Shots()) / "game-window-console.txt").string()})
    {
        Id = testing::FindWindow(_display, "Brindlecourt");
    }

    Capture Grab()
    {
        return testing::Grab(_display, Id, (std::filesystem::path(Shots()) / "game-window.png").string());
    }

    // Waits until the window shows the target as the driver saw it, then clicks it.
    void Click(const Target& target)
    {
        constexpr float Alike = 0.06f;
        const auto until = Clock::now() + Patience;
        float difference = 1.0f;
        while (Clock::now() < until)
        {
            const Capture now = Grab();
            if (now.Width != target.Looks.Width || now.Height != target.Looks.Height)
                throw std::runtime_error("the window changed its size");
            difference = Difference(now, target.Looks, target.X, target.Y);
            if (difference < Alike)
            {
                testing::Click(_display, Id, target.X, target.Y);
                return;
            }
            std::this_thread::sleep_for(200ms);
        }
        throw std::runtime_error(fmt::format("the window never showed {} at {} {} (differing by {:.2f} there); see {}",
                                             target.What, target.X, target.Y, difference,
                                             (std::filesystem::path(Shots()) / "game-window.png").string()));
    }

    // Closes it as the desktop does, and gives its exit status.
    std::optional<int> Close()
    {
        _game.Signal(SIGTERM);
        return _game.Wait(Patience);
    }

    std::string Id;

private:
    std::string _display;
    Process _game;
};

// A new player's first minutes in a real window: consent, the grand opening, the first station bought and unwrapped,
// a customer served, and all of it still there when the game is opened again.
TEST(GameWindow, RealClicksPlayToTheFirstSaleAndItIsKept)
{
    std::unique_ptr<VirtualDisplay> display;
    ASSERT_NO_THROW(display = std::make_unique<VirtualDisplay>()) << "Xvfb is needed for the window test";
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "game-window";
    std::filesystem::remove_all(root);
    const std::filesystem::path data = root / "player", rehearsal = root / "rehearsal";

    auto game = std::make_unique<GameWindow>(*display, data);
    const Capture first = game->Grab();
    ASSERT_GT(first.Width, 0);

    // The same steps in the driver, at the window's size, tell where each click goes and what is under it then.
    std::vector<Target> targets;
    double cashBeforeSale = 0.0;
    {
        Playtest playtest(rehearsal, first.Width, first.Height);
        int picture = 0;
        const auto look = [&] {
            const std::string file =
                (std::filesystem::path(Shots()) / fmt::format("game-window-expected-{}.png", ++picture)).string();
            playtest.Ask("shot " + file);
            return testing::Load(file);
        };
        const auto target = [&](const std::string& what, const Json& where) {
            targets.push_back({what, where["x"].get<int>(), where["y"].get<int>(), look()});
            playtest.Ask(fmt::format("tap {} {}", targets.back().X, targets.back().Y));
        };

        // Things come in their own time: a panel slides in, the first station shows once the restaurant has opened.
        // Each is looked at a second after it first shows, when it has settled.
        Json screen;
        const auto await = [&](const std::function<bool(const Json&)>& shows) {
            for (int tries = 0; tries < 120 && !shows(screen = playtest.Ask("screen")); ++tries)
                playtest.Ask("wait 0.5");
            playtest.Ask("wait 1");
            screen = playtest.Ask("screen");
        };
        const auto accept = [](const Json& b) { return b["text"] == "Accept"; };
        await([&](const Json& s) { return Button(s, accept) != nullptr; });
        const Json* consent = Button(screen, accept);
        ASSERT_NE(consent, nullptr) << "the consent popup never came";
        target("the consent popup's button", *consent);

        playtest.Ask("start");
        const auto opening = [](const Json& b) { return b["text"] == "Open"; };
        await([&](const Json& s) { return Button(s, opening) != nullptr; });
        const Json* open = Button(screen, opening);
        ASSERT_NE(open, nullptr) << "the grand opening has no Open button: " << screen.dump();
        target("the grand opening's Open button", *open);

        await([](const Json& s) { return Sight(s, "station") != nullptr; });
        const Json* station = Sight(screen, "station");
        ASSERT_NE(station, nullptr) << "no station to buy: " << screen.dump();
        target("the wrapped station", *station);

        const auto price = [](const Json& b) { return b["text"].get<std::string>().starts_with("Open "); };
        await([&](const Json& s) { return Button(s, price) != nullptr; });
        const Json* buy = Button(screen, price);
        ASSERT_NE(buy, nullptr) << "the station's popup has no price to pay: " << screen.dump();
        target("the station popup's buy button", *buy);

        await([](const Json& s) { return Sight(s, "gift") != nullptr; });
        const Json* gift = Sight(screen, "gift");
        ASSERT_NE(gift, nullptr) << "the bought station left no gift box: " << screen.dump();
        target("the station's gift box", *gift);
        playtest.Ask("wait 1");
        const Json unwrapped = playtest.Ask("state");
        ASSERT_EQ(unwrapped["sales"], 0) << "the driver sold before its gift was open, so no cash tells a sale";
        cashBeforeSale = unwrapped["cash"].get<double>();
    }

    for (const Target& target : targets)
        ASSERT_NO_THROW(game->Click(target)) << "while clicking " << target.What;

    // The game writes its progress every few seconds: a customer has paid once the cash has risen past what was left
    // after the purchase.
    Json restaurant;
    const auto until = Clock::now() + Patience;
    while (Clock::now() < until)
    {
        restaurant = Restaurant(data);
        // The first writes come before the purchase, with the starting cash.
        if (BoughtStations(restaurant) > 0 && restaurant.value("CashAmount", 0.0) > cashBeforeSale)
            break;
        std::this_thread::sleep_for(500ms);
    }
    ASSERT_TRUE(restaurant.is_object()) << "the game wrote no savegame";
    ASSERT_GT(restaurant.value("CashAmount", 0.0), cashBeforeSale)
        << "no customer paid (the cash was " << cashBeforeSale << " with the gift open): " << restaurant.dump();
    EXPECT_EQ(BoughtStations(restaurant), 1u);
    EXPECT_EQ(game->Close(), 0) << "the game did not quit cleanly on being closed";
    const double cashAtQuit = Restaurant(data).value("CashAmount", 0.0);

    // Opened again, it carries on from there.
    const auto written = std::filesystem::last_write_time(data / "savegame.json");
    game = std::make_unique<GameWindow>(*display, data);
    // Once it has written, it has loaded: a few seconds in, or at the quit.
    for (const auto until = Clock::now() + Patience;
         Clock::now() < until && std::filesystem::last_write_time(data / "savegame.json") == written;)
        std::this_thread::sleep_for(200ms);
    EXPECT_NE(std::filesystem::last_write_time(data / "savegame.json"), written) << "the game never wrote again";
    EXPECT_EQ(game->Close(), 0) << "the game did not quit cleanly the second time";
    const Json again = Restaurant(data);
    ASSERT_TRUE(again.is_object());
    EXPECT_EQ(BoughtStations(again), 1u);
    EXPECT_GE(again.value("CashAmount", 0.0), cashAtQuit);
    EXPECT_FALSE(std::filesystem::exists(data / "savegame.refused-1.json")) << "the game refused its own savegame";
}

} // namespace
} // namespace brindle
