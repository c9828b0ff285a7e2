#pragma once

#include "engine/component.h"
#include "engine/event.h"

// Tells when its object comes into sight and when it leaves it: OnVisible when its picture (a UI
// element on the screen, or a sprite in the main camera's view) becomes visible, OnInVisible when it
// stops being visible (moved off, hidden or disabled). Visibility is checked once a frame, after
// every Update has moved things.
class ViewEvent final : public engine::Component {
 public:
  engine::Event<> OnVisible;
  engine::Event<> OnInVisible;

  void LateUpdate() override;
  void OnDisable() override;

  // Visible at the last check.
  bool IsVisible() const { return visible_; }

 private:
  bool SeenNow() const;
  void Become(bool visible);

  bool visible_ = false;
};
