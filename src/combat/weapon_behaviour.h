#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/shooter.h"
#include "combat/weapon_data.h"
#include "engine/component.h"
#include "engine/routine_handle.h"
#include "engine/vec2.h"

namespace engine {
class Routine;
class Transform;
}  // namespace engine

// A plane's gun: while active it fires a volley every FireRate seconds (a quarter less under the
// speed-up boost), from each muzzle a fan of NumberBullets bullets centred on the muzzle's
// direction, unless paused.
class WeaponBehaviour final : public engine::Component, public IShooter {
 public:
  // Gives the weapon its plane level's row and the tag of what its bullets may hit.
  void Init(const WeaponData::WeaponProperty* data, std::string_view tag_enemy);
  void Active() override;
  void DeActive() override;
  void Pause() override { IsPauseShooter = true; }
  void Resume() override { IsPauseShooter = false; }
  void Fire() override;
  // The plane level's upgrade count, which the bullets' damage grows with.
  void RefreshLevelUpdated(int level_upgraded) { weapon_level_updated = level_upgraded; }

  // s between volleys now: FireRate, less Contains::SpeedUpTimes of it.
  float Interval() const;
  bool IsActive() const { return IsActiveShooter; }
  bool IsPaused() const { return IsPauseShooter; }

  // A routine stops with its component, so an inactive weapon is no longer active either.
  void OnDisable() override;

  // Scene data.
  std::vector<engine::Transform*> transform_holder;  // the muzzles, fired in this order
  float max_angle_each_bullet = 15.0f;               // degrees between neighbouring bullets of a fan, at most
  float min_angle_each_bullet = 5.0f;                // and at least
  std::function<void()> OnShooter;                   // after each volley

 private:
  engine::Routine Firing();

  bool IsActiveShooter = false;
  bool IsPauseShooter = false;
  std::string enemy_Tag;
  const WeaponData::WeaponProperty* WeaponProperty = nullptr;
  engine::RoutineHandle handle_shooter;
  engine::Vec2 position_shooter{};
  int weapon_level_updated = 0;
};
