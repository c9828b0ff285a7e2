#include "combat/trap_enemy.h"

#include "combat/camera_manager.h"
#include "combat/game_action_manager.h"

void TrapEnemy::Explode() {
  if (CameraManager* camera = CameraManager::Instance) camera->FxShakeCamera();
  if (GameActionManager* effects = GameActionManager::Instance) effects->InstanceFxExplodeTrap(position);
  // The blast sound (AudioEnums::SoundId::FxTrapEnemyExplode) plays here once the sound service exists.
}
