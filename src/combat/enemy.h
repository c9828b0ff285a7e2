#pragma once

#include "combat/enemy_enums.h"

// An enemy as EnemyManager drives it: one movement step and one draw step per frame.
class IEnemy {
 public:
  virtual ~IEnemy() = default;
  // Moves by the frame's share of its speed.
  virtual void IUpdate() = 0;
  // Puts its body where it moved and handles reaching the bottom of the field.
  virtual void IRenderer() = 0;
  // Its kind.
  virtual EnemyEnums::EnemyId GetEnemyId() const = 0;
  // Back to its pool.
  virtual void Remove() = 0;
};
