/*
 * Turns one impact into an area blast: it gathers the colliders in the radius, settles the damage,
 * passes it to each tagged enemy, then plays one effect and one sound for the whole blast.
 */
#include "combat/rock_bullet.h"

#include "combat/game_action_manager.h"
#include "combat/hit.h"
#include "combat/hit_number.h"
#include "engine/collider.h"
#include "engine/game_object.h"
#include "ui/sound_manager_extension.h"

void RockBullet::OnHit(engine::Vec2 hit_position) {
  physics().OverlapCircleAll(hit_position, size_explode, hits_);
  // Runs once, before the loop, because each hit and each number below reads the same damage.
  CalculateDamage();
  for (engine::Collider* collider : hits_) {
    if (!collider->CompareTag(enemy_tag)) continue;
    engine::GameObject& enemy = collider->gameObject();
    // Its number shows where it stood when the blast reached it, also when the blast destroys it.
    const engine::Vec2 at = enemy.transform().position();
    if (IHit* target = enemy.GetComponent<IHit>()) target->OnHit(damage.damage, damage.damage_unit);
    ShowHitNumber(at, damage);
  }
  if (GameActionManager* effects = GameActionManager::Instance) effects->InstanceFxExplodeRocket(hit_position);
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::FxRocketExplode);
}
