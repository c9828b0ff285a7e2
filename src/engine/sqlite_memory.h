#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <mutex>

namespace engine {

// Heap blocks kept for reuse by size. A released block waits in the list of its size class and is
// handed out again, so work that repeats itself (the same statement run once a second) stops
// reaching the C heap after its first round. Blocks of up to LargestKept bytes are rounded up to a
// power of two and are never given back to the heap: what is kept is at most what was in use at
// the busiest moment. Larger blocks come from the heap and go back to it. Thread-safe.
class BlockRecycler {
 public:
  static constexpr std::size_t SmallestBlock = 16;      // bytes
  static constexpr std::size_t LargestKept = 64 * 1024;  // bytes

  BlockRecycler() = default;
  // Gives the kept blocks back to the heap; blocks still handed out must not be released later.
  ~BlockRecycler();
  BlockRecycler(const BlockRecycler&) = delete;
  BlockRecycler& operator=(const BlockRecycler&) = delete;

  // A block of at least size bytes, aligned for any scalar; nullptr when the heap is exhausted.
  void* Allocate(std::size_t size);
  // Keeps the block for reuse (or frees it, when large); nullptr does nothing.
  void Release(void* block);
  // The block with at least size bytes and its contents up to the smaller size: the same block
  // when it is big enough already; nullptr, the block left as it was, when the heap is exhausted.
  void* Resize(void* block, std::size_t size);
  // The usable bytes of a block from Allocate or Resize.
  static std::size_t Capacity(const void* block);
  // The capacity a request of size bytes gets.
  static std::size_t Rounded(std::size_t size);

 private:
  struct Header;
  static constexpr std::size_t ClassCount = 13;  // SmallestBlock to LargestKept, doubling
  static_assert(std::has_single_bit(SmallestBlock) && std::has_single_bit(LargestKept) &&
                std::countr_zero(LargestKept) - std::countr_zero(SmallestBlock) + 1 == ClassCount);

  std::mutex mutex_;
  std::array<Header*, ClassCount> kept_{};
};

// Makes SQLite take its memory from one BlockRecycler for the whole process, so that a prepared
// statement stepped again and again (the save written every second) allocates nothing once warm.
// SQLite's own per-connection pool of small blocks (lookaside) would do that, but Debian's library
// is built without it, and its cursors and records then come from the C heap on every step.
// SQLite's memory can only be chosen before its first use in the process: call this before any
// connection is opened. Returns true when the recycler is in place (also on later calls), false
// when SQLite had already started with its own.
bool RecycleSqliteMemory();

}  // namespace engine
