#include "engine/sqlite_memory.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <sanitizer/asan_interface.h>

namespace engine {

// Sits before every block: its capacity tells Release where the block belongs, and sixteen bytes
// keep the block aligned as malloc aligns. A kept block's body is poisoned until it is handed out
// again, so that a use after release still shows up under AddressSanitizer; the header stays
// readable for the list and the leak checker.
struct alignas(16) BlockRecycler::Header {
  std::size_t capacity;
  Header* next;  // the next kept block of the same size class
};

namespace {

std::size_t ClassOf(std::size_t capacity) {
  return static_cast<std::size_t>(std::countr_zero(capacity) - std::countr_zero(BlockRecycler::SmallestBlock));
}

}  // namespace

BlockRecycler::~BlockRecycler() {
  for (Header* kept : kept_) {
    while (kept != nullptr) {
      Header* next = kept->next;
      ASAN_UNPOISON_MEMORY_REGION(kept + 1, kept->capacity);
      std::free(kept);
      kept = next;
    }
  }
}

std::size_t BlockRecycler::Rounded(std::size_t size) {
  if (size <= LargestKept) return std::bit_ceil(std::max(size, SmallestBlock));
  constexpr std::size_t alignment = alignof(Header);
  if (size > std::numeric_limits<std::size_t>::max() - alignment) return size;  // Allocate refuses it
  return (size + alignment - 1) & ~(alignment - 1);
}

std::size_t BlockRecycler::Capacity(const void* block) {
  return block != nullptr ? (static_cast<const Header*>(block) - 1)->capacity : 0;
}

void* BlockRecycler::Allocate(std::size_t size) {
  const std::size_t capacity = Rounded(size);
  if (capacity <= LargestKept) {
    const std::lock_guard lock(mutex_);
    Header*& kept = kept_[ClassOf(capacity)];
    if (kept != nullptr) {
      Header* header = kept;
      kept = header->next;
      ASAN_UNPOISON_MEMORY_REGION(header + 1, capacity);
      return header + 1;
    }
  }
  if (capacity > std::numeric_limits<std::size_t>::max() - sizeof(Header)) return nullptr;
  auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + capacity));
  if (header == nullptr) return nullptr;
  header->capacity = capacity;
  header->next = nullptr;
  return header + 1;
}

void BlockRecycler::Release(void* block) {
  if (block == nullptr) return;
  Header* header = static_cast<Header*>(block) - 1;
  if (header->capacity > LargestKept) return std::free(header);
  ASAN_POISON_MEMORY_REGION(block, header->capacity);
  const std::lock_guard lock(mutex_);
  Header*& kept = kept_[ClassOf(header->capacity)];
  header->next = kept;
  kept = header;
}

void* BlockRecycler::Resize(void* block, std::size_t size) {
  if (block == nullptr) return Allocate(size);
  const std::size_t capacity = Capacity(block);
  if (size <= capacity) return block;
  void* grown = Allocate(size);
  if (grown == nullptr) return nullptr;
  std::memcpy(grown, block, capacity);
  Release(block);
  return grown;
}

namespace {

// SQLite asks for sizes as int; it never asks for a negative one.
std::size_t Bytes(int size) { return size > 0 ? static_cast<std::size_t>(size) : 0; }

int SizeForSqlite(std::size_t bytes) {
  return static_cast<int>(std::min<std::size_t>(bytes, std::numeric_limits<int>::max()));
}

}  // namespace

bool RecycleSqliteMemory() {
  static const bool recycling = [] {
    // Never destroyed: SQLite may release blocks while the program exits.
    static BlockRecycler* const recycler = new BlockRecycler;
    const sqlite3_mem_methods methods{
        .xMalloc = [](int size) { return recycler->Allocate(Bytes(size)); },
        .xFree = [](void* block) { recycler->Release(block); },
        .xRealloc = [](void* block, int size) { return recycler->Resize(block, Bytes(size)); },
        .xSize = [](void* block) { return SizeForSqlite(BlockRecycler::Capacity(block)); },
        .xRoundup = [](int size) { return SizeForSqlite(BlockRecycler::Rounded(Bytes(size))); },
        .xInit = [](void*) { return SQLITE_OK; },
        .xShutdown = [](void*) {},
        .pAppData = nullptr,
    };
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
  }();
  return recycling;
}

}  // namespace engine
