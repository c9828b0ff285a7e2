#pragma once

#include <cstddef>

namespace engine::test_support {

// Counts the heap allocations made on this thread, to show that a path never allocates:
//   const AllocationCounter counter;  ...work...;  EXPECT_EQ(counter.Count(), 0u);
// Every way into the C heap counts, so SDL's and the C libraries' allocations are seen beside
// C++ `new`: malloc, calloc, realloc (also when it only moves or shrinks a block), the aligned
// allocations, and operator new, which reaches the heap through malloc. Under AddressSanitizer the
// count comes from the sanitizer's allocation hook; otherwise linking this library interposes
// malloc and its family for the whole program (shared libraries included), forwarding to glibc.
class AllocationCounter {
 public:
  AllocationCounter();
  // Allocations on this thread since the counter was made.
  std::size_t Count() const;

 private:
  std::size_t start_;
};

}  // namespace engine::test_support
