/*
 * Plays the trap's explosion: a camera shake and an effect, each skipped when its manager is
 * absent, and then the sound.
 */
#include "combat/trap_enemy.h"

#include "combat/camera_manager.h"
#include "combat/game_action_manager.h"
#include "ui/sound_manager_extension.h"

void TrapEnemy::Explode() {
  if (CameraManager* camera = CameraManager::Instance) camera->FxShakeCamera();
  if (GameActionManager* effects = GameActionManager::Instance) effects->InstanceFxExplodeTrap(position);
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::FxTrapEnemyExplode);
}
