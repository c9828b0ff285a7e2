#pragma once

#include "combat/enemy_behaviour.h"
#include "combat/enemy_enums.h"

// A trap sinks straight down at the full round level; one that leaves at the bottom edge is
// spawned again. Its explosion shakes the camera.
class TrapEnemy final : public EnemyBehaviour {
 public:
  // Scene data.
  EnemyEnums::TrapEnemyId _TrapEnemyId = EnemyEnums::TrapEnemyId::Trap_1;
  engine::GameObject* animation_controller = nullptr;  // the picture that pulses when hit

 protected:
  PoolEnums::PoolId PoolId() const override { return EnemyEnums::GetPoolEnemy(_TrapEnemyId); }
  void Move(float distance) override { position.y -= distance; }
  void OnBelowField() override { AlterRefresh(); }
  void Explode() override;
  void OnDamaged() override { Pulse(animation_controller); }
};
