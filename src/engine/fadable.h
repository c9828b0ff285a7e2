#pragma once

namespace engine {

// Something drawn with an opacity that tweens can fade: sprites, texts, canvas groups. Implemented
// by components, so a fade lives and dies with the component's object.
class Fadable {
 public:
  virtual ~Fadable() = default;
  // Opacity, 0 (invisible) to 1 (opaque).
  virtual float alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine
