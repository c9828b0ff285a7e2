#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "combat/pool_enums.h"

// The enemy kinds and the templates of each kind. A template is one look of its kind, kept in its
// own pool; GetPoolEnemy says which.
struct EnemyEnums {
  enum class EnemyId : int { Rock = 0, Boss = 1, Virus = 2, Trap = 3, None = 4 };

  enum class VirusEnemyId : int { Enemy_1, Enemy_2, Enemy_3, Enemy_4, Enemy_5, Enemy_6, Enemy_7, Enemy_8 };
  enum class RockEnemyId : int { Rock_1, Rock_2, Rock_3 };
  enum class BossEnemyId : int { Boss_1, Boss_2, Boss_3 };
  enum class TrapEnemyId : int {
    Trap_1,
    Trap_2,
    Trap_3,
    Trap_4,
    Trap_5,
    Trap_6,
    Trap_7,
    Trap_8,
    Trap_9,
    Trap_10,
    Trap_11,
    Trap_12,
    Trap_13,
    Trap_14,
  };

  static constexpr int VirusEnemySize = 8;
  static constexpr int RockEnemySize = 3;
  static constexpr int BossEnemySize = 3;
  static constexpr int TrapEnemySize = 14;

  // The names of the kinds that can be spawned, as the tables write them, in EnemyId order.
  static constexpr std::array<std::string_view, 4> EnemyKey = {"Rock", "Boss", "Virus", "Trap"};

  // The pool of each template; an id outside its kind falls back as the table of kinds says (the
  // catch-all Enemy for viruses and rocks, the first template for traps and bosses).
  static PoolEnums::PoolId GetPoolEnemy(VirusEnemyId id);
  static PoolEnums::PoolId GetPoolEnemy(RockEnemyId id);
  static PoolEnums::PoolId GetPoolEnemy(BossEnemyId id);
  static PoolEnums::PoolId GetPoolEnemy(TrapEnemyId id);

  // A template of the kind, each equally likely (engine random).
  static VirusEnemyId GetRandomVirusEnemy();
  static RockEnemyId GetRandomRockEnemy();
  static BossEnemyId GetRandomBossEnemy();
  static TrapEnemyId GetRandomTrapEnemy();

  // The kind a pool's templates belong to, or none for a pool that holds no enemies.
  static std::optional<EnemyId> KindOfPool(PoolEnums::PoolId pool);
};
