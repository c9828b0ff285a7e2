#pragma once

#include <memory>
#include <vector>

#include "combat/bullet_data_group.h"
#include "combat/combat_prefabs.h"
#include "combat/enemy_data.h"
#include "combat/pool_enums.h"
#include "combat/wave_enemy_data_group.h"
#include "combat/weapon_data.h"
#include "engine/engine_services.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "foundation/unit.h"
#include "harness/owned_engine.h"
#include "shop/equipment_group_data.h"

namespace engine {
class Camera;
class MemoryPreferences;
}  // namespace engine
class BulletsManager;
class CameraManager;
class EarningManager;
class EnemyBehaviour;
class EnemyManager;
class GameActionManager;
class GameData;
class GameIdleAction;
class GameManager;
class PoolManager;

struct CombatSceneOptions {
  std::unique_ptr<engine::Random> random = nullptr;  // a seeded source when none
  bool withBoard = false;                            // a board without slots, for its field edges and wave hand-over
};

// A combat scene for the tests: a camera over a field 20 units high (y from -10 to 10), the buses,
// the application controller (for amount texts, with the suffixes K, M and B), the pools, the effects front, the table
// holder, the earnings, the lap routines, the bullets and the enemies, and on request a bare board. The tables are
// members the test fills before the first frame; the enemy manager's spawn area is 8 x 2 around (0, 11), its boss
// centre (0, 5). PlayerData and the run-time factors start at their defaults. Nothing has played yet.
class CombatScene {
 public:
  using Options = CombatSceneOptions;

  static constexpr float FrameSeconds = 1.0f / 60.0f;
  static constexpr engine::Vec2 SpawnCentre{0.0f, 11.0f};
  static constexpr engine::Vec2 BossCentre{0.0f, 5.0f};

  explicit CombatScene(Options options = {});
  ~CombatScene();

  // Plays frames of FrameSeconds (or dt).
  void PlayFrames(int frames, float dt = FrameSeconds);
  void Play(float seconds, float dt = FrameSeconds);

  // Fills pool with copies enemy templates of data, growing on demand when expand.
  void AddEnemyPool(PoolEnums::PoolId pool, const EnemyData* data, int copies, bool expand = true);
  // A bullet pool for row, of the given kind.
  void AddBulletPool(const BulletsData& row, BulletKind kind = BulletKind::Normal, float blastRadius = 1.5f);
  // Takes an enemy of pool and starts it at position, registered with the manager, as a spawn would.
  EnemyBehaviour& PlaceEnemy(PoolEnums::PoolId pool, engine::Vec2 position);

  WeaponData weapons;
  BulletDataGroup bullets;
  EnemyDataGroup enemyRows;
  WaveEnemyDataGroup waves;
  EquipmentGroupData equipment;
  Unit units;  // K, M, B

  engine::MemoryPreferences* store = nullptr;
  engine::test_support::OwnedEngine engine;
  engine::Camera* camera = nullptr;
  PoolManager* pools = nullptr;
  GameActionManager* effects = nullptr;
  GameData* data = nullptr;
  EarningManager* earnings = nullptr;
  GameIdleAction* laps = nullptr;
  BulletsManager* bulletLoop = nullptr;
  CameraManager* cameraShake = nullptr;
  EnemyManager* enemies = nullptr;
  GameManager* board = nullptr;

 private:
  engine::EngineServices Services(Options& options);
};

// An enemy row of kind with the given hit points and coins at round level 1.
EnemyData EnemyRow(EnemyEnums::EnemyId kind, float hp, float gold = 0.0f, float speed = 1.0f);
// A bullet row of level 1 in pool Bullet_1 without critical hits or spread.
BulletsData PlainBullet(float damage, float speed = 10.0f);
