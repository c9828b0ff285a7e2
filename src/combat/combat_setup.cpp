#include "combat/combat_setup.h"

#include <string>
#include <utility>
#include <vector>

#include "board/board_setup.h"
#include "board/game_tables.h"
#include "combat/bullets_manager.h"
#include "combat/camera_manager.h"
#include "combat/combat_art.h"
#include "combat/combat_prefabs.h"
#include "combat/combat_tables.h"
#include "combat/earning_manager.h"
#include "combat/enemy_manager.h"
#include "combat/game_data.h"
#include "combat/game_idle_action.h"
#include "combat/pool_register.h"
#include "combat/pop_effect.h"
#include "engine/camera.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "foundation/game_config.h"
#include "foundation/scene_setup.h"
#include "shop/equipment_group_data.h"

namespace {

using engine::Vec2;
using PoolId = PoolEnums::PoolId;

// The band spans the field's width just above its top, high enough that an enemy and its hit
// points stay under the HUD's top strip until it comes down into the field.
constexpr Vec2 SpawnCentre{0.0f, EnemyField::Top + 2.0f};
constexpr Vec2 SpawnArea{EnemyField::HalfWidth * 2.0f, 0.8f};
// Taken off the spawn width for a boss, which is 1.45 wider than the others: it starts and roams
// with its wide body off the side columns too.
constexpr float BossSpawnMargin = 1.6f;
constexpr Vec2 BossCentre{0.0f, 5.8f};
constexpr int FlashOrder = CombatSortingOrder::Flash;
// Swept turned a quarter, so 1.3 across: with an enemy body about 1.1 wide a full weapon row (columns
// 2.4 apart) leaves no lane for an enemy to fall through unshot.
constexpr Vec2 BulletHitBox{0.3f, 1.3f};

struct EnemyShape {
  Vec2 size;
  Vec2 body;
  Vec2 textOffset;
};

EnemyShape ShapeOf(EnemyEnums::EnemyId kind) {
  switch (kind) {
    case EnemyEnums::EnemyId::Boss:
      return {{2.6f, 2.1f}, {2.4f, 1.6f}, {0.0f, -1.3f}};
    case EnemyEnums::EnemyId::Trap:
      return {{1.25f, 1.25f}, {1.2f, 1.0f}, {0.0f, -0.85f}};
    case EnemyEnums::EnemyId::Rock:
      return {{1.1f, 1.1f}, {1.1f, 0.9f}, {0.0f, -0.75f}};
    default:
      return {{1.15f, 1.15f}, {1.1f, 0.9f}, {0.0f, -0.8f}};
  }
}

// Copies made when the scene is built, enough for the busiest play (every slot filled, the screen
// full of enemies, the weapon row firing) so that pools do not grow, and allocate, during play.
struct CombatPoolSizes {
  // However the templates fall, no more than the screen limit of one of them is ever out.
  static constexpr int EnemiesPerTemplate = GameConfig::MaxEnemyOnScreen;
  static constexpr int BulletsPerLevel = 12;
  static constexpr int Flashes = 16;
  static constexpr int Numbers = 24;
};

std::vector<PoolRegister::PoolData> EnemyPools(const EnemyDataGroup& enemies) {
  std::vector<PoolRegister::PoolData> pools;
  for (const PoolId pool : EnemyDataGroup::SpawnedPools()) {
    const EnemyShape shape = ShapeOf(*EnemyEnums::KindOfPool(pool));
    const EnemyLook look{.pool = pool,
                         .data = enemies.GetData(pool),
                         .art = EnemyArtName(pool),
                         .size = shape.size,
                         .bodySize = shape.body,
                         .textSize = 20,
                         .textOffset = shape.textOffset};
    pools.push_back({pool, EnemyPrefab(look), CombatPoolSizes::EnemiesPerTemplate, true});
  }
  return pools;
}

// Every fifth level fires rockets that blast a small area.
std::vector<PoolRegister::PoolData> BulletPools(const BulletDataGroup& bullets) {
  std::vector<PoolRegister::PoolData> pools;
  for (const BulletsData& row : bullets.BulletsProperties()) {
    const bool rocket = row.Level % 5 == 0;
    const BulletLook look{.row = &row,
                          .kind = rocket ? BulletKind::Rock : BulletKind::Normal,
                          .art = BulletArtName(row.Level),
                          .size = rocket ? Vec2{0.32f, 0.75f} : Vec2{0.24f, 0.56f},
                          .hitBox = BulletHitBox,
                          .blastRadius = 1.2f + static_cast<float>(row.Level) / 30.0f};
    pools.push_back({row.BulletId, BulletPrefab(look), CombatPoolSizes::BulletsPerLevel, true});
  }
  return pools;
}

std::vector<PoolRegister::PoolData> CombatEffectPools() {
  return {
      {PoolId::Muzzle, BurstPrefab(PoolId::Muzzle, CombatArt::MuzzleFlash, {0.6f, 0.6f}, 0.12f, FlashOrder),
       CombatPoolSizes::Flashes, true},
      {PoolId::FxExplodeNormalBullet,
       BurstPrefab(PoolId::FxExplodeNormalBullet, CombatArt::HitSpark, {0.8f, 0.8f}, 0.25f, FlashOrder),
       CombatPoolSizes::Flashes, true},
      {PoolId::FxVirusExplode,
       BurstPrefab(PoolId::FxVirusExplode, CombatArt::VirusBurst, {1.8f, 1.8f}, 0.4f, FlashOrder),
       CombatPoolSizes::Flashes, true},
      {PoolId::FxRocketExplode,
       BurstPrefab(PoolId::FxRocketExplode, CombatArt::RocketBlast, {2.6f, 2.6f}, 0.4f, FlashOrder),
       CombatPoolSizes::Flashes, true},
      {PoolId::FxTextDamage,
       HitNumberPrefab({.pool = PoolId::FxTextDamage, .textSize = 22, .color = {255, 255, 255, 255}}),
       CombatPoolSizes::Numbers, true},
      {PoolId::FxTextCritDamage,
       HitNumberPrefab({.pool = PoolId::FxTextCritDamage, .textSize = 30, .color = {255, 150, 40, 255}}),
       CombatPoolSizes::Numbers, true},
  };
}

engine::GameObject& Marker(engine::Engine& engine, const char* name, Vec2 at) {
  engine::GameObject& marker = engine::CreateObject(engine, name);
  marker.transform().SetPosition(at);
  return marker;
}

}  // namespace

void SetUpCombat(SceneSetup& scene) {
  engine::Engine& engine = scene.engine();
  engine::GameObject& managers = scene.managers();
  const CombatTables& combat = scene.Tables<CombatTables>();
  const GameTables& tables = scene.Tables<GameTables>();
  auto& data = managers.AddComponent<GameData>();
  data.CurrencyIcon = &tables.CurrencyImages;
  data.ItemDataGroup = &tables.ItemNodes;
  data.ItemMoving = &tables.ItemImages;
  data.ItemNodeIdleImage = &tables.ItemImages;
  data.EquipmentData = &combat.Equipment;
  data.MultiRewardData = &combat.Equipment.MultiRewardData();
  data.NumberIcon = &tables.NumberIcons;
  data.LevelData = &tables.Levels;
  data.BulletsData = &combat.Bullets;
  data.WeaponData = &combat.WeaponData;
  data.EnemyData = &combat.Enemies;
  data.WaveEnemyDataGroup = &combat.Waves;
  managers.AddComponent<EarningManager>();
  managers.AddComponent<GameIdleAction>();
  managers.AddComponent<BulletsManager>();
  auto& shake = managers.AddComponent<CameraManager>();
  if (engine::Camera* camera = engine::Camera::main()) shake.camera_transform = &camera->transform();

  std::vector<PoolRegister::PoolData> pools = EnemyPools(combat.Enemies);
  for (PoolRegister::PoolData& pool : BulletPools(combat.Bullets)) pools.push_back(std::move(pool));
  for (PoolRegister::PoolData& pool : CombatEffectPools()) pools.push_back(std::move(pool));
  engine::CreateObject(engine, "Combat Pools").AddComponent<PoolRegister>(std::move(pools));

  engine::GameObject& spawn = Marker(engine, "Enemy Spawn", SpawnCentre);
  engine::GameObject& roam = Marker(engine, "Boss Centre", BossCentre);
  auto& enemies = engine::CreateObject(engine, "Enemies").AddComponent<EnemyManager>();
  enemies.transform_start_instance_enemy = &spawn.transform();
  enemies.transform_middle_position_enemy = &roam.transform();
  enemies.max_range_x_instance_enemy_position = SpawnArea.x;
  enemies.max_range_y_instance_enemy_position = SpawnArea.y;
  enemies.range_x_position_change_direction = BossSpawnMargin;
}
