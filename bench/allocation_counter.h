#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made by this process so far, counted by the replaced global operator new.
std::uint64_t AllocationCount();

}  // namespace bench
