#pragma once

#include "engine/object_ref.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class GameObject;

// A vertically scrolling list: its rect is the viewport, which clips everything under the
// object, and its content (a direct child with a UIRect whose height is the list's) moves up
// and down inside it, dragged by UIPointer. The content's top sits at the viewport's top at
// position 1 and its bottom at the viewport's bottom at position 0; content that fits stays at
// the top. The viewport takes presses, so a drag between rows still scrolls.
class ScrollView : public UIRect {
 public:
  ScrollView() : UIRect(true) {}

  // The object that scrolls; it must be a direct child of this one and carry a UIRect.
  void SetContent(GameObject& content);
  // The content object, or nullptr when none was set or it was destroyed.
  GameObject* content() const;

  // 1 at the top, 0 at the bottom (1 when the content fits).
  float verticalNormalizedPosition() const;
  // Scrolls to a position, clamped to 0..1.
  void SetVerticalNormalizedPosition(float position);
  // Moves the content up by `pixels` (in the view's own unscaled pixels; negative moves it
  // down), stopping at either end.
  void ScrollBy(float pixels);
  // How far the content is scrolled up from the top, in the view's unscaled pixels.
  float scrollOffset() const { return offset_; }
  // How far it can scroll: content height minus viewport height, at least 0.
  float scrollRange() const;

  // Keeps the content in place after it grew or shrank.
  void LateUpdate() override { Layout(); }

 private:
  // Clamps the offset and moves the content to it.
  void Layout();

  ObjectRef content_{};
  float offset_ = 0;
};

}  // namespace engine
