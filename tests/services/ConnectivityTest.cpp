/*
 * Checks how the game learns whether it is online, first with the local answer steered by
 * SetOutcome, then with real requests to a small web server on loopback. Tests with the local
 * answer advance game time through Wait, while those with the server step frames in real time,
 * since sockets and time-outs do not follow the game's clock. The server runs on its own thread
 * and is declared before the games that ask it, so it outlives them.
 */
#include "services/ServiceGame.h"

#include "engine/io/Links.h"
#include "engine/io/SettingsStore.h"
#include "generated/Contexts.h"
#include "platform/network/ConnectionProbe.h"
#include "services/internet/InternetConnectionFeature.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace brindle::testing
{
namespace
{

// A web server on loopback that answers "/ok" with 200, "/broken" with 500 and never answers "/silent". It stops by
// itself when the test ends.
class LoopbackServer
{
public:
    LoopbackServer()
    {
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still zero, which lets the system pick a free one, so parallel runs do not
        // collide. getsockname then tells which it was, for Address to use.
        bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        listen(_socket, 8);
        _thread = std::thread([this] { Serve(); });
    }

    ~LoopbackServer()
    {
        // The order matters: the flag and the shutdown get the thread out of accept, and join
        // waits for its end. The held connections are closed after that, because until then the
        // thread may still add to the list without a lock.
        _stop = true;
        shutdown(_socket, SHUT_RDWR);
        close(_socket);
        _thread.join();
        for (int held : _held)
            close(held);
    }

    std::string Address(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", _port, path); }
    int Requests() const { return _requests; }

private:
    // Handles one connection after another on the server's thread. A single read is enough, as
    // only the request line at the start is looked at.
    void Serve()
    {
        while (!_stop)
        {
            const int client = accept(_socket, nullptr, nullptr);
            if (client < 0)
                return;
            char request[2048] = {};
            const ssize_t read = recv(client, request, sizeof request - 1, 0);
            // Counted before the path is examined, so silent and broken requests count too. The
            // counter is atomic because the test reads it from its own thread.
            ++_requests;
            const std::string text(request, read > 0 ? std::size_t(read) : 0);
            if (text.find("GET /silent") != std::string::npos)
            {
                // The connection stays open without a reply. Closing it would give the client an
                // error at once, and its time-out would never be reached.
                _held.push_back(client);
                continue;
            }
            // Whatever is not "/ok" or "/silent" gets the 500, including an empty read.
            const bool ok = text.find("GET /ok") != std::string::npos;
            const std::string answer = fmt::format("HTTP/1.1 {}\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok",
                                                   ok ? "200 OK" : "500 Internal Server Error");
            send(client, answer.data(), answer.size(), 0);
            close(client);
        }
    }

    int _socket = -1;
    int _port = 0;
    std::atomic<bool> _stop = false;
    std::atomic<int> _requests = 0;
    std::vector<int> _held;
    std::thread _thread;
};

// Runs frames in real time until the flag is what was asked, for at most that long.
bool ConnectedWithin(ServiceGame& game, bool connected, double seconds)
{
    // The flag is looked at after a step, so a value that already matches returns true after the
    // first frame. A test that waits for a change has to start from the opposite value.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end)
    {
        game.Step();
        if (game.Game().game.isConnectedToInternet() == connected)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(Connectivity, AsShippedTheAnswerIsLocalAndComesWithoutWaiting)
{
    ServiceGame game;
    game.Step(2);
    EXPECT_TRUE(game.Game().game.isConnectedToInternet());
    game.SetOutcome("network", "offline");
    // Second 4 lies before the next check and still shows the old answer; the further 1.5 seconds
    // pass the 5-second mark.
    game.Wait(4.0);
    EXPECT_TRUE(game.Game().game.isConnectedToInternet()) << "the next check comes after 5 seconds";
    game.Wait(1.5);
    EXPECT_FALSE(game.Game().game.isConnectedToInternet());
}

TEST(Connectivity, ASetProbeAddressIsReallyAskedAndAnErrorStatusCountsAsOffline)
{
    LoopbackServer server;
    {
        ServiceGame game({.ProbeAddress = server.Address("/ok"), .Web = true});
        EXPECT_TRUE(ConnectedWithin(game, true, 5.0));
        EXPECT_GE(server.Requests(), 1);
    }
    ServiceGame game({.ProbeAddress = server.Address("/broken"), .Web = true});
    game.Step(2);
    EXPECT_TRUE(ConnectedWithin(game, false, 5.0));
}

TEST(Connectivity, AProbeWithoutAnAnswerReportsOfflineAfterItsTimeOut)
{
    LoopbackServer server;
    ServiceGame game({.ProbeAddress = server.Address("/silent"), .Web = true});
    // Set by hand so that the wait for false cannot end on a starting value, but has to last until
    // the probe reports.
    game.Game().game.isConnectedToInternet(true);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(ConnectedWithin(game, false, 6.0));
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The lower bound tells a real time-out from a probe that fails at once.
    EXPECT_GE(waited, 2.5);
}

TEST(Connectivity, OfflineNoRequestIsSent)
{
    LoopbackServer server;
    // The address would answer 200, so a false flag with zero requests shows that the offline
    // setting is consulted before anything is sent.
    ServiceGame game({.ProbeAddress = server.Address("/ok"), .Outcomes = {{"network", "offline"}}, .Web = true});
    game.Step(3);
    EXPECT_FALSE(game.Game().game.isConnectedToInternet());
    EXPECT_EQ(server.Requests(), 0);
}

TEST(Connectivity, TheDebugServiceIsHeardAtTheNextCheck)
{
    ServiceGame game;
    game.Step(2);
    auto debug = InternetConnectionServiceFactory::CreateDebug();
    debug->SetConnectionState(false);
    game.Game().service.ReplaceInternetConnectionService(debug);
    game.Wait(5.5);
    EXPECT_FALSE(game.Game().game.isConnectedToInternet());
}

TEST(Connectivity, AnAnswerForAWrapperThatHasGoneIsDroppedAndOneThatGetsThroughEndsTheOthers)
{
    LoopbackServer server;
    ServiceGame game({.ProbeAddress = server.Address("/broken"), .Web = true});
    auto& platform = PlatformInternetConnectionWrapper::Instance(game.Host());
    std::vector<bool> heard;
    auto hear = [&heard](bool connected) { heard.push_back(connected); };
    // Real time, as the probes' answers and time-outs are.
    auto stepFor = [&](double seconds, std::size_t until) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (heard.size() < until && std::chrono::steady_clock::now() < end)
        {
            game.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };

    auto gone = std::make_unique<InternetConnectionWrapper>(game.Host());
    // The abandoned check would record true, while the broken address yields false. An answer that
    // slipped through would therefore be visible in the list.
    gone->CheckInternetConnection([&heard](bool) { heard.push_back(true); });
    gone.reset();
    platform.CheckConnection(hear);
    stepFor(5.0, 1);
    stepFor(0.5, 3);
    EXPECT_EQ(heard, std::vector<bool>{false});

    // The address is changed between two checks, so the silent probe is still pending when the
    // second one gets its 200. Its time-out must not add a false later.
    game.Settings().SetString(ConnectionProbe::ProbeAddressKey, server.Address("/silent"));
    platform.CheckConnection(hear);
    game.Settings().SetString(ConnectionProbe::ProbeAddressKey, server.Address("/ok"));
    platform.CheckConnection(hear);
    stepFor(5.0, 2);
    stepFor(3.5, 3);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(heard, (std::vector<bool>{false, true})) << "the silent probe ends with the one that got through";
}

TEST(RateUs, TheStoreAddressOpensTheGamesOwnPage)
{
    ServiceGame game;
    RateUsWrapper::Rate(game.Host());
    ASSERT_EQ(game.Links().Opened().size(), 1u);
    EXPECT_EQ(game.Links().Opened().front(), "https://brindlecourt.example/store");
}

} // namespace
} // namespace brindle::testing
