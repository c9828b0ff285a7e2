#pragma once

#include "engine/vec2.h"

// Something that earns once per lap while it is registered with GameIdleAction (a plane off the
// weapon row).
class IIdle {
 public:
  virtual ~IIdle() = default;
  // Joins the lap earnings and the profit total; joining twice counts once.
  virtual void IdleRegister() = 0;
  // Leaves both; leaving when not registered does nothing.
  virtual void IdleUnRegister() = 0;
  // Pays one lap.
  virtual void EarnCoins() = 0;
  // Where the lap's amount is shown, world units.
  virtual engine::Vec2 GetPosition() const = 0;
  // True once it no longer earns: its lap routine ends at the next wake-up.
  virtual bool IsStop() const = 0;
};
