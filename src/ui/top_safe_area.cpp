#include "ui/top_safe_area.h"

#include <cmath>

#include "engine/screen.h"
#include "engine/transform.h"

void TopSafeArea::OnEnable() {
  // Shifted from where it was built, not from where the last enable left it: shown again, it does
  // not slide further down.
  if (!placed_) {
    built_ = TransformArea_->localPosition();
    placed_ = true;
  }
  TransformArea_->SetLocalPosition({built_.x, built_.y + TopInset(screen())});
}

float TopSafeArea::TopInset(const engine::Screen& screen) {
  const float fromBottom = screen.height - (screen.safeArea.y + screen.safeArea.h);
  return std::fabs(screen.height - screen.safeArea.h - fromBottom);
}
