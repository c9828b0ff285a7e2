#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/render/draw_types.h"

namespace engine {

// Makes its object's UI rect (an Image, a Text or a bare UIRect on the same object) pressable.
// UIPointer raises onClick when a press that began on the button is released on it. While held
// the button and everything under it look pressed (darker); when it cannot be used (its own
// flag or an enclosing canvas group), or is marked greyed, it looks greyed.
class Button : public Component {
 public:
  bool interactable = true;
  // Looks as if it could not be used, yet still takes presses: for a button that has to answer a
  // tap with why it does nothing yet.
  bool greyed = false;
  Color pressedTint{200, 200, 200, 255};   // multiplies the look while pressed
  Color disabledTint{150, 150, 150, 200};  // multiplies the look while not interactable

  Event<> onClick;        // a press began and ended on the button
  Event<> onPointerDown;  // a press began on the button
  Event<> onPointerUp;    // that press ended, wherever it was released, or a scroll drag took it

  // True while a press that began here is held over the button.
  bool isPressed() const { return pressed_; }
  // The tint for the button's look; `usable` says the enclosing groups let it be used.
  Color LookTint(bool usable) const;

  void OnDisable() override { pressed_ = false; }

 private:
  friend class UIPointer;
  bool pressed_ = false;
};

}  // namespace engine
