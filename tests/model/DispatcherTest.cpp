/*
 * Checks that callbacks queued on a Dispatcher run in order on the thread that calls Run(). The
 * cases cover callbacks queued during a run, one that throws, an empty one, and several threads
 * queuing while another drains.
 */
#include "model/Dispatcher.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace brindle
{
namespace
{

TEST(Dispatcher, RunsCallbacksInOrderIncludingThoseQueuedByACallback)
{
    Dispatcher dispatcher;
    std::string log;
    dispatcher.Enqueue([&] {
        log += "a";
        // By the time this is queued, b is already waiting, so c goes last, and the same Run()
        // still picks it up.
        dispatcher.Enqueue([&] { log += "c"; });
    });
    dispatcher.Enqueue([&] { log += "b"; });
    dispatcher.Run();
    EXPECT_EQ(log, "abc");
    EXPECT_EQ(dispatcher.Count(), 0u);
}

TEST(Dispatcher, AThrowingCallbackEndsTheRunAndLeavesTheRestForTheNext)
{
    Dispatcher dispatcher;
    std::string log;
    dispatcher.Enqueue([&] { log += "a"; });
    dispatcher.Enqueue([] { throw std::runtime_error("no connection"); });
    dispatcher.Enqueue([&] { log += "b"; });
    EXPECT_THROW(dispatcher.Run(), std::runtime_error);
    EXPECT_EQ(log, "a");
    // The callback that threw has left the queue, so this run goes on with b instead of throwing
    // again.
    dispatcher.Run();
    EXPECT_EQ(log, "ab");
}

TEST(Dispatcher, RefusesAnEmptyCallback)
{
    Dispatcher dispatcher;
    try
    {
        dispatcher.Enqueue({});
        FAIL() << "an empty callback was queued";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_NE(std::string(error.what()).find("callback"), std::string::npos);
    }
    EXPECT_EQ(dispatcher.Count(), 0u);
}

TEST(Dispatcher, WorkersQueueWhileTheMainThreadDrainsAndEveryCallbackRunsOnceOnTheMainThread)
{
    Dispatcher dispatcher;
    const auto main = std::this_thread::get_id();
    std::atomic<int> wrongThread = 0;
    // A plain int is enough because the callbacks are expected to run only on this thread;
    // wrongThread is atomic for the case where they do not.
    int ran = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&] {
            for (int i = 0; i < 2000; ++i)
                dispatcher.Enqueue([&] {
                    ++ran;
                    if (std::this_thread::get_id() != main)
                        ++wrongThread;
                });
        });
    // Draining overlaps with the queuing and ends once 4 * 2000 = 8000 callbacks have run.
    while (ran < 8000)
        dispatcher.Run();
    for (auto& worker : workers)
        worker.join();
    // One more run after the workers have ended would push the count above 8000 if a callback had
    // been queued twice.
    dispatcher.Run();
    EXPECT_EQ(ran, 8000);
    EXPECT_EQ(wrongThread, 0);
}

} // namespace
} // namespace brindle
