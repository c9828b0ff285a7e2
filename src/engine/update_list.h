#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// Where a component stands in a frame: its object's place in creation order, then its own place
// on that object. Both only grow, so the order never changes while the component lives.
struct UpdateOrder {
  std::uint64_t object = 0;
  std::uint32_t component = 0;
  auto operator<=>(const UpdateOrder&) const = default;
};

// The components that take one per-frame hook (Update or LateUpdate), kept sorted by their order
// as they start and stop taking part, so that a frame visits only those and in creation order.
//
// A walk tolerates changes made by the hooks it calls: a component removed during the walk is
// skipped from then on; one added ahead of the walk's position is visited in this walk, one added
// behind it waits for the next, just as a walk over every object in creation order would do.
class UpdateList {
 public:
  // Adding a listed component or removing an unlisted one is the caller's mistake (asserted).
  void Add(Component& component, UpdateOrder order);
  void Remove(UpdateOrder order);
  std::size_t size() const { return entries_.size() - holes_; }

  // Calls visit(Component&) on every listed component in order.
  template <class Visit>
  void ForEach(Visit visit) {
    const Walk walk(*this);
    for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_) {
      if (Component* component = entries_[cursor_].component) visit(*component);
    }
  }

 private:
  struct Entry {
    UpdateOrder order;
    Component* component;  // nullptr: removed during a walk, erased when the walk ends
  };

  // Marks a walk; when it ends (also by an exception) the removed entries are erased.
  class Walk {
   public:
    explicit Walk(UpdateList& list);
    ~Walk();
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

   private:
    UpdateList& list_;
  };

  std::vector<Entry>::iterator Find(UpdateOrder order);

  std::vector<Entry> entries_;
  std::size_t holes_ = 0;
  std::size_t cursor_ = 0;
  bool walking_ = false;
};

}  // namespace engine
