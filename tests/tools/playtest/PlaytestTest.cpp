#include "../../engine/io/TemporaryFolder.h"
#include "../../engine/showcase/Process.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace brindle
{
namespace
{

using namespace std::chrono_literals;
using nlohmann::json;
using testing::Process;

const std::string Showcase = BRINDLE_PLAYTEST_SHOWCASE;
const std::string Models = "tests/engine/render/scene";

// The driver as outside scripts see it: a program that answers each line with one line of JSON.
class Playtest
{
public:
    explicit Playtest(std::vector<std::string> arguments, const std::string& program = Showcase)
    {
        arguments.insert(arguments.begin(), program);
        if (program == Showcase)
            arguments.insert(arguments.end(), {"--assets", Models});
        _process = std::make_unique<Process>(
            Process::Setup{.Arguments = arguments, .Environment = {"TZ=UTC"}, .ErrorFile = "/dev/null"});
    }

    json Send(const std::string& command)
    {
        _process->Write(command + "\n");
        const auto line = _process->ReadLine(120s);
        if (!line)
            throw std::runtime_error("no answer to " + command);
        Lines.push_back(*line);
        return json::parse(*line);
    }

    // Ends the input, as a script does when it is done, and gives the exit status.
    int Finish()
    {
        _process->CloseInput();
        while (auto line = _process->ReadLine(120s))
            Lines.push_back(*line);
        return _process->Wait(120s).value_or(-1);
    }

    std::vector<std::string> Lines;

private:
    std::unique_ptr<Process> _process;
};

const json* Button(const json& screen, const std::string& name)
{
    for (const json& button : screen["buttons"])
        if (button["name"] == name)
            return &button;
    return nullptr;
}

TEST(Playtest, PlaysTheShowcaseThroughItsCommands)
{
    Playtest run({"--size", "540x960"});
    json answer = run.Send("state");
    for (const char* field : {"ok", "frame", "seconds", "restaurant", "mode", "cash", "gems", "sales", "entities",
                              "objects", "errors", "exceptions"})
        EXPECT_TRUE(answer.contains(field)) << field;
    EXPECT_EQ(answer["frame"], 0);
    EXPECT_TRUE(answer["restaurant"].is_null());
    EXPECT_GT(answer["objects"].get<int>(), 100);

    // The consent is asked before anything else can be pressed.
    json screen = run.Send("screen");
    ASSERT_NE(Button(screen, "Accept"), nullptr);
    EXPECT_EQ(Button(screen, "Serve"), nullptr);

    answer = run.Send("start");
    EXPECT_TRUE(answer["ok"]);
    EXPECT_EQ(answer["restaurant"], "showcase");
    // 1.5 s of loading at 60 frames a second, and the tap on the consent.
    EXPECT_GE(answer["seconds"].get<double>(), 1.5);
    EXPECT_LT(answer["seconds"].get<double>(), 1.7);

    const std::int64_t frame = run.Send("frames 10")["frame"];
    answer = run.Send("wait 0.5");
    EXPECT_EQ(answer["frame"], frame + 30);

    screen = run.Send("screen");
    const auto& texts = screen["texts"];
    for (const char* text :
         {"Today: plum tart and the full menu", "Menu", "Cherry cake", "Tap Serve to send out the order"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    const json* serve = Button(screen, "Serve");
    ASSERT_NE(serve, nullptr);
    EXPECT_EQ((*serve)["text"], "Serve");
    EXPECT_TRUE((*serve)["enabled"]);
    // Of the showcase's buttons only Serve shows through the overlay's hole; the rows are seen, not reached.
    EXPECT_EQ(Button(screen, "Cherry cake"), nullptr);

    answer = run.Send("tap Serve");
    EXPECT_TRUE(answer["ok"]);
    EXPECT_EQ(answer["sales"], 10.0);
    EXPECT_EQ(answer["entities"], 1);

    // The list is cut by its mask: its first rows can be tapped, the last cannot be seen.
    screen = run.Send("screen");
    EXPECT_EQ(Button(screen, "Bean stew"), nullptr);
    const json* cake = Button(screen, "Cherry cake");
    ASSERT_NE(cake, nullptr);
    answer = run.Send(fmt::format("tap {} {}", (*cake)["x"].get<int>(), (*cake)["y"].get<int>()));
    EXPECT_EQ(answer["entities"], 2);

    // A drag up the list scrolls it and presses nothing.
    const int x = (*cake)["x"], y = (*cake)["y"];
    answer = run.Send(fmt::format("drag {} {} {} {}", x, y + 150, x, y - 150));
    EXPECT_EQ(answer["entities"], 2);
    run.Send("wait 1");
    screen = run.Send("screen");
    ASSERT_NE(Button(screen, "Bean stew"), nullptr);
    EXPECT_EQ(Button(screen, "Cherry cake"), nullptr);

    const auto shot = std::filesystem::path(::testing::TempDir()) / "playtest-showcase.png";
    std::filesystem::remove(shot);
    answer = run.Send("shot " + shot.string());
    EXPECT_TRUE(answer["ok"]) << answer.dump();
    EXPECT_GT(answer["draws"].get<int>(), 5);
    EXPECT_GT(answer["triangles"].get<int>(), 10000);
    std::ifstream png(shot, std::ios::binary);
    char signature[8] = {};
    png.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");

    // Time away moves the clock, not the frames.
    const json before = run.Send("state");
    answer = run.Send("away 3600");
    EXPECT_EQ(answer["frame"], before["frame"]);
    EXPECT_EQ(answer["seconds"], before["seconds"]);

    // The showcase has nothing the bot would buy: it waits out its time, and that is no failure.
    answer = run.Send("bot 60");
    EXPECT_TRUE(answer["ok"]) << answer.dump();
    EXPECT_NEAR(answer["played"].get<double>(), 60.0, 0.1);
    EXPECT_FALSE(answer["reached"]);
    for (const char* field : {"taps", "bought", "restaurants", "longestWait"})
        EXPECT_TRUE(answer.contains(field)) << field;

    EXPECT_TRUE(run.Send("key Escape")["ok"]);
    EXPECT_TRUE(run.Send("type hello there")["ok"]);
    EXPECT_TRUE(run.Send("provider network offline")["ok"]);
    EXPECT_TRUE(run.Send("hold 10 500 0.5")["ok"]);
    EXPECT_EQ(run.Send("state")["errors"], 0);
    EXPECT_EQ(run.Finish(), 0);
}

TEST(Playtest, TheSameCommandsGiveTheSameAnswers)
{
    const auto shot = std::filesystem::path(::testing::TempDir()) / "playtest-again.png";
    const std::vector<std::string> commands = {"start",     "monkey 20",
                                               "screen",    "tap Serve",
                                               "away -120", "provider network offline",
                                               "monkey 10", "shot " + shot.string(),
                                               "state"};
    std::vector<std::string> first;
    int firstStatus = -1;
    for (int run = 0; run < 2; ++run)
    {
        Playtest playtest({"--seed", "7", "--now", "2026-03-01T08:30:00Z", "--dt", "0.05"});
        for (const auto& command : commands)
            playtest.Send(command);
        const int status = playtest.Finish();
        if (run == 0)
        {
            first = playtest.Lines;
            firstStatus = status;
        }
        else
        {
            EXPECT_EQ(playtest.Lines, first);
            EXPECT_EQ(status, firstStatus);
        }
    }
    // The monkey pressed things, the Break button among them.
    EXPECT_GT(json::parse(first[1])["taps"].get<int>(), 5);
    EXPECT_GT(json::parse(first.back())["exceptions"].get<int>(), 0);
    EXPECT_EQ(firstStatus, 1);
}

TEST(Playtest, ExitStatusesTellWhatWentWrong)
{
    struct Case
    {
        std::vector<std::string> Arguments;
        std::vector<std::string> Commands;
        int Status;
        std::size_t Answers;
    };
    const std::vector<Case> cases = {
        {{"--size", "12"}, {"state"}, 2, 0},
        {{"--dt", "0"}, {"state"}, 2, 0},
        {{"--now", "yesterday"}, {"state"}, 2, 0},
        {{"--frobnicate"}, {"state"}, 2, 0},
        {{}, {"dance", "state"}, 2, 2},
        {{}, {"frames many"}, 2, 1},
        {{}, {"tap 5000 5"}, 2, 1},
        {{}, {"start", "tap Nowhere"}, 1, 2},
        {{}, {"start", "state"}, 0, 2},
        // An exception that reaches the frame loop: counted in every later answer.
        {{}, {"start", "tap Serve", "tap Break", "frames 2", "state"}, 1, 5},
        // Ends at once: later lines are not read.
        {{}, {"frames 2", "kill", "state"}, 0, 2},
        {{}, {"dance", "kill", "state"}, 2, 2},
    };
    for (const Case& test : cases)
    {
        Playtest run(test.Arguments);
        for (const auto& command : test.Commands)
        {
            try
            {
                run.Send(command);
            }
            catch (const std::exception&)
            {
                break;
            }
        }
        EXPECT_EQ(run.Finish(), test.Status) << test.Commands.front();
        EXPECT_EQ(run.Lines.size(), test.Answers) << test.Commands.front();
    }

    Playtest broken({});
    broken.Send("start");
    broken.Send("tap Serve");
    EXPECT_TRUE(broken.Send("tap Break")["ok"]);
    const json answer = broken.Send("frames 2");
    EXPECT_EQ(answer["exceptions"], 1);
    EXPECT_GE(answer["errors"].get<int>(), 1);
    EXPECT_EQ(broken.Finish(), 1);
}

TEST(Playtest, KeepsTheGamesFilesInTheDataFolderButNotWhenKilled)
{
    const TemporaryFolder dataFolder("playtest-data");
    const std::filesystem::path& data = dataFolder.Path;
    {
        Playtest first({"--data", data.string()});
        first.Send("start");
        // A second copy on the same folder says why it cannot run and changes nothing.
        const auto [output, code] = testing::RunToEnd({Showcase, "--data", data.string(), "--assets", Models});
        EXPECT_EQ(code, 1);
        EXPECT_EQ(first.Finish(), 0);
    }
    ASSERT_TRUE(std::filesystem::exists(data / "settings.json"));
    {
        Playtest again({"--data", data.string()});
        EXPECT_EQ(Button(again.Send("screen"), "Accept"), nullptr);
        EXPECT_EQ(again.Finish(), 0);
    }

    const TemporaryFolder killedFolder("playtest-killed");
    const std::filesystem::path& killed = killedFolder.Path;
    {
        Playtest run({"--data", killed.string()});
        run.Send("start");
        run.Send("kill");
        EXPECT_EQ(run.Finish(), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(killed / "settings.json"));
}

TEST(Playtest, StartsTheRealGameAndRemembersTheConsent)
{
    const TemporaryFolder dataFolder("playtest-game");
    const std::filesystem::path& data = dataFolder.Path;
    {
        Playtest game({"--data", data.string()}, BRINDLE_PLAYTEST);
        // The game's local providers have joined by the time commands are read.
        EXPECT_TRUE(game.Send("provider mediation ready")["ok"]);
        game.Send("frames 2");
        json screen = game.Send("screen");
        bool asked = false;
        for (const json& button : screen["buttons"])
            asked = asked || button["text"] == "Accept";
        EXPECT_TRUE(asked) << screen.dump();

        const json answer = game.Send("start");
        EXPECT_TRUE(answer["ok"]) << answer.dump();
        EXPECT_EQ(answer["exceptions"], 0);
        EXPECT_GT(answer["entities"].get<int>(), 0);
        // Neither the popup nor the loading screen is in the way any more.
        screen = game.Send("screen");
        for (const json& button : screen["buttons"])
            EXPECT_NE(button["text"], "Accept");
        EXPECT_EQ(game.Finish(), 0);
    }
    Playtest again({"--data", data.string()}, BRINDLE_PLAYTEST);
    EXPECT_FALSE(again.Send("provider mediation sideways")["ok"]);
    again.Send("frames 2");
    const json remembered = again.Send("screen");
    for (const json& button : remembered["buttons"])
        EXPECT_NE(button["text"], "Accept");
    EXPECT_TRUE(again.Send("start")["ok"]);
    EXPECT_EQ(again.Finish(), 2);

    const auto [help, code] = testing::RunToEnd({BRINDLE_PLAYTEST, "--help"});
    EXPECT_EQ(code, 0);
    for (const char* option : {"--data", "--assets", "--seed", "--now", "--dt", "--size", "--debug"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(Playtest, ShowsAPanelOnTheGamesInterfaceAndItsCloseButtonClosesIt)
{
    Playtest game({}, BRINDLE_PLAYTEST);
    EXPECT_FALSE(game.Send("show KitSample")["ok"]) << "there is no interface before the start";
    game.Send("start");
    EXPECT_FALSE(game.Send("show NoSuchPanel")["ok"]);
    EXPECT_TRUE(game.Send("show KitSample")["ok"]);
    game.Send("wait 0.3");
    json screen = game.Send("screen");
    ASSERT_NE(Button(screen, "Button Upgrade"), nullptr) << screen.dump();
    ASSERT_NE(Button(screen, "Close"), nullptr);
    EXPECT_TRUE(game.Send("tap Close")["ok"]);
    game.Send("wait 0.3");
    screen = game.Send("screen");
    EXPECT_EQ(Button(screen, "Button Upgrade"), nullptr) << "closed and hidden";
    EXPECT_TRUE(game.Send("show Equipment Item Details UiView")["ok"]) << "a name with spaces is the rest of the line";
    EXPECT_EQ(game.Send("state")["exceptions"], 0);
    EXPECT_EQ(game.Finish(), 1) << "the failed shows";
}

TEST(Playtest, TheBotOpensBrindleCornerBuysItsWayOnAndStopsInTheRestaurantItWasSentTo)
{
    Playtest game({}, BRINDLE_PLAYTEST);
    game.Send("start");
    json answer = game.Send("bot 90");
    ASSERT_TRUE(answer["ok"]) << answer.dump();
    // The time ran out, and that is no failure; a tap under way is finished first.
    EXPECT_NEAR(answer["played"].get<double>(), 90.0, 1.0);
    EXPECT_FALSE(answer["reached"]);
    // The grand opening tapped away, the station opened and its gift unwrapped, then levels and upgrades bought.
    EXPECT_GE(answer["bought"].get<int>(), 5) << answer.dump();
    EXPECT_GT(answer["taps"].get<int>(), answer["bought"].get<int>());
    ASSERT_EQ(answer["restaurants"].size(), 1u);
    EXPECT_EQ(answer["restaurants"][0]["id"], "0");
    EXPECT_EQ(answer["restaurant"], "0");

    // On to the second restaurant of the city, and no further.
    answer = game.Send("bot 1800 1");
    ASSERT_TRUE(answer["ok"]) << answer.dump();
    EXPECT_TRUE(answer["reached"]);
    EXPECT_EQ(answer["restaurant"], "1");
    EXPECT_LT(answer["played"].get<double>(), 1800.0);
    EXPECT_EQ(answer["restaurants"].back()["id"], "1");
    EXPECT_EQ(answer["errors"], 0);
    EXPECT_EQ(answer["exceptions"], 0);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(Playtest, TheBotPlaysOnPastTheSignOfALockedArea)
{
    // The first restaurant on a floor whose terrace opens with a tap on its sign, shown from the start: the sign's
    // "Open area" is no station's button, and the bot goes on to open the kitchen.
    TemporaryFolder assets("brindle-assets");
    std::filesystem::copy("assets", assets.Path, std::filesystem::copy_options::recursive);
    std::ofstream(assets.Path / "restaurants/BrindleCorner.json")
        << R"({"RestaurantName": "Brindle Corner", "MaxStationLevel": 25, "Layout": "layouts/CornfieldGrill.plan",
               "RestaurantUpgradeConfig": "upgrades/Terrace",
               "Items": ["items/Pancakes", "items/ClamChowder", "items/FishFritters"]})";
    std::ofstream(assets.Path / "upgrades/Terrace.json") << R"({"TableCountUpgradeData": [
        {"Title": "One", "Price": 60, "CustomerCount": 2}, {"Title": "Two", "Price": 120, "CustomerCount": 2},
        {"Title": "Three", "Price": 180, "CustomerCount": 2}, {"Title": "Four", "Price": 240, "CustomerCount": 2},
        {"Title": "Five", "Price": 300, "CustomerCount": 2}]})";
    Playtest game({"--assets", assets.Path.string()}, BRINDLE_PLAYTEST);
    game.Send("start");
    game.Send("wait 1");
    game.Send("tap Open");
    game.Send("wait 1");
    ASSERT_NE(Button(game.Send("screen"), "Button Open area"), nullptr) << "the sign shows from the start";
    const json answer = game.Send("bot 90");
    ASSERT_TRUE(answer["ok"]) << answer.dump();
    EXPECT_GE(answer["bought"].get<int>(), 3) << answer.dump();
    EXPECT_EQ(game.Finish(), 0);
}

TEST(Playtest, TheBotStartsTheSkillsOnceARestaurantOffersThemAndTheirSlotsShowThemRunningOrResting)
{
    // The chain's third restaurant, entered fresh, offers the skills once its third station is open.
    Playtest game({"--enter", "2"}, BRINDLE_PLAYTEST);
    json answer = game.Send("start");
    ASSERT_EQ(answer["restaurant"], "2") << answer.dump();
    // A minute at a time until the bar shows each skill running or resting, while the bot is still in that restaurant.
    // Each slot of the bar writes the time left of a skill that runs or rests; a skill never started writes none. A
    // panel the bot has open may hide the bar for a while.
    std::string times;
    for (int minute = 0; minute < 20 && std::count(times.begin(), times.end(), 's') != 3; ++minute)
    {
        answer = game.Send("bot 60");
        ASSERT_EQ(answer["restaurant"], "2") << answer.dump();
        const json screen = game.Send("screen");
        if (const json* bar = Button(screen, "Skills"))
            times = bar->at("text");
    }
    EXPECT_EQ(std::count(times.begin(), times.end(), 's'), 3) << times;
    EXPECT_EQ(answer["exceptions"], 0);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(Playtest, TheBotPlaysTheRunningEventAndFliesOnFromACitysLastRestaurant)
{
    // A Thursday morning in a restaurant far enough along to be shown the event: the bot goes in and wins its tiers.
    {
        Playtest game({"--enter", "5", "--now", "2026-01-08T09:00:00Z"}, BRINDLE_PLAYTEST);
        game.Send("start");
        const json answer = game.Send("bot 120");
        ASSERT_TRUE(answer["ok"]) << answer.dump();
        EXPECT_EQ(answer["mode"], "Event");
        EXPECT_EQ(answer["tiers"], 6);
        EXPECT_GE(answer["tiersWon"].get<int>(), 1);
        EXPECT_EQ(answer["tierTimes"].size(), answer["tiersWon"].get<std::size_t>());
        EXPECT_EQ(game.Finish(), 0);
    }
    // Kettle Bay's last restaurant made small, so that its one station reaches its top soon: the bot takes off and
    // lands in the next city's first restaurant.
    TemporaryFolder assets("brindle-assets");
    std::filesystem::copy("assets", assets.Path, std::filesystem::copy_options::recursive);
    std::ofstream(assets.Path / "restaurants/HarbourHall.json")
        << R"({"RestaurantName": "Harbour Hall", "MaxStationLevel": 6, "Layout": "layouts/BrindleCorner.plan",
               "Scenery": "scenery/HarbourHall", "DecorationTemplate": "RestaurantScenery",
               "RestaurantUpgradeConfig": "upgrades/Small", "Items": ["items/LobsterRolls"]})";
    std::ofstream(assets.Path / "upgrades/Small.json") << R"({"TableCountUpgradeData": [
        {"Title": "One", "Price": 20, "CustomerCount": 2}, {"Title": "Two", "Price": 40, "CustomerCount": 2}]})";
    Playtest game({"--assets", assets.Path.string(), "--enter", "6"}, BRINDLE_PLAYTEST);
    game.Send("start");
    const json answer = game.Send("bot 900 1000");
    ASSERT_TRUE(answer["ok"]) << answer.dump();
    EXPECT_TRUE(answer["reached"]) << answer.dump();
    EXPECT_EQ(answer["restaurant"], "1000");
    EXPECT_EQ(answer["exceptions"], 0);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(Playtest, ReportsTheRestaurantBeingPlayedItsBalancesAndWhatTheCustomersPaid)
{
    Playtest game({}, BRINDLE_PLAYTEST);
    json answer = game.Send("state");
    EXPECT_TRUE(answer["restaurant"].is_null()) << "nothing is played before the start";
    EXPECT_EQ(answer["cash"], 0.0);

    answer = game.Send("start");
    ASSERT_TRUE(answer["ok"]) << answer.dump();
    EXPECT_EQ(answer["restaurant"], "0");
    const double cash = answer["cash"];
    EXPECT_GT(cash, 0.0) << "a new game starts with the price of its first station";
    EXPECT_EQ(answer["sales"], 0.0);
    // The counter at the top shows the same figures.
    const json screen = game.Send("screen");
    const auto& texts = screen["texts"];
    for (const double figure : {cash, answer["gems"].get<double>()})
        EXPECT_NE(std::find(texts.begin(), texts.end(), fmt::format("{}", figure)), texts.end()) << screen.dump();

    // Open the restaurant, buy the station by its popup and unwrap it, as a new player does; the first guest pays.
    EXPECT_TRUE(game.Send("tap Open")["ok"]);
    game.Send("wait 15");
    // At the new game's first view the station stands at the top left of the kitchen, and its machine's gift box
    // appears beside it.
    game.Send("tap 107 280");
    game.Send("wait 0.5");
    EXPECT_TRUE(game.Send("tap Button Upgrade")["ok"]) << "the station's popup offers it";
    answer = game.Send("wait 1");
    EXPECT_LT(answer["cash"].get<double>(), cash);
    game.Send("tap 215 280");
    answer = game.Send("wait 45");
    EXPECT_GT(answer["sales"].get<double>(), 0.0) << answer.dump();
    EXPECT_EQ(answer["exceptions"], 0);
    EXPECT_EQ(game.Finish(), 0);
}

} // namespace
} // namespace brindle
