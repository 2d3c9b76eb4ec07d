/*
 * Tests that switching a network off affects only the requests sent afterwards. EchoNetwork is the
 * network underneath: it holds each request until Poll and then answers with the request's own
 * URL, which shows who was answered. The test sends two requests online and two offline, cancels
 * one of each, and polls once.
 */
#include "Network.h"

#include <gtest/gtest.h>
#include <map>

namespace brindle::playtest
{
namespace
{

using namespace std::chrono_literals;

// A network that answers what it is asked, at the next poll.
class EchoNetwork final : public IWebRequests
{
public:
    int Get(std::string url, std::chrono::milliseconds, Callback done) override
    {
        _pending.emplace(++_lastId, std::make_pair(std::move(url), std::move(done)));
        return _lastId;
    }
    void Cancel(int request) override { _pending.erase(request); }
    void Poll() override
    {
        // Takes the waiting requests out first, so that a callback may call Get without disturbing
        // the loop; its request waits for the next poll.
        auto pending = std::move(_pending);
        _pending.clear();
        for (auto& [id, request] : pending)
            request.second({.Result = WebResult::Success, .Status = 200, .Body = request.first});
    }
    bool IsNetworkReachable() const override { return true; }

private:
    std::map<int, std::pair<std::string, Callback>> _pending;
    int _lastId = 0;
};

TEST(Network, OfflineRequestsFailAndThoseSentOnlineStillAnswer)
{
    SwitchableNetwork network(std::make_unique<EchoNetwork>());
    std::vector<std::string> answers;
    const auto note = [&answers](const WebResponse& response) {
        answers.push_back(response.Succeeded() ? response.Body : "failed");
    };
    EXPECT_TRUE(network.IsNetworkReachable());
    network.Get("http://a", 1s, note);
    const int cancelled = network.Get("http://b", 1s, note);

    network.SetOnline(false);
    EXPECT_FALSE(network.IsNetworkReachable());
    network.Get("http://c", 1s, note);
    const int cancelledOffline = network.Get("http://d", 1s, note);
    network.Cancel(cancelled);
    network.Cancel(cancelledOffline);
    // Even an offline failure must wait for Poll and not call back from inside Get.
    EXPECT_TRUE(answers.empty());

    network.Poll();
    // The first URL was sent online and is answered although the network is now off; the third
    // fails, and the cancelled two stay silent.
    EXPECT_EQ(answers, (std::vector<std::string>{"http://a", "failed"}));
}

} // namespace
} // namespace brindle::playtest
