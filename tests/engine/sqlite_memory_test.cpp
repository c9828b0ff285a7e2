/*
 * Exercises a pooling allocator directly: how sizes round up, when a released block is handed out
 * again, when a resize moves the data, and how a released block is guarded under AddressSanitizer.
 * Each test has its own recycler, so blocks kept in one test cannot affect another. Reuse shows as
 * an equal pointer or as an allocation count taken after a warm-up.
 */
#include "engine/sqlite_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>

#include "support/allocation_counter.h"

namespace engine {
namespace {

TEST(BlockRecycler, GivesAlignedBlocksWhoseWholeCapacityIsUsable) {
  // SQLite asks for a block's capacity and uses all of it.
  const std::pair<std::size_t, std::size_t> capacities[] = {
      {0, 16}, {1, 16}, {16, 16}, {17, 32}, {424, 512}, {65536, 65536}, {65537, 65552}};
  BlockRecycler recycler;
  for (const auto& [size, capacity] : capacities) {
    // Small sizes take 16-byte steps (17 becomes 32), 424 goes up to 512, and past 65536 the step
    // is 16 again, so 65537 becomes 65552.
    EXPECT_EQ(BlockRecycler::Rounded(size), capacity) << size;
    void* block = recycler.Allocate(size);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(BlockRecycler::Capacity(block), capacity) << size;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u) << size;
    std::memset(block, 0xab, capacity);
    recycler.Release(block);
  }
}

TEST(BlockRecycler, HandsAReleasedBlockOutAgainButGivesLargeOnesBackToTheHeap) {
  BlockRecycler recycler;
  void* first = recycler.Allocate(424);
  recycler.Release(first);
  {
    const test_support::AllocationCounter allocations;
    void* again = recycler.Allocate(300);  // the same size class
    EXPECT_EQ(again, first);
    recycler.Release(again);
    EXPECT_EQ(allocations.Count(), 0u);
  }
  // This round trip comes before the counter, so a recycler that kept large blocks would serve the
  // next one from its store and count 0 instead of 1.
  recycler.Release(recycler.Allocate(BlockRecycler::LargestKept + 1));
  const test_support::AllocationCounter allocations;
  recycler.Release(recycler.Allocate(BlockRecycler::LargestKept + 1));
  EXPECT_EQ(allocations.Count(), 1u) << "a large block is not hoarded";
}

TEST(BlockRecycler, ResizeKeepsTheContentsAndKeepsTheBlockWhileItFits) {
  constexpr char text[] = "thirty-one bytes of a record..";
  BlockRecycler recycler;
  void* block = recycler.Allocate(20);
  // The text takes 31 bytes with its terminator, more than the 20 requested.
  std::memcpy(block, text, sizeof text);  // within the 32 bytes of its class
  EXPECT_EQ(recycler.Resize(block, 32), block);
  EXPECT_EQ(recycler.Resize(block, 8), block);
  void* grown = recycler.Resize(block, 2 * BlockRecycler::LargestKept);
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(std::memcmp(grown, text, sizeof text), 0);
  void* reused = recycler.Allocate(32);
  EXPECT_EQ(reused, block) << "the block it grew out of is kept";
  recycler.Release(reused);
  recycler.Release(grown);
}

#if defined(__SANITIZE_ADDRESS__)
TEST(BlockRecyclerDeathTest, AUseAfterReleaseIsCaughtUnderTheSanitizer) {
  BlockRecycler recycler;
  auto* block = static_cast<char*>(recycler.Allocate(64));
  recycler.Release(block);
  // Volatile keeps the compiler from dropping a store whose result is never read.
  EXPECT_DEATH(static_cast<volatile char*>(block)[8] = 1, "use-after-poison");
}
#endif

}  // namespace
}  // namespace engine
