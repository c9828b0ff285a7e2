#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/vec2.h"

namespace engine {

class Button;
class ScrollView;
class UICanvas;

// Turns the engine's pointer into UI presses, once per frame in its Update, right after the
// engine has applied the frame's input. Put it on the first object the app creates (and keep
// that object across scene loads): components update in creation order, so every other Update
// then sees this frame's clicks and IsPointerOverUI already settled.
//
// A press goes to the topmost element under the pointer (see RaycastUI). When that element is
// or lies inside a usable button, the button is pressed: onPointerDown now, and on release
// onPointerUp, then onClick when the pointer is released over the same, still usable button. A
// press inside a scroll view that travels further than dragThreshold becomes a drag: the content
// follows the pointer and the pressed button, if any, is let go without a click.
class UIPointer : public Component {
 public:
  float dragThreshold = 10;  // logical pixels a press travels before a scroll view takes it over

  void Update() override { Process(); }
  // Applies this frame's pointer state (what Update does; tests may call it directly).
  void Process();

  // True while the current press (held, or released this frame) began on a UI element that
  // takes presses, so that the board ignores touches on the HUD and on dialogs.
  bool IsPointerOverUI() const;
  // True when a UI element that takes presses lies under the screen point (pixels, y down).
  bool IsOverUI(Vec2 screen);
  // The button held down by the current press, or nullptr.
  Button* pressedButton() const;
  // True while the current press is dragging a scroll view.
  bool isDragging() const { return dragging_; }

 private:
  void BeginPress(Vec2 position);
  void Hold(Vec2 position);
  void EndPress(Vec2 position);
  // Lets go of the pressed button: its pressed look ends and onPointerUp is raised.
  void ReleaseButton();
  // The topmost usable button under the point, or nullptr.
  Button* UsableButtonAt(Vec2 position);
  ScrollView* draggedView() const;

  std::vector<UICanvas*> canvases_;  // reused every press
  ObjectRef buttonObject_{};         // the pressed button's object, so a destroyed one is noticed
  Button* button_ = nullptr;         // valid while buttonObject_ resolves
  ObjectRef scrollObject_{};
  ScrollView* scrollView_ = nullptr; // valid while scrollObject_ resolves
  Vec2 pressPosition_{};
  Vec2 lastPosition_{};
  bool pressOverUI_ = false;
  bool dragging_ = false;
};

}  // namespace engine
