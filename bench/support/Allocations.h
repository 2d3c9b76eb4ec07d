#pragma once

namespace brindle::bench
{

// Heap allocations made by the whole benchmark process so far: the program replaces the global operator new to count
// them, so that a warm loop can be shown to make none.
long Allocations();

// While tracing, the call stack of each allocation is kept (up to a few thousand), so that a loop that should
// allocate nothing can be shown where it does. Reporting prints the stacks kept, the most frequent first, as
// module+offset addresses for addr2line, and forgets them; dropping forgets those kept since the given count unprinted
// (a frame that is not to be counted).
void TraceAllocations(bool on);
long TracedAllocations();
void DropAllocationTrace(long since = 0);
void ReportAllocationTrace();

} // namespace brindle::bench
