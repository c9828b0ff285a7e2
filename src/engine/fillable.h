#pragma once

namespace engine {

// An image drawn only in part, like a progress bar, that tweens can fill. Implemented by
// components, so a fill lives and dies with the component's object.
class Fillable {
 public:
  virtual ~Fillable() = default;
  // The part drawn, 0 (nothing) to 1 (all of it).
  virtual float fillAmount() const = 0;
  virtual void SetFillAmount(float amount) = 0;
};

}  // namespace engine
