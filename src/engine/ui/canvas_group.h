#pragma once

#include <algorithm>

#include "engine/component.h"
#include "engine/fadable.h"

namespace engine {

// Applies to its object's whole UI subtree: the alphas of nested groups multiply, and a group
// that is not interactable (or does not block raycasts) makes every button below unusable (or
// lets presses through every element below). A group at alpha 0 draws nothing but still takes
// presses unless blocksRaycasts is cleared.
class CanvasGroup : public Component, public Fadable {
 public:
  bool interactable = true;
  bool blocksRaycasts = true;

  float alpha() const override { return alpha_; }
  // Opacity 0..1 (clamped) of everything below.
  void SetAlpha(float alpha) override { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

 private:
  float alpha_ = 1;
};

}  // namespace engine
