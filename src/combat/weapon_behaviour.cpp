/*
 * Runs a plane's gun as a routine that waits, fires and waits again. Active starts it, and
 * DeActive or OnDisable ends it. Init must supply a data row first, as Fire does nothing without
 * one.
 */
#include "combat/weapon_behaviour.h"

#include "combat/game_action_manager.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "foundation/contains.h"
#include "ui/sound_manager_extension.h"

void WeaponBehaviour::Init(const WeaponData::WeaponProperty* data, std::string_view tag_enemy) {
  WeaponProperty = data;
  enemy_Tag = tag_enemy;
}

void WeaponBehaviour::Active() {
  if (IsActiveShooter) return;
  // Firing begins with a wait, so the flag below is set before the routine first checks it.
  handle_shooter = StartRoutine(Firing());
  // An inactive object cannot run the routine; it stays inactive until it is enabled again.
  IsActiveShooter = !handle_shooter.IsNull();
}

void WeaponBehaviour::DeActive() {
  if (!IsActiveShooter) return;
  IsActiveShooter = false;
  StopRoutine(handle_shooter);
  handle_shooter = {};
}

void WeaponBehaviour::OnDisable() {
  IsActiveShooter = false;
  handle_shooter = {};
}

float WeaponBehaviour::Interval() const {
  const float rate = WeaponProperty != nullptr ? WeaponProperty->FireRate : 1.0f;
  // A FireRate of 1.2 with SpeedUpTimes at 0.25 gives 0.9 s. Firing asks again before each wait,
  // so a changed boost counts from the next one.
  return rate - Contains::SpeedUpTimes * rate;
}

engine::Routine WeaponBehaviour::Firing() {
  co_await engine::WaitSeconds{Interval()};
  while (true) {
    if (!IsPauseShooter) Fire();
    // Checked after Fire, because the OnShooter callback may have deactivated the weapon.
    if (!IsActiveShooter) co_return;
    co_await engine::WaitSeconds{Interval()};
  }
}

void WeaponBehaviour::Fire() {
  GameActionManager* effects = GameActionManager::Instance;
  if (WeaponProperty == nullptr || effects == nullptr) return;
  const int count = WeaponProperty->NumberBullets;
  for (engine::Transform* muzzle : transform_holder) {
    if (muzzle == nullptr) continue;
    position_shooter = muzzle->position();
    // One draw per muzzle and volley keeps the gaps within a fan equal.
    const float spacing = random().Range(min_angle_each_bullet, max_angle_each_bullet);
    const float direction = muzzle->localRotation();
    // Three bullets at spacing 10 around direction 0 start at -10 and go to 0 and 10; a single
    // bullet flies along the direction itself.
    const float first = direction - spacing * static_cast<float>(count - 1) / 2.0f;
    for (int k = 0; k < count; ++k) {
      effects->InstanceBullets(WeaponProperty->Level, weapon_level_updated, position_shooter, enemy_Tag,
                               first + spacing * static_cast<float>(k));
    }
    effects->InstanceMuzzle(position_shooter, direction);
  }
  if (OnShooter) OnShooter();
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::Shoot);
}
