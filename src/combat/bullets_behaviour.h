#pragma once

#include <string>
#include <string_view>

#include "combat/bullet_damage.h"
#include "combat/bullets.h"
#include "engine/component.h"
#include "engine/physics.h"
#include "engine/vec2.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
struct BulletsData;

// A pooled bullet: BulletsManager steps it a fixed distance per step; each step sweeps its hit box
// straight up over that distance and, on the first object carrying its enemy tag, the bullet goes
// back to its pool and hits (NormalBullet one target, RockBullet a blast). A bullet that flies past
// the top of the field goes back to its pool too.
class BulletsBehaviour : public engine::Component, public IBullets {
 public:
  static constexpr float StepScale = 0.02f;   // a step is SpeedMoving × this, world units
  static constexpr float TopOfField = 11.0f;  // world y beyond which a bullet is gone

  // Places the bullet at position_start turned by angle_start (degrees counter-clockwise from
  // straight up), to hit objects tagged tag_enemy, fired by a plane level upgraded
  // level_weapon_upgrade times. Its step is 25 % longer under the speed-up boost.
  void Init(engine::Vec2 position_start, float angle_start, std::string_view tag_enemy, int level_weapon_upgrade);
  void Register() override;
  void UnRegister() override;
  void IUpdate() override;
  void IRenderer() override;
  // What the bullet does at a hit; the position is where the step ended.
  virtual void OnHit(engine::Vec2 /*position*/) {}
  // Back to the pool of its row.
  void ReturnToPools();

  // The damage of one hit from this bullet's row (see CalculateDamage), into damage, damage_unit and
  // IsCritDamage.
  void CalculateDamage();

  bool IsRegistered() const { return IsRegister; }
  engine::Vec2 Position() const { return position; }
  float StepLength() const { return speed_moving; }

  // Scene data.
  engine::SpriteRenderer* sprite_renderer = nullptr;
  engine::Vec2 box_cast_size_renderer{0.2f, 0.4f};  // the hit box swept ahead, world units
  const BulletsData* BulletsProperty = nullptr;     // the row of this template's bullet level
  bool IsRenderer = false;                          // true keeps the draw step from doing anything

 protected:
  // The object the last sweep hit, or nullptr.
  engine::GameObject* transform_enemy = nullptr;
  std::string enemy_tag;
  HitDamage damage;

 private:
  bool IsUpdate = false;
  bool IsRegister = false;
  engine::Vec2 position{};
  float rotation = 0.0f;  // degrees
  engine::CastHit rayCastHit2D;
  engine::Vec2 vector_forward{0.0f, 1.0f};
  float speed_moving = 0.0f;
  int level_weapon = 0;
};
