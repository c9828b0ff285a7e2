#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/routine_frames.h"
#include "engine/routine_handle.h"

namespace engine {

class RoutineRunner;

// What a suspended routine waits for before the runner resumes it.
enum class WaitKind {
  Frame,        // the next frame
  GameSeconds,  // game time, scaled by the time scale
  RealSeconds,  // real time, whatever the time scale
  Until,        // a condition that the runner polls once per frame
  Routine,      // another routine to end
};

// A cooperative routine written as a C++20 coroutine returning Routine. It waits with
// `co_await WaitSeconds{1.5f}`, `WaitRealSeconds`, `NextFrame{}`, `WaitUntil{pred}`,
// `WaitRoutine{handle}`, or `co_await` of another Routine, which runs it as a child.
// A Routine object owns its coroutine until a component starts it.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::Frame;
    float secondsLeft = 0.0f;
    bool (*condition)(const void*) = nullptr;       // Until: polled with conditionState
    const void* conditionState = nullptr;
    RoutineHandle awaited;                          // Routine: the one waited for
    RoutineRunner* runner = nullptr;                // set when started
    RoutineHandle self;
    std::exception_ptr failure;

    // Frames come from reusable storage, so restarting routines allocates nothing in steady play.
    static void* operator new(std::size_t size) { return AllocateRoutineFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FreeRoutineFrame(frame, size); }

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  // Hands the coroutine over to whoever runs it.
  Handle Release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine starts it as a child owned by the same component and resumes the parent
  // once it has ended.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Waits until `seconds` of game time have passed; with a time scale of 0 it never ends.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = WaitKind::GameSeconds;
    h.promise().secondsLeft = seconds;
  }
  void await_resume() const noexcept {}
};

// Waits until `seconds` of real time have passed, paused game or not.
struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = WaitKind::RealSeconds;
    h.promise().secondsLeft = seconds;
  }
  void await_resume() const noexcept {}
};

// Waits for the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::Frame; }
  void await_resume() const noexcept {}
};

// Waits until the condition holds; it is checked at once and then once per frame. The condition
// lives in the awaiting coroutine's frame, so waiting allocates nothing.
template <class Condition>
struct WaitUntil {
  Condition condition;
  bool await_ready() { return condition(); }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = WaitKind::Until;
    h.promise().conditionState = &condition;
    h.promise().condition = [](const void* state) {
      return (*static_cast<Condition*>(const_cast<void*>(state)))();
    };
  }
  void await_resume() const noexcept {}
};
template <class Condition>
WaitUntil(Condition) -> WaitUntil<Condition>;

// Waits until another routine has ended, usually one of another component (started by its own
// StartRoutine, so that its code runs owned by the object it touches). The wait ends when that
// routine finishes or is stopped, as it is when its owner is disabled or destroyed; a stale handle
// ends it at once. Unlike a routine awaited as a child, the awaited one stays its owner's: stopping
// the waiter leaves it running.
struct WaitRoutine {
  RoutineHandle routine;
  bool await_ready() const noexcept { return routine.IsNull(); }
  bool await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace engine
