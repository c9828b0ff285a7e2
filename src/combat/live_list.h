#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The list a registry drives once per frame (the bullets, the enemies): items join at the end and
// may leave at any time, also while the list is being walked, for an item that leaves walks its
// own removal. A walk visits the items listed when it began, in order, skipping those that left
// since; items that join during a walk wait for the next. Steady play allocates nothing.
template <class T>
class LiveList {
 public:
  // Appends item; the caller keeps an item from joining twice.
  void Add(T* item) {
    items_.push_back(item);
    ++count_;
  }

  // Takes item out; false when it is not listed.
  bool Remove(const T* item) {
    const auto found = std::find(items_.begin(), items_.end(), item);
    if (found == items_.end() || item == nullptr) return false;
    if (walking_ > 0) {
      *found = nullptr;  // closed up when the walk ends
    } else {
      items_.erase(found);
    }
    --count_;
    return true;
  }

  // Takes every item out.
  void Clear() {
    if (walking_ > 0) {
      std::fill(items_.begin(), items_.end(), nullptr);
    } else {
      items_.clear();
    }
    count_ = 0;
  }

  bool Contains(const T* item) const {
    return item != nullptr && std::find(items_.begin(), items_.end(), item) != items_.end();
  }

  // Items listed now.
  int Count() const { return count_; }

  // Calls visit(item) for each item in order (see the class comment for changes during the walk).
  template <class Visit>
  void ForEach(Visit visit) {
    ++walking_;
    const std::size_t end = items_.size();
    for (std::size_t index = 0; index < end; ++index) {
      if (T* item = items_[index]) visit(*item);
    }
    if (--walking_ == 0) std::erase(items_, nullptr);
  }

 private:
  std::vector<T*> items_;
  int count_ = 0;
  int walking_ = 0;
};
