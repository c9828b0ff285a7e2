/*
 * Keeps entries sorted by binary search and lets them change while ForEach steps through them by
 * index. During a walk a removal leaves a hole and an insertion may shift the cursor; the end of
 * the walk sweeps the holes out.
 */
#include "engine/update_list.h"

#include <algorithm>
#include <cassert>

namespace engine {

std::vector<UpdateList::Entry>::iterator UpdateList::Find(UpdateOrder order) {
  return std::lower_bound(entries_.begin(), entries_.end(), order,
                          [](const Entry& entry, UpdateOrder wanted) { return entry.order < wanted; });
}

void UpdateList::Add(Component& component, UpdateOrder order) {
  const auto found = Find(order);
  if (found != entries_.end() && found->order == order) {
    // Removed and added again during one walk: it keeps its place.
    assert(found->component == nullptr && "component listed twice");
    found->component = &component;
    --holes_;
    return;
  }
  const auto index = static_cast<std::size_t>(found - entries_.begin());
  entries_.insert(found, Entry{order, &component});
  // Inserting at 1 while visiting 2 moves the visited entry to 3; an unmoved cursor would visit it
  // twice.
  if (walking_ && index <= cursor_) ++cursor_;  // the entry being visited moved up by one
}

void UpdateList::Remove(UpdateOrder order) {
  const auto found = Find(order);
  const bool listed = found != entries_.end() && found->order == order && found->component != nullptr;
  assert(listed && "removing a component that is not listed");
  if (!listed) return;
  if (walking_) {
    // Erasing here could shift later entries down under the cursor, and one would be skipped.
    found->component = nullptr;
    ++holes_;
  } else {
    entries_.erase(found);
  }
}

UpdateList::Walk::Walk(UpdateList& list) : list_(list) {
  assert(!list.walking_ && "an update list walk may not start another");
  list.walking_ = true;
}

UpdateList::Walk::~Walk() {
  list_.walking_ = false;
  if (list_.holes_ == 0) return;
  std::erase_if(list_.entries_, [](const Entry& entry) { return entry.component == nullptr; });
  list_.holes_ = 0;
}

}  // namespace engine
