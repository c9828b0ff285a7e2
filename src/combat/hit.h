#pragma once

// Something bullets damage (the enemies).
class IHit {
 public:
  virtual ~IHit() = default;
  // Takes damage × 1000^damageUnit hit points.
  virtual void OnHit(double damage, int damageUnit) = 0;
};
