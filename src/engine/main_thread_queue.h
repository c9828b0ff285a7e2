#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace engine {

// Work handed from other threads to the main thread. Workers Post; the game calls Pump once per
// frame on the main thread, and every task runs there, inside Pump, so game code needs no locks.
class MainThreadQueue {
 public:
  using Task = std::function<void()>;

  // warn receives a line when a task throws (may be empty); the queue carries on either way.
  explicit MainThreadQueue(std::function<void(std::string_view)> warn = {});
  MainThreadQueue(const MainThreadQueue&) = delete;
  MainThreadQueue& operator=(const MainThreadQueue&) = delete;

  // Any thread: runs task inside a later Pump.
  void Post(Task task);
  // Any thread: runs task inside a later Pump unless owner has expired by then; then the task is
  // dropped unrun, so a callback never outlives the object that issued it.
  void Post(Task task, std::weak_ptr<const void> owner);

  // Main thread: runs the tasks posted before this call, in posting order, and returns how many
  // ran. Tasks posted while pumping wait for the next Pump; a Pump from inside a task does nothing.
  // A task that throws is reported to warn and the rest still run.
  std::size_t Pump();

  // Any thread: tasks waiting for a Pump.
  std::size_t pendingCount() const;

 private:
  struct Entry {
    Task task;
    std::weak_ptr<const void> owner;
    bool owned = false;
  };
  void RunOne(Entry& entry);

  std::function<void(std::string_view)> warn_;
  mutable std::mutex mutex_;
  std::vector<Entry> pending_;   // guarded by mutex_
  std::vector<Entry> draining_;  // main thread only; kept to reuse its storage
  bool pumping_ = false;         // main thread only
};

}  // namespace engine
