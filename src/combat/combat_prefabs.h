#pragma once

#include <string>

#include "combat/pool_enums.h"
#include "engine/prefab.h"
#include "engine/render/draw_types.h"
#include "engine/vec2.h"

struct BulletsData;
struct EnemyData;

// The templates of the combat objects, wired as the managers expect them. The scene gives the looks
// (art names, sizes in world units) and the table rows.

// Draw order of the combat layers (higher on top): over the board's planes and badges (10 - 12),
// under the plane being dragged (19) and under the HUD's top strip (20), which enemies come in from
// under.
struct CombatSortingOrder {
  static constexpr int Bullet = 15;
  static constexpr int Enemy = 16;
  static constexpr int EnemyText = 17;
  static constexpr int HitNumber = 18;
  static constexpr int Flash = 18;  // muzzle flashes, sparks and blasts
};

struct EnemyLook {
  PoolEnums::PoolId pool = PoolEnums::PoolId::Enemy_1;  // the template's pool; its kind follows from it
  const EnemyData* data = nullptr;
  std::string art{};
  engine::Vec2 size{1.0f, 1.0f};      // the picture
  engine::Vec2 bodySize{0.8f, 0.8f};  // the trigger body bullets and the death zone find
  int textSize = 22;                  // hit points, screen pixels
  engine::Vec2 textOffset{0.0f, -0.7f};
};

enum class BulletKind { Normal, Rock };

struct BulletLook {
  const BulletsData* row = nullptr;  // its pool is the row's BulletId
  BulletKind kind = BulletKind::Normal;
  std::string art{};
  engine::Vec2 size{0.3f, 0.6f};
  engine::Vec2 hitBox{0.3f, 0.4f};  // swept ahead each step
  float blastRadius = 1.5f;         // rock bullets only
};

// An armed plane: the board's plane template with a WeaponBehaviour firing from muzzle (a point
// from the plane's origin, world units at scale 1).
engine::Prefab ArmedPlanePrefab(engine::Prefab plane, engine::Vec2 muzzle);

// A hit number (FxTextDamage) of pool FxTextDamage or FxTextCritDamage.
struct HitNumberLook {
  PoolEnums::PoolId pool = PoolEnums::PoolId::FxTextDamage;
  int textSize = 24;  // screen pixels
  engine::Color color = engine::kWhite;
};

engine::Prefab HitNumberPrefab(HitNumberLook look);

// An enemy of the pool's kind (VirusEnemy, RockEnemy, TrapEnemy or BossEnemy) tagged "Enemy", with
// its picture, trigger body and hit-point text. An enemy pool must be given.
engine::Prefab EnemyPrefab(EnemyLook look);
// A bullet (NormalBullet or RockBullet) with its picture.
engine::Prefab BulletPrefab(BulletLook look);
