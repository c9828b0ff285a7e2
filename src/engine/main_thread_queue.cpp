/*
 * Collects tasks from any thread under a mutex and runs them in batches on the thread that pumps.
 * Pump swaps the pending list for an empty one and works through it unlocked, so a task may post
 * without deadlock and its entry lands in the next batch.
 */
#include "engine/main_thread_queue.h"

#include <exception>
#include <string>

namespace engine {

MainThreadQueue::MainThreadQueue(std::function<void(std::string_view)> warn) : warn_(std::move(warn)) {}

void MainThreadQueue::Post(Task task) {
  const std::lock_guard lock(mutex_);
  pending_.push_back({.task = std::move(task), .owner = {}, .owned = false});
}

void MainThreadQueue::Post(Task task, std::weak_ptr<const void> owner) {
  const std::lock_guard lock(mutex_);
  pending_.push_back({.task = std::move(task), .owner = std::move(owner), .owned = true});
}

std::size_t MainThreadQueue::Pump() {
  // A nested call would swap and clear the list the outer loop is walking.
  if (pumping_) return 0;
  pumping_ = true;
  {
    const std::lock_guard lock(mutex_);
    draining_.swap(pending_);
  }
  std::size_t ran = 0;
  for (Entry& entry : draining_) {
    // The empty weak_ptr of an ownerless entry also reports expired, so the flag tells the two
    // apart.
    if (entry.owned && entry.owner.expired()) continue;
    RunOne(entry);
    ++ran;
  }
  draining_.clear();
  pumping_ = false;
  return ran;
}

void MainThreadQueue::RunOne(Entry& entry) {
  try {
    entry.task();
  } catch (const std::exception& error) {
    if (warn_) warn_(std::string("MainThreadQueue: a task failed: ") + error.what());
  } catch (...) {
    if (warn_) warn_("MainThreadQueue: a task failed with an unknown error");
  }
}

std::size_t MainThreadQueue::pendingCount() const {
  const std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace engine
