/*
 * Builds the scene that the combat tests share and offers shortcuts for filling pools, placing
 * enemies and playing frames. The constructor starts the engine on in-memory services, resets the
 * static game state, then creates the camera, the managers and the enemy area and wires them
 * together by pointer. The managers get the addresses of the scene's own tables, so a test can
 * fill these after construction, before the first frame. A pool has to be added before anything is
 * taken from it.
 */
#include "combat_scene.h"
#include "engine/engine_services.h"
#include "engine/game_object.h"

#include <string>

#include "board/game_manager.h"
#include "combat/bullets_manager.h"
#include "combat/camera_manager.h"
#include "combat/earning_manager.h"
#include "combat/enemy_behaviour.h"
#include "combat/enemy_manager.h"
#include "combat/game_action_manager.h"
#include "combat/game_data.h"
#include "combat/game_idle_action.h"
#include "combat/pool_extension.h"
#include "combat/pool_manager.h"
#include "combat/pool_register.h"
#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/memory_preferences.h"
#include "engine/random.h"
#include "foundation/action_event_dispatcher.h"
#include "foundation/application_manager.h"
#include "foundation/contains.h"
#include "foundation/mission_event_dispatcher.h"
#include "foundation/player_data.h"

engine::EngineServices CombatScene::Services(Options& options) {
  engine::EngineServices services;
  auto preferences = std::make_unique<engine::MemoryPreferences>();
  // The raw pointer is kept before ownership moves to the services. This runs while engine is
  // being initialised, and store is declared ahead of engine; declared after it, its nullptr
  // initialiser would wipe this value.
  store = preferences.get();
  services.preferences = std::move(preferences);
  services.clock = std::make_unique<engine::FakeClock>();
  // A source passed in by the test is moved out of the options; otherwise the fixed seed makes
  // each run draw the same numbers.
  services.random = options.random ? std::move(options.random) : std::make_unique<engine::SeededRandom>(5);
  return services;
}

CombatScene::CombatScene(Options options)
    : units(Unit::FromJsonText(
          R"({"UnitProperties": [{"Id": 1, "Extension": "K"}, {"Id": 2, "Extension": "M"}, {"Id": 3, "Extension": "B"}]})",
          "units.json")),
      engine(Services(options)) {
  PlayerData::Load();
  // Static fields outlive a scene, so factors left by an earlier test are cleared here.
  Contains::SpeedUpTimes = 0.0f;
  Contains::MultiRewardFromCoins = 0.0f;
  Contains::MultiRewardFromLuckyWheel = 0.0f;
  Contains::EquipmentPercentIncreaseDamage = 0.0f;
  Contains::EquipmentPercentIncreaseCritRate = 0.0f;
  Contains::EquipmentPercentIncreaseCritAmount = 0.0f;

  engine::GameObject& view = engine::CreateObject(engine, "Main Camera");
  view.SetTag(engine::Camera::MainCameraTag);
  camera = &view.AddComponent<engine::Camera>();
  // Half the height of the view, so the field runs from y = -10 to y = 10.
  camera->orthographicSize = 10.0f;

  engine::GameObject& services = engine::CreateObject(engine, "Services");
  services.AddComponent<ActionEventDispatcher>();
  services.AddComponent<MissionEventDispatcher>();
  services.AddComponent<ApplicationManager>(ApplicationTables{.Unit_ = &units});
  pools = &services.AddComponent<PoolManager>();
  effects = &services.AddComponent<GameActionManager>();
  data = &services.AddComponent<GameData>();
  // Addresses and not copies: the scene must stay where it was built. The tables are declared
  // before engine, so they are destroyed after it and remain valid while the components are torn
  // down.
  data->WeaponData = &weapons;
  data->BulletsData = &bullets;
  data->EnemyData = &enemyRows;
  data->WaveEnemyDataGroup = &waves;
  data->EquipmentData = &equipment;
  earnings = &services.AddComponent<EarningManager>();
  laps = &services.AddComponent<GameIdleAction>();
  bulletLoop = &services.AddComponent<BulletsManager>();
  cameraShake = &services.AddComponent<CameraManager>();
  cameraShake->camera_transform = &view.transform();

  engine::GameObject& spawn = engine::CreateObject(engine, "Spawn Area");
  spawn.transform().SetPosition(SpawnCentre);
  engine::GameObject& roam = engine::CreateObject(engine, "Boss Centre");
  roam.transform().SetPosition(BossCentre);
  engine::GameObject& wave = engine::CreateObject(engine, "Enemies");
  enemies = &wave.AddComponent<EnemyManager>();
  enemies->transform_start_instance_enemy = &spawn.transform();
  enemies->transform_middle_position_enemy = &roam.transform();
  enemies->max_range_x_instance_enemy_position = 8.0f;
  enemies->max_range_y_instance_enemy_position = 2.0f;
  enemies->range_x_position_change_direction = 2.0f;
  enemies->IsGuardedByTutorial = false;

  // Without this option board stays null.
  if (options.withBoard) board = &engine::CreateObject(engine, "Board").AddComponent<GameManager>();
}

CombatScene::~CombatScene() = default;

void CombatScene::PlayFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) engine::Step(engine, dt);
}

// Adding a half rounds to the nearest frame count. Without it a quotient such as 5.9999 would be
// cut to 5 and a frame lost.
void CombatScene::Play(float seconds, float dt) { PlayFrames(static_cast<int>(seconds / dt + 0.5f), dt); }

// The row goes into the prefab by address, so it must outlive the pool's enemies; the tests keep
// it as a member of their fixture.
void CombatScene::AddEnemyPool(PoolEnums::PoolId pool, const EnemyData* row, int copies, bool expand) {
  engine::CreateObject(engine, std::string(PoolEnums::GetName(pool)))
      .AddComponent<PoolRegister>(
          std::vector<PoolRegister::PoolData>{{.poolID = pool,
                                               .poolPrefab = EnemyPrefab({.pool = pool, .data = row}),
                                               .quantity = copies,
                                               .IsExpand = expand}});
}

// The pool takes its id from the row, and the prefab points at the row itself. Set the bullets
// table before calling this, since replacing it later could leave that pointer dangling.
void CombatScene::AddBulletPool(const BulletsData& row, BulletKind kind, float blastRadius) {
  engine::CreateObject(engine, "Bullets").AddComponent<PoolRegister>(std::vector<PoolRegister::PoolData>{
      {.poolID = row.BulletId,
       .poolPrefab = BulletPrefab({.row = &row, .kind = kind, .blastRadius = blastRadius}),
       .quantity = 4,
       .IsExpand = true}});
}

EnemyBehaviour& CombatScene::PlaceEnemy(PoolEnums::PoolId pool, engine::Vec2 position) {
  // The pool must have been added and still have an enemy to give, as the result is used directly.
  engine::GameObject* object = PoolExtension::GetPool(pool, false);
  EnemyBehaviour& enemy = *object->GetComponent<EnemyBehaviour>();
  enemy.Init(position);
  enemies->Register(enemy);
  // Activated last, so the enemy already has its position and its place in the manager when it
  // becomes active.
  object->SetActive(true);
  return enemy;
}

EnemyData EnemyRow(EnemyEnums::EnemyId kind, float hp, float gold, float speed) {
  return {.EnemyId = kind, .GoldDrop = gold, .Hp = hp, .SpeedMoving = speed};
}

// The critical and spread fields keep their defaults, so a hit takes exactly the given damage: 100
// hit points less 5 leave 95.
BulletsData PlainBullet(float damage, float speed) {
  return {.BulletId = PoolEnums::PoolId::Bullet_1, .Level = 1, .Damage = damage, .SpeedMoving = speed};
}
