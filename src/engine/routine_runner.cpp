/*
 * Runs coroutines in slots, each named by an index and a generation. Launch fills a slot and runs
 * the routine at once to its first wait; Step then resumes, in starting order, those whose wait is
 * over. Finish destroys a coroutine and makes its handle stale, but its slot becomes reusable only
 * after Compact has taken it out of order_.
 */
#include "engine/routine_runner.h"

#include "engine/slot_reuse.h"

#include <algorithm>

namespace engine {

RoutineRunner::~RoutineRunner() {
  for (Slot& slot : slots_) {
    if (slot.coroutine) slot.coroutine.destroy();
  }
}

RoutineHandle RoutineRunner::Start(Routine routine, const Component* owner) {
  // Release takes the frame from the Routine object, whose destructor would otherwise destroy it.
  Routine::Handle coroutine = routine.Release();
  if (!coroutine) return {};
  return Launch(coroutine, owner, {});
}

RoutineHandle RoutineRunner::StartChild(Routine::Handle coroutine, RoutineHandle parent) {
  // The child takes its parent's owner, so StopOwnedBy reaches both.
  return Launch(coroutine, slots_[parent.index].owner, parent);
}

RoutineHandle RoutineRunner::Launch(Routine::Handle coroutine, const Component* owner, RoutineHandle parent) {
  const std::uint32_t index = TakeSlot(slots_, freeSlots_);
  Slot& slot = slots_[index];
  slot.coroutine = coroutine;
  slot.owner = owner;
  slot.parent = parent;
  slot.running = true;
  slot.stopRequested = false;
  const RoutineHandle handle{index, slot.generation};
  coroutine.promise().runner = this;
  coroutine.promise().self = handle;
  order_.push_back(index);
  ++running_;
  Resume(index);
  // The routine may have ended inside Resume; its generation has then moved on and the caller gets
  // a null handle.
  return IsRunning(handle) ? handle : RoutineHandle{};
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
  if (handle.IsNull() || handle.index >= slots_.size()) return false;
  const Slot& slot = slots_[handle.index];
  return slot.running && slot.generation == handle.generation && !slot.stopRequested;
}

void RoutineRunner::Stop(RoutineHandle handle) {
  if (!IsRunning(handle)) return;
  // Children first: a child awaited by this routine has no one left to wait for it.
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const Slot& candidate = slots_[order_[i]];
    // Stopping a child leaves order_ unchanged, so the loop's index stays valid through the
    // recursion.
    if (candidate.running && candidate.parent == handle) {
      Stop({order_[i], candidate.generation});
    }
  }
  Slot& slot = slots_[handle.index];
  // A coroutine must not be destroyed while it is running, as when it stops itself. It is only
  // marked, and Resume finishes it once it suspends.
  if (slot.executing) {
    slot.stopRequested = true;
  } else {
    Finish(handle.index);
  }
}

void RoutineRunner::StopOwnedBy(const Component* owner) {
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const Slot& slot = slots_[order_[i]];
    if (slot.running && slot.owner == owner) Stop({order_[i], slot.generation});
  }
}

void RoutineRunner::Step(float gameSeconds, float realSeconds) {
  const long long frame = frame_;
  // Routines started during this pass have already run up to their first wait.
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t index = order_[i];
    Slot& slot = slots_[index];
    // A routine that suspended in frame 7 has waitFrame 7, so it is passed over in frame 7 and can
    // resume from frame 8.
    if (!slot.running || slot.stopRequested || slot.waitFrame >= frame) continue;
    if (IsDue(slot, gameSeconds, realSeconds)) Resume(index);
  }
  Compact();
}

// Not a pure test: timed waits are counted down here, so call it once per routine and step.
// Overshoot is dropped: a wait of 0.05 with steps of 0.02 ends on the third, and the next wait
// starts in full.
bool RoutineRunner::IsDue(Slot& slot, float gameSeconds, float realSeconds) const {
  auto& promise = slot.coroutine.promise();
  switch (promise.wait) {
    case WaitKind::Frame:
      return true;
    case WaitKind::GameSeconds:
      promise.secondsLeft -= gameSeconds;
      return promise.secondsLeft <= 0.0f;
    case WaitKind::RealSeconds:
      promise.secondsLeft -= realSeconds;
      return promise.secondsLeft <= 0.0f;
    case WaitKind::Until:
      return promise.condition(promise.conditionState);
    case WaitKind::Routine:
      // A child comes after its parent in order_, so when it ends during a Step the parent resumes
      // in the next one.
      return !IsRunning(promise.awaited);
  }
  return true;
}

void RoutineRunner::Resume(std::uint32_t index) {
  Routine::Handle coroutine = slots_[index].coroutine;
  slots_[index].executing = true;
  coroutine.resume();
  // The coroutine may have started routines, so the slot vector may have moved.
  Slot& slot = slots_[index];
  slot.executing = false;
  slot.waitFrame = frame_;
  // The exception is copied out first because Finish destroys the promise that holds it.
  if (auto failure = coroutine.promise().failure) {
    Finish(index);
    std::rethrow_exception(failure);
  }
  if (coroutine.done() || slot.stopRequested) Finish(index);
}

void RoutineRunner::Finish(std::uint32_t index) {
  Slot& slot = slots_[index];
  if (!slot.running) return;
  slot.coroutine.destroy();
  slot.coroutine = {};
  slot.running = false;
  slot.stopRequested = false;
  slot.owner = nullptr;
  ++slot.generation;
  // When the counter wraps, 0 is skipped, so no handle is issued with generation 0.
  if (slot.generation == 0) slot.generation = 1;
  --running_;
  // The slot is not freed yet: order_ still lists it, and reusing it now would list it twice and
  // step the new routine twice in a pass.
  endedSlots_.push_back(index);
}

void RoutineRunner::Compact() {
  if (endedSlots_.empty()) return;
  std::erase_if(order_, [this](std::uint32_t index) { return !slots_[index].running; });
  freeSlots_.insert(freeSlots_.end(), endedSlots_.begin(), endedSlots_.end());
  endedSlots_.clear();
}

bool Routine::await_suspend(Handle parent) {
  RoutineRunner* runner = parent.promise().runner;
  // The child runs to its first wait inside this call, while the parent still counts as executing.
  const RoutineHandle child = runner->StartChild(Release(), parent.promise().self);
  if (child.IsNull()) return false;  // the child ended before its first wait
  parent.promise().wait = WaitKind::Routine;
  parent.promise().awaited = child;
  return true;
}

bool WaitRoutine::await_suspend(Routine::Handle h) const noexcept {
  // await_ready catches only null handles; one whose routine has ended is caught here, and
  // returning false lets the waiter continue at once.
  if (!h.promise().runner->IsRunning(routine)) return false;
  h.promise().wait = WaitKind::Routine;
  h.promise().awaited = routine;
  return true;
}

}  // namespace engine
