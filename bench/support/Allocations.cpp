/*
 * Counts calls to the global operator new and, while tracing is on, records the call stack of each
 * in a fixed table. Both forms of new bump the counter, then call Trace, then take their memory
 * from malloc, which is why both forms of delete hand it back to free. The report groups equal
 * stacks, prints them and empties the table, while the counter runs on.
 */
#include "support/Allocations.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <map>
#include <new>
#include <vector>

// g++ 12 takes the replaced operators below for a mismatch of new and free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace
{
std::atomic<long> allocations{0};

struct Stack
{
    std::array<void*, 16> Frames{};
    int Depth = 0;
};

// Kept in static storage, so that tracing itself allocates nothing.
std::array<Stack, 4096> stacks;
std::size_t traced = 0;
bool tracing = false;

[[gnu::always_inline]] inline void Trace()
{
    // Once all 4096 entries are used, further allocations are still counted but leave no stack.
    if (!tracing || traced == stacks.size())
        return;
    // Switched off around backtrace, so that an operator new reached from inside it cannot enter
    // Trace again.
    tracing = false;
    Stack& stack = stacks[traced++];
    stack.Depth = backtrace(stack.Frames.data(), int(stack.Frames.size()));
    tracing = true;
}
} // namespace

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    // A request for zero bytes asks malloc for one, since malloc(0) may return null and that would
    // be taken for a failure here.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

// The standard library's temporary buffers (std::stable_sort, std::stable_partition) come from here.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    return std::malloc(size ? size : 1);
}

// Freeing leaves the counter alone: it tells allocations made, not blocks still held.
void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

long brindle::bench::Allocations()
{
    return allocations.load(std::memory_order_relaxed);
}

void brindle::bench::TraceAllocations(bool on)
{
    tracing = on;
}

long brindle::bench::TracedAllocations()
{
    return long(traced);
}

void brindle::bench::DropAllocationTrace(long since)
{
    // With 10 stacks kept, 3 leaves the first three, 20 leaves all 10, and a negative count is
    // taken as 0 and leaves none.
    traced = std::min(traced, std::size_t(std::max(since, 0L)));
}

void brindle::bench::ReportAllocationTrace()
{
    const bool was = tracing;
    // The map and vectors below allocate through operator new and would otherwise add their own
    // stacks to the table being read.
    tracing = false;
    std::map<std::vector<void*>, int> counts;
    for (std::size_t i = 0; i < traced; ++i)
        // The first frame is operator new, into which Trace is inlined.
        ++counts[std::vector<void*>(stacks[i].Frames.begin() + std::min(1, stacks[i].Depth),
                                    stacks[i].Frames.begin() + stacks[i].Depth)];
    std::vector<std::pair<int, std::vector<void*>>> sorted;
    for (auto& [frames, count] : counts)
        sorted.emplace_back(count, frames);
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [count, frames] : sorted)
    {
        std::fprintf(stderr, "%d allocations at\n", count);
        char** names = backtrace_symbols(frames.data(), int(frames.size()));
        for (std::size_t i = 0; i < frames.size(); ++i)
            std::fprintf(stderr, "    %s\n", names ? names[i] : "?");
        // backtrace_symbols returns one malloc block holding the strings too, so a single free is
        // enough, and it does nothing on null.
        std::free(names);
    }
    traced = 0;
    tracing = was;
}
