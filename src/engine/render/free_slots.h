#pragma once
// The free list behind generational handles: freed indices are reused before the table grows,
// so handle indices stay small and the table stops growing in steady play.

#include <cstdint>
#include <iterator>
#include <vector>

namespace engine {

class FreeSlots {
 public:
  // The index of a free entry of `table`, appending a default entry when none is free.
  template <class Table>
  std::uint32_t Take(Table& table) {
    if (free_.empty()) {
      table.emplace_back();
      return static_cast<std::uint32_t>(table.size() - 1);
    }
    const std::uint32_t index = free_.back();
    free_.pop_back();
    return index;
  }

  // Like Take, preferring the most recently freed entry that `fits` (a predicate on an entry).
  template <class Table, class Fits>
  std::uint32_t TakeFitting(Table& table, Fits fits) {
    for (auto it = free_.rbegin(); it != free_.rend(); ++it) {
      if (!fits(table[*it])) continue;
      const std::uint32_t index = *it;
      free_.erase(std::next(it).base());
      return index;
    }
    return Take(table);
  }

  // Marks `index` free for a later Take.
  void Give(std::uint32_t index) { free_.push_back(index); }

  // Makes room to hold `count` free indices without reaching the heap.
  void Reserve(std::size_t count) { free_.reserve(count); }

 private:
  std::vector<std::uint32_t> free_;
};

}  // namespace engine
