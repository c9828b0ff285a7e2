/*
 * Gives the rock its sideways drift, chosen once in Init from the start position and then applied
 * by each Move, and its explosion effect and sound.
 */
#include "combat/rock_enemy.h"

#include "combat/enemy_manager.h"
#include "combat/game_action_manager.h"
#include "ui/sound_manager_extension.h"

void RockEnemy::Init(engine::Vec2 position_start) {
  EnemyBehaviour::Init(position_start);
  // Cleared first, so a rock that starts between the limits, or without a manager, falls straight
  // even if it drifted before.
  DirectionId = DirectionEnums::DirectionId::None;
  if (const EnemyManager* manager = EnemyManager::Instance) {
    if (position.x < manager->GetLimitXLeftInstanceEnemy()) DirectionId = DirectionEnums::DirectionId::Right;
    if (position.x > manager->GetLimitYRightInstanceEnemy()) DirectionId = DirectionEnums::DirectionId::Left;
  }
}

int RockEnemy::DrawLevelRound() const {
  return DrawLevelFromLowerHalfOfRound();
}

void RockEnemy::Move(float distance) {
  // Both axes get the full distance: with distance 2 a rock drifting right moves by (2, -2), a 45
  // degree fall.
  if (DirectionId == DirectionEnums::DirectionId::Right) position.x += distance;
  if (DirectionId == DirectionEnums::DirectionId::Left) position.x -= distance;
  position.y -= distance;
}

void RockEnemy::Explode() {
  if (GameActionManager* effects = GameActionManager::Instance) effects->InstanceFxExplodeTrap(position);
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::FxRockEnemyExplode);
}
