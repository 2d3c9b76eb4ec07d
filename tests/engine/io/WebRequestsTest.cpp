/*
 * Runs the curl-backed web requests against a small HTTP server on a thread of its own, and the
 * offline variant without a network. Get only starts a request; its callback runs later inside
 * Poll, on the thread that calls it, so the tests poll in a loop until the answers they need are
 * in. They tell success, error status, timeout and refused connection apart, and check that
 * cancelled or abandoned requests stay silent.
 */
#include "engine/io/WebRequests.h"

#include <arpa/inet.h>
#include <atomic>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace brindle
{
namespace
{

// An HTTP server on the loopback address: /ok answers 200, /missing 404, /silent never answers.
class LoopbackServer
{
public:
    LoopbackServer()
    {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port was left at zero, so the system picks a free one; getsockname then reads it
        // back for Url.
        bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        listen(_listener, 16);
        // Started last, once the socket listens and the port is known.
        _thread = std::thread([this] { Serve(); });
    }

    ~LoopbackServer()
    {
        // The order matters: the thread must have ended before its sockets are closed and before
        // _silent is read here, as that list has no lock.
        _stopping = true;
        _thread.join();
        for (const int client : _silent)
            close(client);
        close(_listener);
    }

    std::string Url(std::string_view path) const
    {
        return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
    }
    int Served() const { return _served; }

private:
    void Serve()
    {
        while (!_stopping)
        {
            pollfd waiting{_listener, POLLIN, 0};
            // Waits at most 20 ms at a time so that the thread soon notices _stopping even when
            // nobody connects.
            if (poll(&waiting, 1, 20) <= 0)
                continue;
            const int client = accept(_listener, nullptr, nullptr);
            if (client < 0)
                continue;
            char request[2048] = {};
            const ssize_t got = recv(client, request, sizeof request - 1, 0);
            const std::string_view line(request, got > 0 ? size_t(got) : 0);
            ++_served;
            if (line.find("GET /silent") == 0)
            {
                // Kept open and unanswered: closing it would give the client a broken connection
                // instead of a timeout.
                _silent.push_back(client);
                continue;
            }
            const bool ok = line.find("GET /ok") == 0;
            const std::string body = ok ? "hello" : "no such page";
            const std::string answer = std::string(ok ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                                       "\r\nContent-Length: " + std::to_string(body.size()) +
                                       "\r\nConnection: close\r\n\r\n" + body;
            // MSG_NOSIGNAL turns a client that has already hung up into a failed send; without it
            // the signal could end the whole test program.
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
        }
    }

    int _listener = -1;
    int _port = 0;
    std::thread _thread;
    // Atomic because the test's thread and the server's thread both use these two.
    std::atomic<bool> _stopping = false;
    std::atomic<int> _served = 0;
    std::vector<int> _silent;
};

// Polls as a frame loop would until every request has answered; gives up after a generous while.
void PollUntil(IWebRequests& web, const std::function<bool()>& done)
{
    // At most 1000 rounds of 10 ms, so about ten seconds. It returns in either case, and the
    // caller has to check that the answers came.
    for (int frame = 0; frame < 1000 && !done(); ++frame)
    {
        web.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(WebRequests, TellSuccessErrorStatusAndSilenceApart)
{
    LoopbackServer server;
    CurlWebRequests web;
    std::vector<std::optional<WebResponse>> answers(3);
    const std::thread::id main = std::this_thread::get_id();
    int callsOffMain = 0;
    const char* paths[] = {"/ok", "/missing", "/silent"};
    for (int i = 0; i < 3; ++i)
        web.Get(server.Url(paths[i]), std::chrono::milliseconds(300), [&, i](const WebResponse& response) {
            answers[i] = response;
            // Adds one for a callback on any other thread; the total must stay zero.
            callsOffMain += std::this_thread::get_id() != main;
        });

    PollUntil(web, [&] { return answers[0] && answers[1] && answers[2]; });

    // Stops the test here if an answer is missing, since the lines below dereference all three.
    ASSERT_TRUE(answers[0] && answers[1] && answers[2]);
    EXPECT_EQ(answers[0]->Result, WebResult::Success);
    EXPECT_EQ(answers[0]->Status, 200);
    EXPECT_EQ(answers[0]->Body, "hello");
    EXPECT_EQ(answers[1]->Result, WebResult::ProtocolError);
    EXPECT_EQ(answers[1]->Status, 404);
    EXPECT_EQ(answers[2]->Result, WebResult::TimedOut);
    EXPECT_EQ(callsOffMain, 0);
}

// Covers schemes that are not allowed and text that is no URL. Even these report through Poll and
// never from within Get, so a caller need not expect its callback before Get returns.
TEST(WebRequests, AnswerLaterEvenWhenTheyFailAtOnce)
{
    CurlWebRequests web;
    std::vector<WebResponse> answers;
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "not a url"})
        web.Get(url, std::chrono::milliseconds(500), [&](const WebResponse& response) { answers.push_back(response); });
    EXPECT_TRUE(answers.empty());

    web.Poll();

    ASSERT_EQ(answers.size(), 4u);
    for (const auto& answer : answers)
    {
        EXPECT_EQ(answer.Result, WebResult::ConnectionError);
        EXPECT_TRUE(answer.Body.empty());
    }
}

TEST(WebRequests, ReportARefusedConnectionAndSkipCancelledCallbacks)
{
    LoopbackServer server;
    const std::string closedPort = [] {
        // A port that was just free and has nobody listening.
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        // Closing the socket frees the port, so that a connection to it is refused rather than
        // left waiting.
        close(probe);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }();

    CurlWebRequests web;
    std::optional<WebResponse> refused;
    bool cancelledRan = false;
    bool laterRan = false;
    web.Get(closedPort, std::chrono::milliseconds(2000), [&](const WebResponse& response) { refused = response; });
    const int cancelled =
        web.Get(server.Url("/ok"), std::chrono::milliseconds(2000), [&](const WebResponse&) { cancelledRan = true; });
    // Cancelled before the first Poll, so its callback has had no chance to run.
    web.Cancel(cancelled);
    // The same request made after the cancelled one. Waiting for its answer gives the cancelled
    // one time to show itself, if it wrongly ran.
    web.Get(server.Url("/ok"), std::chrono::milliseconds(2000), [&](const WebResponse&) { laterRan = true; });

    PollUntil(web, [&] { return refused && laterRan; });

    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Result, WebResult::ConnectionError);
    // Status stays 0 because no HTTP answer ever arrived.
    EXPECT_EQ(refused->Status, 0);
    EXPECT_FALSE(refused->Error.empty());
    EXPECT_FALSE(cancelledRan);
}

TEST(WebRequests, CanBeDroppedWhileARequestIsWaiting)
{
    LoopbackServer server;
    bool ran = false;
    {
        CurlWebRequests web;
        web.Get(server.Url("/silent"), std::chrono::seconds(30), [&](const WebResponse&) { ran = true; });
        // Waits until the server has read the request, so that the object is destroyed with a
        // request truly under way. Its callback must not run then, as what it captured may be
        // gone.
        while (server.Served() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(ran);
}

TEST(OfflineWebRequests, FailEveryRequestAtTheNextPoll)
{
    OfflineWebRequests web;
    std::vector<WebResult> results;
    web.Get("https://example.org/", std::chrono::seconds(3), [&](const WebResponse& response) {
        results.push_back(response.Result);
        // A request made while answering waits for the next poll.
        web.Get("https://example.org/", std::chrono::seconds(3),
                [&](const WebResponse& again) { results.push_back(again.Result); });
    });
    const int cancelled = web.Get("https://example.org/", std::chrono::seconds(3),
                                  [&](const WebResponse& response) { results.push_back(response.Result); });
    web.Cancel(cancelled);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(web.IsNetworkReachable());

    web.Poll();
    // The cancelled request adds nothing, and the one made inside the callback is still waiting,
    // so there is a single result. The second Poll brings the other.
    EXPECT_EQ(results, std::vector<WebResult>{WebResult::ConnectionError});
    web.Poll();
    EXPECT_EQ(results, (std::vector<WebResult>{WebResult::ConnectionError, WebResult::ConnectionError}));
}

} // namespace
} // namespace brindle
