#pragma once

#include "combat/enemy_behaviour.h"
#include "combat/enemy_enums.h"
#include "foundation/direction_enums.h"

// A rock falls, drifting towards the spawn area when it starts beside it; one that leaves at the
// bottom edge is gone for good, counted as destroyed but paying nothing. Its round level is drawn
// from the lower half of the round.
class RockEnemy final : public EnemyBehaviour {
 public:
  void Init(engine::Vec2 position_start) override;

  DirectionEnums::DirectionId Drift() const { return DirectionId; }

  // Scene data.
  EnemyEnums::RockEnemyId _RockEnemyId = EnemyEnums::RockEnemyId::Rock_1;

 protected:
  PoolEnums::PoolId PoolId() const override { return EnemyEnums::GetPoolEnemy(_RockEnemyId); }
  int DrawLevelRound() const override;
  void Move(float distance) override;
  void OnBelowField() override { AlterDestroy(); }
  void Explode() override;

 private:
  DirectionEnums::DirectionId DirectionId = DirectionEnums::DirectionId::None;
};
