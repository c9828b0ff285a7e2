#pragma once

#include <cstdint>
#include <vector>

#include "engine/routine.h"

namespace engine {

class Component;

// Runs the routines of one engine. Each frame it resumes, in start order, every routine whose
// wait has ended; a wait that began in a frame is first checked in the next one, so a routine
// never runs twice in one frame. Slots are reused, so steady play allocates nothing here.
class RoutineRunner {
 public:
  RoutineRunner() = default;
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Starts a routine and runs it until its first wait. The owner (may be null) is the component
  // whose disabling or destruction stops it. Returns a null handle when it ended at once.
  RoutineHandle Start(Routine routine, const Component* owner);
  // Stops a routine and every child routine it is waiting on; stale handles are ignored.
  void Stop(RoutineHandle handle);
  // Stops every routine owned by the component.
  void StopOwnedBy(const Component* owner);
  bool IsRunning(RoutineHandle handle) const;
  int runningCount() const { return running_; }

  // Marks the start of a frame, so that waits begun from now on are first checked next frame.
  void BeginFrame(long long frame) { frame_ = frame; }
  // Resumes the routines that are due. gameSeconds is the scaled frame time, realSeconds the
  // unscaled one.
  void Step(float gameSeconds, float realSeconds);

 private:
  friend class Routine;
  struct Slot {
    Routine::Handle coroutine;
    const Component* owner = nullptr;
    RoutineHandle parent;        // the routine that awaits this one as a child
    long long waitFrame = 0;     // frame in which the current wait began
    std::uint32_t generation = 1;
    bool running = false;
    bool executing = false;      // its coroutine is on the call stack right now
    bool stopRequested = false;  // stopped while executing; destroyed once it suspends
  };

  RoutineHandle StartChild(Routine::Handle coroutine, RoutineHandle parent);
  RoutineHandle Launch(Routine::Handle coroutine, const Component* owner, RoutineHandle parent);
  bool IsDue(Slot& slot, float gameSeconds, float realSeconds) const;
  // Resumes a slot's coroutine and settles what it did: ended, failed or waiting again.
  void Resume(std::uint32_t index);
  void Finish(std::uint32_t index);
  // Drops ended routines from the start order and makes their slots reusable.
  void Compact();

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> order_;      // slot indices in start order
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::uint32_t> endedSlots_;  // reusable once order_ no longer lists them
  long long frame_ = 0;
  int running_ = 0;
};

}  // namespace engine
