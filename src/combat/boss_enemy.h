#pragma once

#include "combat/enemy_behaviour.h"
#include "combat/enemy_enums.h"

// A boss roams over the middle of the field at the full round level, heading for one random point
// after another across the spawn area's width less the boss margin and up to RoamHeight above or
// below its roaming centre. It never leaves; it ends only when destroyed, and its explosion shakes
// the camera.
class BossEnemy final : public EnemyBehaviour {
 public:
  // World units above and below the centre: with the centre at y 5.8, the boss keeps between the
  // HUD's top strip (y 8) and the death zone over a full board (y 2.35), body and all.
  static constexpr float RoamHeight = 2.2f;
  static constexpr float ArriveDistance = 0.1f;  // world units: close enough to pick the next point

  void Init(engine::Vec2 position_start) override;

  engine::Vec2 Target() const { return target_position; }

  // Scene data.
  EnemyEnums::BossEnemyId _BossEnemyId = EnemyEnums::BossEnemyId::Boss_1;

 protected:
  PoolEnums::PoolId PoolId() const override { return EnemyEnums::GetPoolEnemy(_BossEnemyId); }
  void Move(float distance) override;
  void Explode() override;

 private:
  engine::Vec2 middle_position{};
  engine::Vec2 target_position{};
};
