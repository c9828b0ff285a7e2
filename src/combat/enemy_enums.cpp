/*
 * Translates between an enemy's template, its pool and its kind. A spawn draws a random template
 * of a kind and GetPoolEnemy turns it into a pool; KindOfPool goes the other way, from pool to
 * kind. Both directions compute with the numeric ids, so they depend on the order of PoolId:
 * inserting or moving a pool inside a kind's run breaks them without a compile error.
 */
#include "combat/enemy_enums.h"

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/random.h"

namespace {

using PoolId = PoolEnums::PoolId;

// The sizes passed in are counts, so the upper bound has to be exclusive: 8 gives 0 to 7, the ids
// of the eight virus templates.
int Draw(int size) { return engine::RandomOf(engine::LiveEngine()).Range(0, size); }

constexpr bool IsWithin(int value, int first, int last) { return value >= first && value <= last; }

}  // namespace

// The index is an offset from the first virus pool: VirusEnemyId::Enemy_3 is 2, and Enemy_1 + 2 is
// pool Enemy_3.
PoolId EnemyEnums::GetPoolEnemy(VirusEnemyId id) {
  const int index = static_cast<int>(id);
  if (!IsWithin(index, 0, VirusEnemySize - 1)) return PoolId::Enemy;
  return static_cast<PoolId>(static_cast<int>(PoolId::Enemy_1) + index);
}

PoolId EnemyEnums::GetPoolEnemy(RockEnemyId id) {
  const int index = static_cast<int>(id);
  if (!IsWithin(index, 0, RockEnemySize - 1)) return PoolId::Enemy;
  return static_cast<PoolId>(static_cast<int>(PoolId::Rock_Enemy_1) + index);
}

// Boss_3 lands in the Boss_1 pool, so a random boss comes from Boss_1 in two draws out of three.
PoolId EnemyEnums::GetPoolEnemy(BossEnemyId id) { return id == BossEnemyId::Boss_2 ? PoolId::Boss_2 : PoolId::Boss_1; }

PoolId EnemyEnums::GetPoolEnemy(TrapEnemyId id) {
  const int index = static_cast<int>(id);
  // The trap pools are split by FxTrapExplode, which sits between TrapEnemy_10 and TrapEnemy_11.
  if (IsWithin(index, 1, 9)) return static_cast<PoolId>(static_cast<int>(PoolId::TrapEnemy_2) + index - 1);
  // Trap_11 is index 10, and 10 - 10 adds nothing to TrapEnemy_11; Trap_14 is 13 and adds 3.
  if (IsWithin(index, 10, 13)) return static_cast<PoolId>(static_cast<int>(PoolId::TrapEnemy_11) + index - 10);
  // Reached by Trap_1 itself, index 0, as well as by ids out of range.
  return PoolId::TrapEnemy_1;
}

EnemyEnums::VirusEnemyId EnemyEnums::GetRandomVirusEnemy() { return static_cast<VirusEnemyId>(Draw(VirusEnemySize)); }
EnemyEnums::RockEnemyId EnemyEnums::GetRandomRockEnemy() { return static_cast<RockEnemyId>(Draw(RockEnemySize)); }
EnemyEnums::BossEnemyId EnemyEnums::GetRandomBossEnemy() { return static_cast<BossEnemyId>(Draw(BossEnemySize)); }
EnemyEnums::TrapEnemyId EnemyEnums::GetRandomTrapEnemy() { return static_cast<TrapEnemyId>(Draw(TrapEnemySize)); }

std::optional<EnemyEnums::EnemyId> EnemyEnums::KindOfPool(PoolId pool) {
  const int id = static_cast<int>(pool);
  if (pool == PoolId::Enemy || IsWithin(id, static_cast<int>(PoolId::Enemy_1), static_cast<int>(PoolId::Enemy_8))) {
    return EnemyId::Virus;
  }
  if (IsWithin(id, static_cast<int>(PoolId::Rock_Enemy_1), static_cast<int>(PoolId::Rock_Enemy_3))) {
    return EnemyId::Rock;
  }
  if (pool == PoolId::Boss_1 || pool == PoolId::Boss_2 || pool == PoolId::Boss_3) return EnemyId::Boss;
  // Two ranges, so that FxTrapExplode between them is not taken for a trap.
  if (IsWithin(id, static_cast<int>(PoolId::TrapEnemy_1), static_cast<int>(PoolId::TrapEnemy_10)) ||
      IsWithin(id, static_cast<int>(PoolId::TrapEnemy_11), static_cast<int>(PoolId::TrapEnemy_14))) {
    return EnemyId::Trap;
  }
  // The enemy table reader rejects a row whose pool ends up here.
  return std::nullopt;
}
