#pragma once

#include <cstddef>

namespace engine::test_support {

// Counts the calls of the global operator new on this thread, to show that a path never allocates:
//   const AllocationCounter counter;  ...work...;  EXPECT_EQ(counter.Count(), 0u);
// Linking this library replaces the global operator new of the whole program.
class AllocationCounter {
 public:
  AllocationCounter();
  // Allocations on this thread since the counter was made.
  std::size_t Count() const;

 private:
  std::size_t start_;
};

}  // namespace engine::test_support
