#pragma once

#include "combat/enemy_behaviour.h"
#include "combat/enemy_enums.h"
#include "foundation/direction_enums.h"

// A virus comes straight down or zigzags, turning at the field's side edges; one that leaves at
// the bottom edge is spawned again. Its round level is drawn from the lower half of the round.
class VirusEnemy final : public EnemyBehaviour {
 public:
  using Direction = DirectionEnums::DirectionId;

  void Init(engine::Vec2 position_start) override;
  void ReturnToPools() override;

  Direction Vertical() const { return direction_up_down; }
  Direction Horizontal() const { return direction_left_right; }

  // Scene data.
  EnemyEnums::VirusEnemyId _VirusEnemyId = EnemyEnums::VirusEnemyId::Enemy_1;
  engine::GameObject* animation_controller = nullptr;  // the picture that pulses when hit

 protected:
  PoolEnums::PoolId PoolId() const override { return EnemyEnums::GetPoolEnemy(_VirusEnemyId); }
  int DrawLevelRound() const override;
  void Move(float distance) override;
  void OnBelowField() override { AlterRefresh(); }
  void Explode() override;
  void OnDamaged() override { Pulse(animation_controller); }

 private:
  Direction direction_up_down = Direction::None;
  Direction direction_left_right = Direction::None;
};
