/*
 * Turns plain descriptions of combat objects into prefabs: functions that build one ready-wired
 * object each time they are called with an engine and a parent. Each prefab keeps its own copy of
 * the look, creates the children first, then adds the behaviour and points it at them. Enemies
 * take one more step, in which the pool picks the component and the template id. The armed plane
 * wraps another prefab and extends what that one made. Table rows are held by pointer only, so
 * they must outlive the prefabs and the objects built from them.
 */
#include "combat/combat_prefabs.h"

#include <stdexcept>
#include <utility>

#include "board/base_plane_component.h"
#include "combat/boss_enemy.h"
#include "combat/fx_text_damage.h"
#include "combat/normal_bullet.h"
#include "combat/rock_bullet.h"
#include "combat/rock_enemy.h"
#include "combat/trap_enemy.h"
#include "combat/virus_enemy.h"
#include "combat/weapon_behaviour.h"
#include "engine/collider.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/world_text.h"
#include "foundation/tag_enums.h"

namespace {

using PoolId = PoolEnums::PoolId;
using EnemyId = EnemyEnums::EnemyId;

// The id is the pool's distance from the first pool of its family, so TrapEnemy_3 counted from
// TrapEnemy_1 gives 2. This needs the pools to be consecutive and in the same order as the ids,
// which start at 0.
template <typename Id>
Id TemplateId(PoolId pool, PoolId first) {
  return static_cast<Id>(static_cast<int>(pool) - static_cast<int>(first));
}

EnemyEnums::TrapEnemyId TrapId(PoolId pool) {
  // FxTrapExplode sits between TrapEnemy_10 and TrapEnemy_11.
  if (static_cast<int>(pool) >= static_cast<int>(PoolId::TrapEnemy_11)) {
    // TrapEnemy_11 gives 10 and TrapEnemy_12 gives 11, following on from the 9 of TrapEnemy_10.
    // Plain subtraction from TrapEnemy_1 would count the effect pool too and come out one too
    // high.
    return static_cast<EnemyEnums::TrapEnemyId>(10 + static_cast<int>(pool) - static_cast<int>(PoolId::TrapEnemy_11));
  }
  return TemplateId<EnemyEnums::TrapEnemyId>(pool, PoolId::TrapEnemy_1);
}

// Adds the component for the pool's kind and returns it as the base type, so that EnemyPrefab can
// fill the shared fields in one place. The kind is read without a check because EnemyPrefab has
// already refused pools that have none.
EnemyBehaviour& AddKind(engine::GameObject& enemy, PoolId pool, engine::GameObject& picture) {
  switch (*EnemyEnums::KindOfPool(pool)) {
    case EnemyId::Rock: {
      auto& rock = enemy.AddComponent<RockEnemy>();
      rock._RockEnemyId = TemplateId<EnemyEnums::RockEnemyId>(pool, PoolId::Rock_Enemy_1);
      return rock;
    }
    case EnemyId::Boss: {
      auto& boss = enemy.AddComponent<BossEnemy>();
      // A boss pool other than Boss_2 and Boss_3 falls back to Boss_1.
      boss._BossEnemyId = pool == PoolId::Boss_2   ? EnemyEnums::BossEnemyId::Boss_2
                          : pool == PoolId::Boss_3 ? EnemyEnums::BossEnemyId::Boss_3
                                                   : EnemyEnums::BossEnemyId::Boss_1;
      return boss;
    }
    case EnemyId::Trap: {
      auto& trap = enemy.AddComponent<TrapEnemy>();
      trap._TrapEnemyId = TrapId(pool);
      trap.animation_controller = &picture;
      return trap;
    }
    default: {
      auto& virus = enemy.AddComponent<VirusEnemy>();
      // The catch-all pool holds a virus of no template id, which goes back to it.
      virus._VirusEnemyId = pool == PoolId::Enemy ? static_cast<EnemyEnums::VirusEnemyId>(EnemyEnums::VirusEnemySize)
                                                  : TemplateId<EnemyEnums::VirusEnemyId>(pool, PoolId::Enemy_1);
      virus.animation_controller = &picture;
      return virus;
    }
  }
}

}  // namespace

// The pool is checked here, not inside the returned function, so a wrong one throws while the
// prefab is being set up rather than when a copy is first made.
engine::Prefab EnemyPrefab(EnemyLook look) {
  if (!EnemyEnums::KindOfPool(look.pool)) throw std::invalid_argument("EnemyPrefab needs an enemy pool");
  return [look = std::move(look)](engine::Engine& engine, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& enemy = engine::CreateObject(engine, std::string(PoolEnums::GetName(look.pool)), parent);
    enemy.SetTag(std::string(TagEnums::GetKey(TagEnums::TagId::Enemy)));
    // The picture is a child of its own, so scaling it leaves the trigger body and the text at
    // their size.
    engine::GameObject& picture = engine::CreateObject(engine, "Image", &enemy.transform());
    auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
    sprite.art.Set(look.art);
    sprite.size = look.size;
    sprite.sortingOrder = CombatSortingOrder::Enemy;
    engine::GameObject& label = engine::CreateObject(engine, "Hp", &enemy.transform());
    label.transform().SetLocalPosition(look.textOffset);
    auto& text = label.AddComponent<engine::WorldText>();
    text.SetStyle({.size = look.textSize, .weight = engine::FontWeight::Bold, .outline = 2});
    text.sortingOrder = CombatSortingOrder::EnemyText;
    auto& body = enemy.AddComponent<engine::BoxCollider>(look.bodySize);
    body.isTrigger = true;
    // Comes after the picture, text and body because the behaviour points at all three. Whatever
    // runs while the component is being added finds these fields not yet filled.
    EnemyBehaviour& behaviour = AddKind(enemy, look.pool, picture);
    behaviour.enemy_data = look.data;
    behaviour.EnemyValue = &text;
    // EnemyBehaviour switches this box off in Init and on again once the enemy can be hit.
    behaviour.rigidBody2D = &body;
    return enemy;
  };
}

engine::Prefab BulletPrefab(BulletLook look) {
  return [look = std::move(look)](engine::Engine& engine, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& bullet = engine::CreateObject(engine, "Bullet", parent);
    engine::GameObject& picture = engine::CreateObject(engine, "Image", &bullet.transform());
    auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
    sprite.art.Set(look.art);
    sprite.size = look.size;
    sprite.sortingOrder = CombatSortingOrder::Bullet;
    // Held as the base type so that both kinds share the wiring below; the blast radius is read
    // for rock bullets alone.
    BulletsBehaviour* behaviour = nullptr;
    if (look.kind == BulletKind::Rock) {
      auto& rock = bullet.AddComponent<RockBullet>();
      rock.size_explode = look.blastRadius;
      behaviour = &rock;
    } else {
      behaviour = &bullet.AddComponent<NormalBullet>();
    }
    behaviour->sprite_renderer = &sprite;
    // The hit box is independent of the picture: the scene pairs a 0.3 by 1.3 box with a picture
    // of 0.24 by 0.56.
    behaviour->box_cast_size_renderer = look.hitBox;
    behaviour->BulletsProperty = look.row;
    return bullet;
  };
}

engine::Prefab HitNumberPrefab(HitNumberLook look) {
  return [look](engine::Engine& engine, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& number = engine::CreateObject(engine, "Hit Number", parent);
    auto& text = number.AddComponent<engine::WorldText>();
    text.SetStyle({.size = look.textSize, .weight = engine::FontWeight::Bold, .outline = 2});
    text.color = look.color;
    text.sortingOrder = CombatSortingOrder::HitNumber;
    auto& behaviour = number.AddComponent<FxTextDamage>();
    behaviour.text_damage = &text;
    // Normal and critical numbers share this component, so each one carries the pool it was made
    // for.
    behaviour.PoolId = look.pool;
    return number;
  };
}

// Runs the plane's own prefab first and then adds to the object it returns, so the plane template
// needs no knowledge of weapons.
engine::Prefab ArmedPlanePrefab(engine::Prefab plane, engine::Vec2 muzzle) {
  return [plane = std::move(plane), muzzle](engine::Engine& engine, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& made = plane(engine, parent);
    engine::GameObject& point = engine::CreateObject(engine, "Muzzle", &made.transform());
    // A local position, so the muzzle follows the plane as it moves and scales.
    point.transform().SetLocalPosition(muzzle);
    auto& weapon = made.AddComponent<WeaponBehaviour>();
    weapon.transform_holder = {&point.transform()};
    // A made object without a BasePlaneComponent still gets its weapon, but nothing on it refers
    // to that weapon.
    if (auto* node = made.GetComponent<BasePlaneComponent>()) node->weapon_behaviour = &weapon;
    return made;
  };
}
