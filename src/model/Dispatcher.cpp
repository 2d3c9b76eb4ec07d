/*
 * Queues callbacks first in, first out under one recursive lock, which lets a running callback
 * call Enqueue or Count without deadlock.
 */
#include "model/Dispatcher.h"

#include <stdexcept>

namespace brindle
{

void Dispatcher::Enqueue(std::function<void()> callback)
{
    if (!callback)
        throw std::invalid_argument("Dispatcher::Enqueue: callback is empty");
    std::lock_guard hold(_lock);
    _callbacks.push_back(std::move(callback));
}

void Dispatcher::Run()
{
    std::lock_guard hold(_lock);
    while (!_callbacks.empty())
    {
        auto callback = std::move(_callbacks.front());
        // Removed before it runs, so a callback that throws is not repeated.
        _callbacks.pop_front();
        callback();
    }
}

std::size_t Dispatcher::Count() const
{
    std::lock_guard hold(_lock);
    return _callbacks.size();
}

} // namespace brindle
