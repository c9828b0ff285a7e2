/*
 * Applies one bullet's hit: damage to the enemy, then the number, the spark and the sound, which
 * follow even when there is no enemy to hurt.
 */
#include "combat/normal_bullet.h"

#include "combat/game_action_manager.h"
#include "combat/hit.h"
#include "combat/hit_number.h"
#include "engine/game_object.h"
#include "ui/sound_manager_extension.h"

void NormalBullet::OnHit(engine::Vec2 hit_position) {
  // Comes first because the target and the number both read damage afterwards.
  CalculateDamage();
  if (transform_enemy != nullptr) {
    if (IHit* target = transform_enemy->GetComponent<IHit>()) target->OnHit(damage.damage, damage.damage_unit);
  }
  ShowHitNumber(hit_position, damage);
  if (GameActionManager* effects = GameActionManager::Instance) effects->InstanceFxHitDamage(hit_position);
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::FxHitEnemy);
}
