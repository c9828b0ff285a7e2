#pragma once

#include "combat/enemy.h"
#include "combat/hit.h"
#include "combat/pool_enums.h"
#include "engine/component.h"
#include "engine/vec2.h"

namespace engine {
class Collider;
class GameObject;
class WorldText;
}  // namespace engine
struct EnemyData;

// A pooled enemy: it comes down the field at a speed drawn for it, shows its hit points, takes
// bullet damage once it has entered the visible field (its body takes part in collisions only from
// then on), and when its hit points run out drops coins
// (with the earning bonuses), explodes and counts as a kill. The four kinds differ in their round
// level, path, what the bottom edge does to them and how they explode.
class EnemyBehaviour : public engine::Component, public IEnemy, public IHit {
 public:
  // Places the enemy at position_start (world units) with a speed drawn from a third of its
  // template's to all of it, and its hit points for the current round.
  virtual void Init(engine::Vec2 position_start);
  void IUpdate() override;
  void IRenderer() override;
  void OnHit(double damage, int damageUnit) override;
  // Destroyed by damage: coins, back to the pool, the kill counted, the kind's explosion.
  virtual void OnBreak();
  // Pays the coins the enemy is worth, with the equipment and boost bonuses, as a rising amount.
  void InstanceDropGold();
  // Writes the hit points into the enemy's text.
  void RefreshText();
  // Off the field at the bottom: back to the pool and spawned again later.
  void AlterRefresh();
  // Taken off without coins (a rock at the bottom edge): counted as destroyed.
  void AlterDestroy();
  // Taken off by the board's death zone: back to the pool and out of the wave, not counted, so the
  // last enemy of a round that gets through loses the round instead of clearing it; the lost-wave
  // sequence reloads the level.
  void RemoveFromWave();
  void Remove() override { ReturnToPools(); }
  // Back to the pool of its template.
  virtual void ReturnToPools();
  EnemyEnums::EnemyId GetEnemyId() const override;

  // The coins the enemy is worth now, before bonuses.
  void GetGoldDrop(double& value, int& unit) const;
  double Hp() const { return hp; }
  int HpUnit() const { return hp_unit; }
  int LevelRound() const { return level_round_enemy; }
  engine::Vec2 Position() const { return position; }
  float Speed() const { return target_speed_moving; }
  bool CanBeHit() const { return IsActiveHit; }

  // Scene data.
  engine::WorldText* EnemyValue = nullptr;  // the hit points
  engine::Collider* rigidBody2D = nullptr;  // the trigger body bullets and the death zone find
  const EnemyData* enemy_data = nullptr;

 protected:
  // The pool this template goes back to.
  virtual PoolEnums::PoolId PoolId() const = 0;
  // The round level the enemy's hit points and coins are worth.
  virtual int DrawLevelRound() const;
  // A level drawn from the lower half of the round, never below 1: the draw excludes the round
  // itself, which left every enemy of round 1 at level 0, with no hit points to show and no coins
  // to pay.
  int DrawLevelFromLowerHalfOfRound() const;
  // Moves by distance, world units.
  virtual void Move(float distance) = 0;
  // Below the bottom edge of the field.
  virtual void OnBelowField() {}
  // The kind's explosion after it was destroyed by damage.
  virtual void Explode() = 0;
  // A hit it survived.
  virtual void OnDamaged() {}

  // Restarts the kind's hit pulse on its picture.
  void Pulse(engine::GameObject* picture);

  engine::Vec2 position{};

 private:
  bool IsUpdate = false;
  bool IsRenderer = false;
  double hp = 0.0;
  int hp_unit = 0;
  float speed_moving = 0.0f;
  float target_speed_moving = 0.0f;
  bool IsActiveHit = false;
  int level_round_enemy = 0;
};
