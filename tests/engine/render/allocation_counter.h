#pragma once
// Counts the C++ heap allocations of this test program, to prove that a steady frame allocates
// nothing. allocation_counter.cpp replaces the global operator new to do it.

#include <cstddef>

namespace engine::testing_support {

// Allocations made through operator new since the program started.
std::size_t AllocationCount();

}  // namespace engine::testing_support
