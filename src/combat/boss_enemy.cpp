/*
 * Steers a boss to the roaming centre first and from there between random points. Setup fixes the
 * centre and makes it the first target; a move picks a new target when the boss is close to the
 * old one, then steps towards it in the same call.
 */
#include "combat/boss_enemy.h"

#include "combat/camera_manager.h"
#include "combat/enemy_manager.h"
#include "combat/game_action_manager.h"
#include "engine/random.h"
#include "ui/sound_manager_extension.h"

void BossEnemy::Init(engine::Vec2 position_start) {
  EnemyBehaviour::Init(position_start);
  const EnemyManager* manager = EnemyManager::Instance;
  // Without a manager the centre is the boss's own position at setup, and the equal x bounds in
  // Move let it roam only up and down.
  middle_position = manager != nullptr ? manager->GetMiddlePositionScreenEnemy() : position;
  target_position = middle_position;
}

void BossEnemy::Move(float distance) {
  if (engine::Distance(position, target_position) < ArriveDistance) {
    const EnemyManager* manager = EnemyManager::Instance;
    // Within the band it spawns in (narrowed by the boss margin), so that its wide body never roams
    // under the side columns.
    const float margin = manager != nullptr ? manager->GetRangeChangeXPosition() / 2.0f : 0.0f;
    const float left = manager != nullptr ? manager->GetLimitXLeftInstanceEnemy() + margin : middle_position.x;
    const float right = manager != nullptr ? manager->GetLimitYRightInstanceEnemy() - margin : middle_position.x;
    engine::Random& random = this->random();
    target_position.x = random.Range(left, right);
    target_position.y = middle_position.y + random.Range(-RoamHeight, RoamHeight);
  }
  const engine::Vec2 toTarget = target_position - position;
  const float remaining = toTarget.Length();
  // Landing on a target within reach prevents overshoot and a division by zero when nothing
  // remains. With 2 units left and a distance of 0.5 the boss covers a quarter of the way.
  position = remaining <= distance ? target_position : position + toTarget * (distance / remaining);
}

void BossEnemy::Explode() {
  if (CameraManager* camera = CameraManager::Instance) camera->FxShakeCamera();
  if (GameActionManager* effects = GameActionManager::Instance) effects->InstanceFxExplodeTrap(position);
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::FxBossEnemyExplode);
}
