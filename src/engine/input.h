#pragma once

#include <vector>

#include "engine/vec2.h"

namespace engine {

// What happened to a pointer (the mouse button, or a finger).
enum class PointerPhase { Down, Move, Up };

// One pointer event as a backend reports it. Positions are screen points in logical pixels,
// origin at the top-left corner, y growing downwards.
struct PointerEvent {
  PointerPhase phase = PointerPhase::Move;
  Vec2 position{};
  int pointerId = 0;  // finger id; the mouse is 0
};

// The one pointer the game reads. Backends (the window's mouse and touch events, or a headless
// script) queue events at any time; the engine applies them at the start of each frame, so every
// component sees the same state for the whole frame.
//
// A frame sees at most one press: a press and its release queued for the same frame are both seen
// (pressed and released on that frame, not held), but a press that follows a release already
// applied this frame waits for the next frame, so no press or release is ever lost. Only the first
// finger counts: while one pointer is down, events of other pointers are ignored.
//
// Beside the pointer there is the back key (Esc on the desktop, a phone's back button): each press
// is seen on one frame of its own, so two presses close two dialogs, one after the other.
class Input {
 public:
  // Queues an event for the next frame.
  void Feed(PointerEvent event) { queue_.push_back(event); }
  // Queues a press of the back key.
  void FeedBack() { ++backQueued_; }
  // Applies the queued events; the engine calls it at the start of every frame.
  void BeginFrame();
  // Forgets the pointer and every queued event, e.g. when the window loses focus mid-press.
  void Reset();

  // The pointer went down this frame.
  bool pressedThisFrame() const { return pressed_; }
  // The pointer is down now (true on the frame of the press, false on the frame of the release).
  bool held() const { return held_; }
  // The pointer went up this frame.
  bool releasedThisFrame() const { return released_; }
  // Where the pointer last was, in logical pixels from the top-left corner, y down.
  Vec2 pointerPosition() const { return position_; }
  // The back key was pressed this frame.
  bool backPressedThisFrame() const { return back_; }

 private:
  // Applies one event; false when it must wait for the next frame.
  bool Apply(const PointerEvent& event);

  std::vector<PointerEvent> queue_;
  Vec2 position_{};
  int activePointer_ = 0;
  bool held_ = false;
  bool pressed_ = false;
  bool released_ = false;
  int backQueued_ = 0;
  bool back_ = false;
};

}  // namespace engine
