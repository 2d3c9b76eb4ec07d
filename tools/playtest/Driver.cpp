#include "Driver.h"

#include "GameReport.h"
#include "Network.h"

#include "engine/audio/Audio.h"
#include "engine/host/Device.h"
#include "engine/io/Clipboard.h"
#include "engine/io/FileStore.h"
#include "engine/io/FrameClock.h"
#include "engine/io/Haptics.h"
#include "engine/io/Links.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/SystemTimeZone.h"
#include "engine/render/GlContext.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "platform/LocalProviders.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <dlfcn.h>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <link.h>
#include <span>

namespace brindle::playtest
{

namespace
{

// How long `start` waits for the loading screen to go, in game time.
constexpr double StartLimit = 30.0;
// Frames that a drag takes to go from its start to its end.
constexpr int DragFrames = 12;
// Frames that a settled drag rests before it lets go.
constexpr int SettleFrames = 3;
// Taps the bot spends on a gift or a sign before it takes it for one that does not open.
constexpr int UnwrapTries = 12;
// Taps the bot spends on one point of the floor since its last purchase before it scrolls instead.
constexpr int FloorTries = 8;
// Taps the bot spends on starting a skill, its dish included, before it takes it for one that does not start.
constexpr int SkillTries = 6;
// Taps on the flight's or the event's side button before the bot gives up on them until its next purchase.
constexpr int TravelTries = 4;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// What follows the command's name, as typed.
std::string_view Rest(std::string_view line)
{
    line = Trim(line);
    const auto space = line.find_first_of(" \t");
    return space == std::string_view::npos ? std::string_view() : Trim(line.substr(space));
}

void Expect(const std::vector<std::string_view>& words, std::size_t least, std::size_t most, std::string_view usage)
{
    if (words.size() < least + 1 || words.size() > most + 1)
        throw BadCommand(fmt::format("usage: {}", usage));
}

// Keeps the graphics driver's libraries loaded until the process ends: the driver keeps buffers for good, and a leak
// checker can only tell them for the driver's while the driver's code is still there to name.
void KeepGraphicsDriversLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            for (const std::string_view part : {"libEGL", "libGLES", "_dri.so", "libgallium", "libglapi"})
                if (name.find(part) != std::string_view::npos)
                {
                    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                    break;
                }
            return 0;
        },
        nullptr);
}

double Rounded(double seconds)
{
    return std::round(seconds * 1000.0) / 1000.0;
}

} // namespace

std::vector<std::string_view> SplitWords(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size())
    {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

double ParseNumber(std::string_view text, std::string_view what)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw BadCommand(fmt::format("{} must be a number, not \"{}\"", what, text));
    return value;
}

Driver::Driver(const Options& options, const Game& game)
    : _options(options), _monkey(options.Seed * 0x9E3779B97F4A7C15ull + 0x6D6F6E6B6579ull)
{
    if (_options.Data)
        _lock = std::make_unique<DataDirectoryLock>(*_options.Data);
    HostPaths paths;
    paths.Assets = FindAssetFolder(_options.Assets);
    if (_options.Data)
        paths.Data = std::filesystem::absolute(*_options.Data);

    // Drawing is set up before the game starts, so that what it renders at start (icons) has pixels. Frames do not
    // draw: a shot draws the frame that is there, which keeps the run as fast as the game's own work.
    if (_options.NoDrawing)
        _noShots = "the driver was started with --no-drawing";
    else
        try
        {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            _gl = GlContext::Offscreen();
            KeepGraphicsDriversLoaded();
            _target = std::make_unique<RenderTarget>(_options.Size);
        }
        catch (const std::exception& error)
        {
            _noShots = error.what();
            _target.reset();
            _gl.reset();
        }

    _clock = std::make_shared<ManualClock>(_options.Now);
    _engine = std::make_unique<Engine>(EngineOptions{
        .Seed = _options.Seed,
        .Clock = _clock,
        .TimeZone = std::make_shared<SystemTimeZone>(),
        .ScreenSize = _options.Size,
        .Development = _options.Debug,
    });
    Engine& engine = *_engine;
    engine.SetSafeArea(Rect{0.0f, 0.0f, float(_options.Size.x), float(_options.Size.y)});
    if (_gl)
    {
        _renderer = std::make_unique<Renderer>(engine);
        _renderer->SetScreenTarget(_target.get());
        engine.SetRenderer(nullptr);
    }
    else
        engine.Console().LogWarning(fmt::format("Shots cannot be taken: {}", _noShots));

    engine.Install(std::make_unique<FrameClock>(_clock, engine.Time()));
    auto device = std::make_unique<Device>();
    device->Platform = "Headless";
    device->AppVersion = game.Version;
    device->IsDevelopmentBuild = _options.Debug;
    device->TargetFrameRate = 0;
    engine.Install(std::move(device));
    IFileStore* files = nullptr;
    if (_options.Data)
        files = &engine.Install<IFileStore>(std::make_unique<DirectoryFileStore>(*_options.Data));
    else
        files = &engine.Install<IFileStore>(std::make_unique<MemoryFileStore>());
    engine.Install(std::make_unique<SettingsStore>(*files, engine.Console()));
    auto& network = static_cast<SwitchableNetwork&>(
        engine.Install<IWebRequests>(std::make_unique<SwitchableNetwork>(std::make_unique<CurlWebRequests>())));
    engine.Install<ILinks>(std::make_unique<LinkLog>());
    engine.Install<IClipboard>(std::make_unique<MemoryClipboard>());
    engine.Install<IHaptics>(std::make_unique<DesktopHaptics>());
    engine.Install(std::make_unique<Audio>(engine.Console(), engine.Time(), true));
    LocalProviders::Of(engine).Join("network", {"online", "offline"},
                                    [&network](std::string_view outcome) { network.SetOnline(outcome == "online"); });
    network.SetOnline(LocalProviders::Of(engine).Outcome("network") == "online");

    if (game.Start)
        game.Start(engine, paths);
}

Driver::~Driver()
{
    if (_gl)
        _gl->MakeCurrent();
    _engine.reset();
}

int Driver::Status() const
{
    return std::max(_status, _engine && _engine->ExceptionCount() > 0 ? 1 : 0);
}

bool Driver::HasEnded() const
{
    return _killed || _closed;
}

void Driver::Close()
{
    if (_closed)
        return;
    _closed = true;
    _engine->Input().LoseFocus();
    _engine->Quit();
}

void Driver::Step()
{
    _engine->Frame(_options.FrameSeconds);
    // The game's own exit ends the run as it ends the program.
    if (_engine->IsQuitRequested())
        Close();
}

void Driver::RunFrames(std::int64_t frames)
{
    for (std::int64_t i = 0; i < frames && !HasEnded(); ++i)
        Step();
}

void Driver::RunSeconds(double seconds)
{
    RunFrames(std::llround(seconds / _options.FrameSeconds));
}

double Driver::Elapsed() const
{
    return _engine->Time().UnscaledTimeSinceStart();
}

void Driver::Press(Vector2 at)
{
    _engine->Input().PointerDown(at, PointerButton::Primary, true);
    Step();
}

void Driver::Release(Vector2 at)
{
    _engine->Input().PointerUp(at, PointerButton::Primary, true);
    Step();
}

void Driver::Tap(Vector2 at)
{
    Press(at);
    if (!HasEnded())
        Release(at);
}

void Driver::Hold(Vector2 at, double seconds)
{
    Press(at);
    RunFrames(std::llround(seconds / _options.FrameSeconds) - 1);
    if (!HasEnded())
        Release(at);
}

void Driver::Drag(Vector2 from, Vector2 to, bool settle)
{
    Press(from);
    for (int i = 1; i <= DragFrames && !HasEnded(); ++i)
    {
        _engine->Input().PointerMove(glm::mix(from, to, float(i) / DragFrames), true);
        Step();
    }
    for (int i = 0; settle && i < SettleFrames && !HasEnded(); ++i)
    {
        _engine->Input().PointerMove(to, true);
        Step();
    }
    if (!HasEnded())
        Release(to);
}

void Driver::Away(double seconds)
{
    // As the host does for a phone put away: the press goes, the game pauses, the clock moves, the game comes back.
    _engine->Input().LoseFocus();
    _engine->Pause();
    _clock->Advance(seconds);
    _engine->Resume();
}

Vector2 Driver::Pixel(std::string_view x, std::string_view y) const
{
    const double px = ParseNumber(x, "x"), py = ParseNumber(y, "y");
    const Vector2Int size = _engine->Screen().Size;
    if (px < 0 || py < 0 || px >= size.x || py >= size.y)
        throw BadCommand(fmt::format("{} {} is outside the screen of {}x{}", x, y, size.x, size.y));
    return PixelToScreen({int(std::floor(px)), int(std::floor(py))}, size);
}

Answer Driver::Execute(std::string_view line)
{
    const Arguments words = SplitWords(line);
    Answer fields = Answer::object();
    try
    {
        if (words.empty())
            throw BadCommand("an empty command");
        if (HasEnded())
            throw CommandFailed("the game has quit");
        const std::string_view name = words[0];
        if (name == "start")
        {
            Expect(words, 0, 0, "start");
            Start();
        }
        else if (name == "frames")
        {
            Expect(words, 1, 1, "frames N");
            const double frames = ParseNumber(words[1], "N");
            if (frames < 0 || frames != std::floor(frames))
                throw BadCommand("N must be a whole number of frames, 0 or more");
            RunFrames(std::int64_t(frames));
        }
        else if (name == "wait")
        {
            Expect(words, 1, 1, "wait SECONDS");
            const double seconds = ParseNumber(words[1], "SECONDS");
            if (seconds < 0)
                throw BadCommand("SECONDS cannot be negative");
            RunSeconds(seconds);
        }
        else if (name == "tap")
            TapCommand(Rest(line), words);
        else if (name == "hold")
        {
            Expect(words, 3, 3, "hold X Y SECONDS");
            const Vector2 at = Pixel(words[1], words[2]);
            const double seconds = ParseNumber(words[3], "SECONDS");
            if (seconds < 0)
                throw BadCommand("SECONDS cannot be negative");
            Hold(at, seconds);
        }
        else if (name == "drag")
        {
            Expect(words, 4, 4, "drag X1 Y1 X2 Y2");
            Drag(Pixel(words[1], words[2]), Pixel(words[3], words[4]));
        }
        else if (name == "type")
        {
            if (words.size() < 2)
                throw BadCommand("usage: type TEXT");
            _engine->Input().TextInput(std::string(Rest(line)));
            Step();
        }
        else if (name == "key")
        {
            Expect(words, 1, 1, "key NAME");
            const Key key = KeyFromName(words[1]);
            if (key == Key::Unknown)
                throw BadCommand(fmt::format("there is no key named \"{}\"", words[1]));
            _engine->Input().KeyDown(key);
            Step();
            _engine->Input().KeyUp(key);
            Step();
        }
        else if (name == "away")
        {
            Expect(words, 1, 1, "away SECONDS");
            Away(ParseNumber(words[1], "SECONDS"));
        }
        else if (name == "provider")
        {
            Expect(words, 2, 2, "provider NAME OUTCOME");
            try
            {
                LocalProviders::Of(*_engine).Set(words[1], words[2]);
            }
            catch (const std::invalid_argument& error)
            {
                throw BadCommand(error.what());
            }
        }
        else if (name == "bot")
            Bot(words, fields);
        else if (name == "monkey")
        {
            Expect(words, 1, 1, "monkey SECONDS");
            const double seconds = ParseNumber(words[1], "SECONDS");
            if (seconds < 0)
                throw BadCommand("SECONDS cannot be negative");
            Monkey(seconds, fields);
        }
        else if (name == "screen")
        {
            Expect(words, 0, 0, "screen");
            Screen(fields);
        }
        else if (name == "shot")
        {
            if (words.size() < 2)
                throw BadCommand("usage: shot FILE");
            Shot(Rest(line), fields);
        }
        else if (name == "show")
        {
            // A template's name may hold spaces ("Character Equipment Inventory UiView"): it is the rest of the line.
            if (words.size() < 2)
                throw BadCommand("usage: show TEMPLATE");
            auto* report = _engine->Find<GameReport>();
            const std::string shown(Rest(line));
            if (!report || !report->Show(shown))
                throw std::runtime_error("there is no interface to show " + shown + " on yet");
            Step();
        }
        else if (name == "enter")
        {
            Expect(words, 1, 1, "enter ID");
            const double id = ParseNumber(words[1], "ID");
            auto* report = _engine->Find<GameReport>();
            if (!report || !report->Enter(int(id)))
                throw CommandFailed(fmt::format("there is no restaurant {} to enter", int(id)));
            // The jump waits behind its overlay before the entry.
            const double limit = Elapsed() + 5.0;
            const std::string target = fmt::format("{}", int(id));
            while (report->Restaurant() != target)
            {
                if (Elapsed() >= limit)
                    throw CommandFailed(fmt::format("restaurant {} was not entered within 5 s", target));
                Step();
            }
        }
        else if (name == "scenery")
        {
            Expect(words, 1, 1, "scenery NAME");
            auto* report = _engine->Find<GameReport>();
            if (!report || !report->Dress(std::string(words[1])))
                throw CommandFailed("there is no restaurant to dress yet");
            Step();
        }
        else if (name == "sheet")
        {
            if (words.size() < 4)
                throw BadCommand("usage: sheet FILE COLUMNS PICTURE...");
            Sheet(words);
        }
        else if (name == "spotlight")
        {
            if (words.size() < 2)
                throw BadCommand("usage: spotlight LABEL");
            SceneObject* target = nullptr;
            for (const VisibleButton& button : ReadScreen(*_engine).Buttons)
                if (button.Text == Rest(line) || button.Name == Rest(line))
                    target = button.Object.Get();
            auto* report = _engine->Find<GameReport>();
            if (!target)
                throw CommandFailed(fmt::format("no visible button has the text or name \"{}\"", Rest(line)));
            if (!report || !report->Spotlight(*target))
                throw std::runtime_error("there is no spotlight in this game yet");
            Step();
        }
        else if (name == "state")
            Expect(words, 0, 0, "state");
        else if (name == "kill")
        {
            Expect(words, 0, 0, "kill");
            _killed = true;
        }
        else
            throw BadCommand(fmt::format("unknown command \"{}\"", name));
        return Standard(true, {}, std::move(fields));
    }
    catch (const BadCommand& error)
    {
        _status = 2;
        return Standard(false, error.what(), std::move(fields));
    }
    catch (const std::exception& error)
    {
        _status = std::max(_status, 1);
        return Standard(false, error.what(), std::move(fields));
    }
}

void Driver::Start()
{
    const double limit = Elapsed() + StartLimit;
    while (!HasEnded())
    {
        Step();
        auto* report = _engine->Find<GameReport>();
        if (!report)
            return;
        SceneObject* consent = report->ConsentButton();
        if (consent)
        {
            // The popup may still be coming in: tap once a tap reaches its button.
            if (auto point = TapPoint(*_engine, *consent))
                Tap(*point);
        }
        else if (!report->IsLoading())
            break;
        if (Elapsed() >= limit)
            throw CommandFailed(fmt::format("the {} was still up after {} s of game time",
                                            consent ? "consent popup" : "loading screen", StartLimit));
    }
    if (!_options.Enter || HasEnded())
        return;
    auto* report = _engine->Find<GameReport>();
    const std::string target = std::to_string(*_options.Enter);
    if (!report || !report->Enter(*_options.Enter))
        throw CommandFailed(fmt::format("there is no restaurant {} to enter", target));
    const double until = Elapsed() + StartLimit;
    while (!HasEnded() && report->Restaurant() != target)
    {
        if (Elapsed() >= until)
            throw CommandFailed(
                fmt::format("restaurant {} was not entered after {} s of game time", target, StartLimit));
        Step();
    }
}

void Driver::TapCommand(std::string_view rest, const Arguments& words)
{
    if (words.size() < 2)
        throw BadCommand("usage: tap X Y, or tap LABEL");
    if (words.size() == 3)
    {
        double number = 0.0;
        const auto isNumber = [&number](std::string_view word) {
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
            return error == std::errc() && end == word.data() + word.size();
        };
        if (isNumber(words[1]) && isNumber(words[2]))
        {
            Tap(Pixel(words[1], words[2]));
            return;
        }
    }
    for (const VisibleButton& button : ReadScreen(*_engine).Buttons)
        if (button.Text == rest || button.Name == rest)
        {
            Tap(PixelToScreen({button.X, button.Y}, _engine->Screen().Size));
            return;
        }
    throw CommandFailed(fmt::format("no visible button has the text or name \"{}\"", rest));
}

void Driver::Screen(Answer& fields)
{
    const VisibleScreen screen = ReadScreen(*_engine);
    fields["texts"] = screen.Texts;
    Answer buttons = Answer::array();
    for (const VisibleButton& button : screen.Buttons)
        buttons.push_back({{"name", button.Name},
                           {"text", button.Text},
                           {"x", button.X},
                           {"y", button.Y},
                           {"enabled", button.Enabled}});
    fields["buttons"] = std::move(buttons);
    // What lies on the floor, in the same pixels as the buttons, so that a player outside can tap it too.
    Answer sights = Answer::array();
    if (const auto* report = _engine->Find<GameReport>())
        for (const Sight& sight : report->Sights())
        {
            const Vector2Int pixel = ScreenToPixel(sight.At, _engine->Screen().Size);
            sights.push_back({{"kind", sight.Kind},
                              {"x", pixel.x},
                              {"y", pixel.y},
                              {"price", sight.Price},
                              {"affordable", sight.Affordable}});
        }
    fields["sights"] = std::move(sights);
    Answer pointers = Answer::array();
    if (const auto* report = _engine->Find<GameReport>())
        for (const Vector2 tip : report->Pointers())
        {
            const Vector2Int pixel = ScreenToPixel(tip, _engine->Screen().Size);
            pointers.push_back({{"x", pixel.x}, {"y", pixel.y}});
        }
    fields["pointers"] = std::move(pointers);
}

// Tiles pictures of one size, each at half its size, left to right and top to bottom, with a gap of the ink colour.
void Driver::Sheet(const Arguments& words)
{
    const double columns = ParseNumber(words[2], "COLUMNS");
    if (columns < 1 || columns != std::floor(columns))
        throw BadCommand("COLUMNS must be a whole number, 1 or more");
    std::vector<Image> pictures;
    for (std::size_t i = 3; i < words.size(); ++i)
    {
        const std::string file(words[i]);
        std::ifstream in(file, std::ios::binary);
        if (!in)
            throw CommandFailed(fmt::format("there is no picture {}", file));
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        pictures.push_back(Image::Decode(std::as_bytes(std::span(bytes.data(), bytes.size())), file));
        if (pictures.back().Width != pictures.front().Width || pictures.back().Height != pictures.front().Height)
            throw CommandFailed(fmt::format("{} is not the size of {}", file, words[3]));
    }
    constexpr int Gap = 6;
    const int across = std::min(int(columns), int(pictures.size()));
    const int down = (int(pictures.size()) + across - 1) / across;
    const int w = pictures.front().Width / 2, h = pictures.front().Height / 2;
    Image sheet{across * (w + Gap) + Gap, down * (h + Gap) + Gap, {}};
    sheet.Rgba.resize(std::size_t(sheet.Width) * std::size_t(sheet.Height) * 4);
    for (std::size_t i = 0; i < sheet.Rgba.size(); i += 4)
        sheet.Rgba[i] = 0x33, sheet.Rgba[i + 1] = 0x30, sheet.Rgba[i + 2] = 0x4A, sheet.Rgba[i + 3] = 0xFF;
    for (std::size_t n = 0; n < pictures.size(); ++n)
    {
        const Image& picture = pictures[n];
        const int left = Gap + int(n) % across * (w + Gap), top = Gap + int(n) / across * (h + Gap);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c)
                {
                    // The mean of the four pixels that this one stands for.
                    int sum = 0;
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx)
                            sum += picture.Rgba[(std::size_t(2 * y + dy) * std::size_t(picture.Width) +
                                                 std::size_t(2 * x + dx)) *
                                                    4 +
                                                std::size_t(c)];
                    sheet.Rgba[(std::size_t(top + y) * std::size_t(sheet.Width) + std::size_t(left + x)) * 4 +
                               std::size_t(c)] = std::uint8_t(sum / 4);
                }
    }
    sheet.SavePng(std::string(words[1]));
}

void Driver::Shot(std::string_view file, Answer& fields)
{
    if (!_renderer)
        throw CommandFailed(fmt::format("shots cannot be taken: {}", _noShots));
    _gl->MakeCurrent();
    _renderer->Render();
    _renderer->Screenshot().SavePng(std::string(file));
    fields["draws"] = _renderer->LastFrame().DrawCalls;
    fields["triangles"] = _renderer->LastFrame().Triangles;
}

void Driver::Bot(const Arguments& words, Answer& fields)
{
    Expect(words, 1, 2, "bot SECONDS [ID]");
    const double seconds = ParseNumber(words[1], "SECONDS");
    if (seconds < 0)
        throw BadCommand("SECONDS cannot be negative");
    const std::optional<std::string> target = words.size() > 2 ? std::optional<std::string>(words[2]) : std::nullopt;
    auto* report = _engine->Find<GameReport>();
    if (!report || !report->Restaurant())
        throw CommandFailed("the bot needs a restaurant to play, and the game has none to give it yet");

    // Time per restaurant runs from the frame it was first live to the frame the next one was.
    struct Stay
    {
        std::string Id;
        double From = 0.0;
        double To = 0.0;
        // When the last price was paid there.
        double Bought = 0.0;
    };
    std::vector<Stay> stays;
    const double start = Elapsed(), end = start + seconds;
    BotTally tally;
    bool reached = false;
    // The longest stretch in which nothing could be bought (no station level, upgrade or restaurant was affordable)
    // and that a purchase ended; one still running at the end, as in a city's last restaurant with everything
    // bought, is told apart.
    double waitFrom = -1.0, longestWait = 0.0;
    const auto note = [&] {
        const std::optional<std::string> restaurant = report->Restaurant();
        if (restaurant && (stays.empty() || stays.back().Id != *restaurant))
            stays.push_back({*restaurant, Elapsed(), Elapsed(), Elapsed()});
        if (!stays.empty())
            stays.back().To = Elapsed();
        if (!restaurant)
            return;
        const Offers offers = report->CurrentOffers();
        bool affordable = offers.Upgrade.has_value() || offers.NextRestaurant;
        for (const Sight& sight : report->Sights())
            affordable = affordable || (sight.Kind == "station" && sight.Affordable);
        if (affordable && waitFrom >= 0.0)
        {
            longestWait = std::max(longestWait, Elapsed() - waitFrom);
            waitFrom = -1.0;
        }
        else if (!affordable && waitFrom < 0.0)
            waitFrom = Elapsed();
    };
    // The running event's tiers: how many were won before the run, and when each later one was, from its start.
    int tiersWon = report->CurrentOffers().EventTiersWon, tierCount = 0;
    Answer tierTimes = Answer::array();
    const auto noteTiers = [&] {
        const Offers offers = report->CurrentOffers();
        tierCount = std::max(tierCount, offers.EventTiers);
        for (; tiersWon < offers.EventTiersWon; ++tiersWon)
            tierTimes.push_back(Rounded(Elapsed() - start));
    };
    while (Elapsed() < end && !HasEnded())
    {
        note();
        noteTiers();
        if (target && report->Restaurant() == *target)
        {
            reached = true;
            break;
        }
        const int bought = tally.Bought;
        if (tally.Bought != tally.BoughtAtFloorTaps)
        {
            tally.FloorTaps.clear();
            tally.BoughtAtFloorTaps = tally.Bought;
        }
        // A tap is answered within its frame, but panels slide in: give each a moment before reading it again.
        const double pause = std::min(BotMove(tally) ? 0.35 : 0.5, end - Elapsed());
        if (tally.Bought > bought && !stays.empty())
            stays.back().Bought = Elapsed();
        // At least a frame, so that a remainder shorter than one still ends the run.
        RunFrames(std::max<std::int64_t>(1, std::llround(pause / _options.FrameSeconds)));
    }
    note();
    noteTiers();
    if (target && report->Restaurant() == *target)
        reached = true;

    fields["played"] = Rounded(Elapsed() - start);
    fields["taps"] = tally.Taps;
    fields["bought"] = tally.Bought;
    fields["reached"] = reached;
    Answer times = Answer::array();
    for (const Stay& stay : stays)
        times.push_back({{"id", stay.Id},
                         {"entered", Rounded(stay.From - start)},
                         {"seconds", Rounded(stay.To - stay.From)},
                         {"lastBought", Rounded(stay.Bought - stay.From)}});
    fields["restaurants"] = std::move(times);
    fields["longestWait"] = Rounded(longestWait);
    fields["waiting"] = Rounded(waitFrom >= 0.0 ? Elapsed() - waitFrom : 0.0);
    fields["tiersWon"] = tiersWon;
    fields["tiers"] = tierCount;
    fields["tierTimes"] = std::move(tierTimes);
}

namespace
{

// A cost as the game writes it on an upgrade's button: digits and a decimal point, then at most a short suffix.
bool IsPlainPrice(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.'))
        ++i;
    if (i == 0)
        return false;
    const std::size_t digits = i;
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])))
        ++i;
    return i == text.size() && i - digits <= 3;
}

bool StartsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

} // namespace

// The bot taps only buttons whose texts it knows, so that nothing it taps pays, plays an ad or opens the shop.
bool Driver::BotMove(BotTally& tally)
{
    auto& report = *_engine->Find<GameReport>();
    const Vector2Int size = _engine->Screen().Size;
    const VisibleScreen screen = ReadScreen(*_engine);
    const auto find = [&](auto&& matches) -> const VisibleButton* {
        for (const VisibleButton& button : screen.Buttons)
            if (matches(button))
                return &button;
        return nullptr;
    };
    const auto tap = [&](const VisibleButton& button) {
        Tap(PixelToScreen({button.X, button.Y}, size));
        ++tally.Taps;
        return true;
    };
    const auto buy = [&](const VisibleButton& button) {
        ++tally.Bought;
        return tap(button);
    };
    const auto text = [&](std::string_view wanted) {
        return find([&](const VisibleButton& b) { return b.Enabled && b.Text == wanted; });
    };

    // A lesson's arrow: the button nearest to it, which it points at.
    for (const Vector2 tip : report.Pointers())
    {
        const Vector2Int at = ScreenToPixel(tip, size);
        const VisibleButton* pointed = nullptr;
        float nearest = float(size.y) * 0.15f;
        for (const VisibleButton& button : screen.Buttons)
        {
            const float distance = std::hypot(float(button.X - at.x), float(button.Y - at.y));
            if (button.Enabled && distance < nearest)
            {
                nearest = distance;
                pointed = &button;
            }
        }
        if (pointed)
        {
            int& tries = tally.Unwrapping[{pointed->X, -1 - pointed->Y}];
            if (tries++ < UnwrapTries)
                return tap(*pointed);
        }
    }

    // Panels that open by themselves and ask only for a tap: a new city, the grand opening, the earnings while away.
    // The city's greeting stands over the grand opening and goes first.
    if (const VisibleButton* cook = text("Let's cook"))
        return tap(*cook);
    if (const VisibleButton* open = text("Open"))
        return tap(*open);
    if (const VisibleButton* collect = text("Collect"))
        return tap(*collect);

    if (!report.Restaurant())
        return false;
    const Offers offers = report.CurrentOffers();
    if (BotTravel(screen, offers, tally))
        return true;
    const std::vector<Sight> sights = report.Sights();
    // Clear of the top bar and of the buttons and panels along the bottom...
    const auto inBand = [&](Vector2 at) {
        const float fromTop = float(size.y) - at.y;
        return at.x >= 0.0f && at.x < float(size.x) && fromTop > float(size.y) * 0.12f &&
               fromTop < float(size.y) * 0.72f;
    };
    // ...and of any button over the floor.
    const auto inReach = [&](Vector2 at) { return inBand(at) && !TakenByInterface(*_engine, at); };
    // Where a tap reaches the thing now: its own place, else one of the others it opens from.
    const auto reach = [&](const Sight& sight) -> std::optional<Vector2> {
        if (inReach(sight.At))
            return sight.At;
        for (const Vector2 also : sight.Also)
            if (inReach(also))
                return also;
        // The edge of it that shows beside a button over it: a tap within a tile still finds it. One beyond the band
        // is scrolled to instead.
        if (!inBand(sight.At))
            return std::nullopt;
        const float step = float(size.x) * 0.09f;
        for (const Vector2 edge :
             {Vector2{step, 0.0f}, Vector2{0.0f, -step}, Vector2{0.0f, step}, Vector2{-step, 0.0f}})
            if (inReach(sight.At + edge))
                return sight.At + edge;
        return std::nullopt;
    };
    // The cheapest thing the cash covers: a station's level (or its opening) or a restaurant upgrade. Of the stations,
    // the cheapest that can be tapped where the camera stands, else the cheapest, which the camera scrolls to.
    const Sight* station = nullptr;
    for (const bool reachable : {true, false})
    {
        for (const Sight& sight : sights)
            if (sight.Kind == "station" && sight.Affordable && (!reachable || reach(sight)) &&
                (!station || sight.Price < station->Price))
                station = &sight;
        if (station)
            break;
    }
    const bool upgradeFirst = offers.Upgrade && (!station || *offers.Upgrade <= station->Price);
    const auto close = [&]() -> bool {
        if (const VisibleButton* button = find([](const VisibleButton& b) {
                return b.Enabled && (b.Name == "Close" || b.Text == "Close" || b.Text == "Not yet");
            }))
            return tap(*button);
        return false;
    };

    // The next restaurant's panel: buy it, else leave.
    if (const VisibleButton* notYet = text("Not yet"))
    {
        if (const VisibleButton* restaurant =
                find([](const VisibleButton& b) { return b.Enabled && StartsWith(b.Text, "Buy "); }))
            return buy(*restaurant);
        return tap(*notYet);
    }
    // A station's panel: buy its level while that is the cheapest thing to buy, else close it. Its button is told by
    // its name as well, since the sign of a locked area says "Open area".
    if (const VisibleButton* level = find([](const VisibleButton& b) {
            return b.Name == "Button Upgrade" &&
                   (StartsWith(b.Text, "Upgrade ") || StartsWith(b.Text, "Open ") || b.Text == "Top level");
        }))
    {
        // The open station's level while the cash covers it and no upgrade costs less; the panel may cover the
        // others, so it is not weighed against them.
        const Sight* open = nullptr;
        for (const Sight& sight : sights)
            if (sight.Kind == "station" && sight.Selected)
                open = &sight;
        const bool worth =
            open && open->Affordable && !(offers.Upgrade && *offers.Upgrade <= open->Price) && !offers.NextRestaurant;
        if (worth && level->Enabled && level->Text != "Top level")
            return buy(*level);
        return close();
    }
    // The skills: each one that its slot on the bar shows ready gets a dish, when it asks for one, and is started.
    for (std::size_t k = 0; k < offers.SkillsReady.size(); ++k)
        if (!offers.SkillsReady[k])
            tally.Starting.erase(k);
    const auto startable = [&](std::size_t k) {
        return k < offers.SkillsReady.size() && offers.SkillsReady[k] && tally.Starting[k] < SkillTries;
    };
    if (std::find(screen.Texts.begin(), screen.Texts.end(), "Pick a dish") != screen.Texts.end())
    {
        // The last open dish: the newest station, which sells for the most.
        const VisibleButton* dish = nullptr;
        for (const VisibleButton& button : screen.Buttons)
            if (button.Enabled && !button.Text.empty() && button.Text != "Close")
                dish = &button;
        if (dish)
            return tap(*dish);
        return close();
    }
    // The skills popup has a row for each skill, in the bar's order; a running or resting row keeps its button, under
    // another text, so the rows are told by the button's name.
    std::vector<const VisibleButton*> rows;
    for (const VisibleButton& button : screen.Buttons)
        if (button.Name == "Button Start")
            rows.push_back(&button);
    if (!rows.empty())
    {
        for (std::size_t k = 0; k < rows.size(); ++k)
            if (startable(k) && rows[k]->Enabled && (rows[k]->Text == "Start" || rows[k]->Text == "Choose a dish"))
            {
                ++tally.Starting[k];
                return tap(*rows[k]);
            }
        // A skill that the bar shows ready but whose row offers no start counts a try, so that the skills screen
        // is not opened for it again and again.
        for (std::size_t k = 0; k < offers.SkillsReady.size(); ++k)
            if (startable(k))
                ++tally.Starting[k];
        return close();
    }

    // The upgrades list: rows in price order, so the first one that can be bought is the cheapest.
    if (const VisibleButton* closeList = text("Close"))
    {
        // Opened for its cheapest row, or by the lesson that shows it.
        if (offers.Upgrade && !offers.NextRestaurant)
            if (const VisibleButton* row =
                    find([](const VisibleButton& b) { return b.Enabled && IsPlainPrice(b.Text); }))
                return buy(*row);
        return tap(*closeList);
    }

    // Whatever else opened by itself over the floor is closed again, politely.
    if (const VisibleButton* dim = find([](const VisibleButton& b) { return b.Name == "Dim"; }))
    {
        if (const VisibleButton* later = text("Not now"))
            return tap(*later);
        if (close())
            return true;
        // A screen that asks for a tap anywhere, as a chest does before it opens and while it shows what it held.
        return tap(*dim);
    }

    // On the floor: what is wrapped or lying there first, then the cheapest purchase.
    const auto tapFloor = [&](const Sight& sight) {
        // A point tapped again and again to no end (beside a station, out of its reach) makes way for a scroll.
        const std::optional<Vector2> at = reach(sight);
        if (at && tally.FloorTaps[{int(std::lround(at->x)), int(std::lround(at->y))}]++ < FloorTries)
        {
            Tap(*at);
            ++tally.Taps;
            return true;
        }
        // Scroll the camera towards it: a drag moves the floor with the finger. It goes to the middle of the free
        // stretch of the band nearest to it, which beside a column of buttons may be short.
        const float middle = float(size.y) * 0.45f;
        float target = middle, best = -1.0f;
        for (float y = 0.0f, runFrom = -1.0f; y <= float(size.y); y += 4.0f)
        {
            const bool free = y < float(size.y) && inReach({sight.At.x, y});
            if (free && runFrom < 0.0f)
                runFrom = y;
            if (!free && runFrom >= 0.0f)
            {
                const float centre = 0.5f * (runFrom + y - 4.0f);
                if (best < 0.0f || std::abs(centre - sight.At.y) < best)
                {
                    best = std::abs(centre - sight.At.y);
                    target = centre;
                }
                runFrom = -1.0f;
            }
        }
        const float shift = std::clamp(target - sight.At.y, -float(size.y) * 0.3f, float(size.y) * 0.3f);
        const Vector2 from{float(size.x) * 0.5f, middle - shift * 0.5f};
        Drag(from, from + Vector2{0.0f, shift}, true);
        RunSeconds(0.2);
        return true;
    };
    // A lesson darkens everything but the button it shows, the city map's included: follow it.
    if (!find([](const VisibleButton& b) { return b.Name == "Map"; }))
    {
        if (const VisibleButton* upgrades = text("Upgrades"))
            return tap(*upgrades);
        // A screen over the restaurant, such as the character's, that no lesson holds open: back to the floor.
        if (close())
            return true;
    }
    // An area's sign carries its button, which is what a player taps.
    if (const VisibleButton* area = text("Open area"))
    {
        int& tries = tally.Unwrapping[{area->X, -1 - area->Y}];
        if (tries++ < UnwrapTries)
            return tap(*area);
    }
    for (const Sight& sight : sights)
        if (sight.Kind == "gift" || sight.Kind == "lock")
        {
            int& tries = tally.Unwrapping[{int(std::lround(sight.At.x)), int(std::lround(sight.At.y))}];
            if (tries++ < UnwrapTries && tapFloor(sight))
                return true;
        }
    if (offers.NextRestaurant)
        if (const VisibleButton* next = text("Next"))
            return tap(*next);
    for (std::size_t k = 0; k < offers.SkillsReady.size(); ++k)
        if (startable(k))
            if (const VisibleButton* skills = text("Skills"))
                return tap(*skills);
    if (upgradeFirst)
        if (const VisibleButton* upgrades = text("Upgrades"))
            return tap(*upgrades);
    if (station)
        return tapFloor(*station);
    for (const Sight& sight : sights)
        if (sight.Kind == "tip" && inReach(sight.At))
            return tapFloor(sight);
    return false;
}

bool Driver::BotTravel(const VisibleScreen& screen, const Offers& offers, BotTally& tally)
{
    const Vector2Int size = _engine->Screen().Size;
    const auto find = [&](auto&& matches) -> const VisibleButton* {
        for (const VisibleButton& button : screen.Buttons)
            if (button.Enabled && matches(button))
                return &button;
        return nullptr;
    };
    const auto shows = [&](std::string_view start) {
        return std::any_of(screen.Texts.begin(), screen.Texts.end(),
                           [&](const std::string& text) { return StartsWith(text, start); });
    };
    const auto tap = [&](const VisibleButton& button) {
        Tap(PixelToScreen({button.X, button.Y}, size));
        ++tally.Taps;
        return true;
    };
    if (tally.Bought != tally.BoughtAtTravelTaps)
    {
        tally.TravelTaps = 0;
        tally.BoughtAtTravelTaps = tally.Bought;
    }
    const auto sideButton = [&](std::string_view name) -> bool {
        if (tally.TravelTaps >= TravelTries)
            return false;
        if (find([](const VisibleButton& b) { return b.Name == "Dim"; }))
            return false;
        if (const VisibleButton* button = find([&](const VisibleButton& b) { return b.Name == name; }))
        {
            ++tally.TravelTaps;
            return tap(*button);
        }
        return false;
    };

    // The flight's panel, which also says where it goes ("Take off" alone is also the equipment screen's).
    if (shows("Fly to "))
        if (const VisibleButton* fly = find([](const VisibleButton& b) { return b.Text == "Take off"; }))
            return tap(*fly);
    // An event that is over: its time-up block's button, else the side button that leaves, once nothing covers it.
    if (offers.EventOver)
    {
        if (const VisibleButton* leave = find([](const VisibleButton& b) { return b.Text == "Leave"; }))
            return tap(*leave);
        return sideButton("LeaveEvent");
    }
    // The event's panel while the event can be played: in, as a player who has nothing else to do here would.
    if (offers.EventPlayable && shows("Event ends in"))
        if (const VisibleButton* play = find([](const VisibleButton& b) { return b.Text == "Play"; }))
            return tap(*play);
    if (offers.NextCity)
        return sideButton("FlyToNextCity");
    if (offers.EventPlayable)
        return sideButton("OpenEvent");
    return false;
}

void Driver::Monkey(double seconds, Answer& fields)
{
    Random& random = _monkey;
    const Vector2Int size = _engine->Screen().Size;
    const auto anywhere = [&] { return PixelToScreen({random.Range(0, size.x), random.Range(0, size.y)}, size); };
    int taps = 0, holds = 0, drags = 0, pauses = 0, outcomes = 0;
    const double end = Elapsed() + seconds;
    while (Elapsed() < end && !HasEnded())
    {
        const float roll = random.Value();
        if (roll < 0.55f)
        {
            // Mostly what a player would press, else anywhere. The screen is read only when a button is wanted: the
            // reading is most of what a tap costs the driver.
            std::vector<VisibleButton> buttons;
            if (roll < 0.45f)
                buttons = ReadScreen(*_engine).Buttons;
            if (!buttons.empty())
            {
                const VisibleButton& button = buttons[std::size_t(random.Range(0, int(buttons.size())))];
                Tap(PixelToScreen({button.X, button.Y}, size));
            }
            else
                Tap(anywhere());
            ++taps;
        }
        else if (roll < 0.63f)
        {
            Hold(anywhere(), random.Range(0.2f, 1.5f));
            ++holds;
        }
        else if (roll < 0.73f)
        {
            Drag(anywhere(), anywhere());
            ++drags;
        }
        else if (roll < 0.77f)
        {
            // From a glance at another app to a night away.
            const float minutes = random.Value() < 0.7f ? random.Range(0.05f, 5.0f) : random.Range(5.0f, 720.0f);
            Away(minutes * 60.0);
            ++pauses;
        }
        else if (roll < 0.80f)
        {
            auto& providers = LocalProviders::Of(*_engine);
            const auto names = providers.Names();
            if (!names.empty())
            {
                const std::string& name = names[std::size_t(random.Range(0, int(names.size())))];
                const auto& choices = providers.Outcomes(name);
                providers.Set(name, choices[std::size_t(random.Range(0, int(choices.size())))]);
                ++outcomes;
            }
        }
        else
            RunFrames(random.Range(1, 90));
    }
    fields["taps"] = taps;
    fields["holds"] = holds;
    fields["drags"] = drags;
    fields["pauses"] = pauses;
    fields["outcomes"] = outcomes;
}

Answer Driver::Standard(bool ok, const std::string& error, Answer fields)
{
    Answer answer;
    answer["ok"] = ok;
    if (!ok)
        answer["error"] = error;
    Engine& engine = *_engine;
    answer["frame"] = engine.Time().FrameCount();
    answer["seconds"] = Rounded(Elapsed());
    const auto* report = engine.Find<GameReport>();
    answer["restaurant"] = nullptr;
    answer["mode"] = "Normal";
    answer["cash"] = 0.0;
    answer["gems"] = 0.0;
    answer["sales"] = 0.0;
    answer["entities"] = 0;
    if (report)
    {
        try
        {
            if (auto restaurant = report->Restaurant())
                answer["restaurant"] = *restaurant;
            answer["mode"] = report->Mode();
            answer["cash"] = report->Cash();
            answer["gems"] = report->Gems();
            answer["sales"] = report->Sales();
            answer["entities"] = report->Entities();
        }
        catch (const std::exception& failure)
        {
            engine.Console().LogException("the playtest's reading of the game", failure);
        }
    }
    answer["objects"] = engine.Scene().ObjectCount();
    answer["tweens"] = engine.Tweens().ActiveCount();
    answer["errors"] = engine.Console().ErrorCount();
    answer["exceptions"] = engine.ExceptionCount();
    for (auto& [key, value] : fields.items())
        answer[key] = std::move(value);
    return answer;
}

} // namespace brindle::playtest
