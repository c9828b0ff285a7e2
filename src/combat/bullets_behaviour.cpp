/*
 * Carries a bullet from launch to its return to the pool. Init turns the angle into a heading and
 * a step length; once registered, the bullet gets an update and then a draw step from the manager.
 * The update sweeps from the old position before it moves, so that a target within the step is not
 * jumped over. A hit or the top of the field ends the flight: first out of the manager's list,
 * then into the pool.
 */
#include "combat/bullets_behaviour.h"

#include "combat/bullet_data_group.h"
#include "combat/bullets_manager.h"
#include "combat/pool_extension.h"
#include "engine/collider.h"
#include "engine/game_object.h"
#include "foundation/contains.h"

namespace {
// A quarter turn swaps the box's sides: a size of 0.2 by 0.4 is swept 0.4 wide and 0.2 high.
constexpr float BoxTurn = 90.0f;  // degrees the swept box is turned
constexpr engine::Vec2 Up{0.0f, 1.0f};
}  // namespace

void BulletsBehaviour::Init(engine::Vec2 position_start, float angle_start, std::string_view tag_enemy,
                            int level_weapon_upgrade) {
  position = position_start;
  rotation = angle_start;
  transform().SetPosition(position);
  transform().SetRotation(rotation);
  vector_forward = Up.Rotated(rotation);
  const float speed = BulletsProperty != nullptr ? BulletsProperty->SpeedMoving : 0.0f;
  // SpeedMoving 12 without a boost gives 12 * 0.02 = 0.24 world units a step.
  speed_moving = (speed + Contains::SpeedUpTimes * speed) * StepScale;
  enemy_tag = tag_enemy;
  level_weapon = level_weapon_upgrade;
  transform_enemy = nullptr;
  IsUpdate = true;
}

void BulletsBehaviour::Register() {
  if (IsRegister) return;
  BulletsManager* manager = BulletsManager::Instance;
  if (manager == nullptr) return;
  manager->Register(*this);
  IsRegister = true;
}

void BulletsBehaviour::UnRegister() {
  if (!IsRegister) return;
  IsRegister = false;
  if (BulletsManager* manager = BulletsManager::Instance) manager->UnRegister(*this);
}

void BulletsBehaviour::IUpdate() {
  if (!IsUpdate) return;
  // Straight up whatever the heading: the fan is narrow and the enemies come from above.
  rayCastHit2D = physics().BoxCast(position, box_cast_size_renderer, BoxTurn, Up, speed_moving, enemy_tag);
  transform_enemy = rayCastHit2D ? &rayCastHit2D.collider->gameObject() : nullptr;
  position += vector_forward * speed_moving;
  if (transform_enemy != nullptr && rayCastHit2D.collider->CompareTag(enemy_tag)) {
    // The bullet is unregistered and pooled before OnHit runs, so OnHit must use the target and
    // the level before the bullet is set up again, as Init overwrites both.
    UnRegister();
    ReturnToPools();
    OnHit(position);
  }
}

void BulletsBehaviour::IRenderer() {
  // A bullet that hit in this step is back in its pool already.
  if (IsRenderer || !IsRegister) return;
  transform().SetPosition(position);
  transform().SetRotation(rotation);
  if (position.y > TopOfField) {
    UnRegister();
    ReturnToPools();
  }
}

void BulletsBehaviour::ReturnToPools() {
  IsUpdate = false;
  if (BulletsProperty != nullptr) PoolExtension::SetPool(BulletsProperty->BulletId, gameObject());
}

void BulletsBehaviour::CalculateDamage() {
  if (BulletsProperty == nullptr) {
    damage = {};
    return;
  }
  damage = ::CalculateDamage(*BulletsProperty, level_weapon, random());
}
