#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/object_ref.h"

// The idle objects of one pool, first in, first out. Taking moves a read index instead of shifting
// the list, and the taken front is dropped only when the list would otherwise have to grow, so a
// pool that has reached its size takes and returns without allocating.
class PoolQueue {
 public:
  bool empty() const { return head_ == items_.size(); }
  std::size_t size() const { return items_.size() - head_; }

  void PushBack(engine::ObjectRef ref) {
    if (head_ > 0 && items_.size() == items_.capacity()) {
      items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
      head_ = 0;
    }
    items_.push_back(ref);
  }

  // The oldest entry, removed. Only on a queue that is not empty.
  engine::ObjectRef PopFront() {
    const engine::ObjectRef front = items_[head_++];
    if (head_ == items_.size()) {
      items_.clear();
      head_ = 0;
    }
    return front;
  }

  bool Contains(engine::ObjectRef ref) const { return std::find(begin(), end(), ref) != end(); }

  // Removes every entry the predicate picks, keeping the order of the others.
  template <class Predicate>
  void EraseIf(Predicate predicate) {
    items_.erase(std::remove_if(items_.begin() + static_cast<std::ptrdiff_t>(head_), items_.end(), predicate),
                 items_.end());
    if (head_ == items_.size()) {
      items_.clear();
      head_ = 0;
    }
  }

  std::vector<engine::ObjectRef>::const_iterator begin() const {
    return items_.begin() + static_cast<std::ptrdiff_t>(head_);
  }
  std::vector<engine::ObjectRef>::const_iterator end() const { return items_.end(); }

 private:
  std::vector<engine::ObjectRef> items_;
  std::size_t head_ = 0;  // entries before it were taken
};
