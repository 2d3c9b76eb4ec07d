#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace brindle
{

// Hands work from other threads to the main thread, which runs it early in a frame. The only thing in the game that
// threads share.
class Dispatcher
{
public:
    // Any thread. An empty callback throws std::invalid_argument and queues nothing.
    void Enqueue(std::function<void()> callback);

    // Main thread: runs the queue until it is empty, holding the lock throughout, so a worker that enqueues meanwhile
    // waits for the end; a callback that enqueues another on the main thread sees it run in the same call. A callback
    // that throws ends the call; the callbacks after it stay queued for the next one.
    void Run();

    // Callbacks waiting.
    std::size_t Count() const;

private:
    mutable std::recursive_mutex _lock;
    std::deque<std::function<void()>> _callbacks;
};

} // namespace brindle
