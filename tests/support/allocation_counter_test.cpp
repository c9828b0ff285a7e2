/*
 * Checks that AllocationCounter sees one allocation for each way into the heap and leaves out
 * other threads. Each block passes through Escape, which keeps the compiler from removing the
 * calls being counted.
 */
#include "support/allocation_counter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <thread>

namespace engine::test_support {
namespace {

// Blocks pass through here so that the compiler cannot prove them unused and drop the call.
void* volatile escaped = nullptr;

// Returns the pointer read back from the volatile, not the argument, so the compiler can't tie the
// later free to the allocation.
void* Escape(void* memory) {
  escaped = memory;
  return escaped;
}

// An alignment of 64 is above what plain new usually guarantees, which selects the aligned
// operator new.
struct alignas(64) Aligned {
  char bytes[64];
};

struct AllocationCase {
  const char* name;
  void (*allocate_once)();
};

// Each entry must allocate exactly once and release its block. The string has 100 characters so
// that it can't fit in the object's own buffer.
const AllocationCase kCases[] = {
    {"malloc", [] { std::free(Escape(std::malloc(40))); }},
    {"calloc", [] { std::free(Escape(std::calloc(10, 4))); }},
    {"realloc of nothing", [] { std::free(Escape(std::realloc(nullptr, 40))); }},
    {"aligned_alloc", [] { std::free(Escape(std::aligned_alloc(64, 128))); }},
    {"posix_memalign",
     [] {
       void* memory = nullptr;
       ASSERT_EQ(posix_memalign(&memory, 64, 128), 0);
       std::free(Escape(memory));
     }},
    {"strdup inside the C library", [] { std::free(Escape(strdup("a text"))); }},
    {"new", [] { delete static_cast<int*>(Escape(new int(3))); }},
    {"aligned new", [] { delete static_cast<Aligned*>(Escape(new Aligned{})); }},
    {"a long string", [] { Escape(std::string(100, 'x').data()); }},
};

TEST(AllocationCounter, SeesEveryWayIntoTheHeap) {
  for (const AllocationCase& each : kCases) {
    const AllocationCounter allocations;
    each.allocate_once();
    EXPECT_EQ(allocations.Count(), 1u) << each.name;
  }
}

TEST(AllocationCounter, CountsAReallocThatMovesAsOneMore) {
  void* memory = Escape(std::malloc(16));
  const AllocationCounter allocations;
  memory = Escape(std::realloc(memory, 1 << 20));
  std::free(memory);
  EXPECT_EQ(allocations.Count(), 1u);
}

TEST(AllocationCounter, IgnoresFreesAndOtherThreads) {
  void* memory = Escape(std::malloc(40));
  const AllocationCounter allocations;
  std::free(memory);
  std::thread worker([] {
    for (int i = 0; i < 10; ++i) std::free(Escape(std::malloc(40)));
  });
  // Creating the thread may itself allocate on this thread, so the baseline is taken afterwards.
  // The join makes sure all ten worker allocations have happened before the second reading.
  const std::size_t with_worker_made = allocations.Count();
  worker.join();
  EXPECT_EQ(allocations.Count(), with_worker_made);
}

}  // namespace
}  // namespace engine::test_support
