#include "ui/tutorial_setup.h"

#include <cstddef>

#include "combat/enemy_manager.h"
#include "foundation/player_data.h"
#include "foundation/tutorial_enums.h"

void SetUpTutorial(SceneSetup&) {
  const auto first = static_cast<std::size_t>(TutorialEnums::TutorialId::HowToPlayGame);
  if (first < PlayerData::TutorialId.size()) PlayerData::TutorialId[first] = 1;
  if (EnemyManager* enemies = EnemyManager::Instance) enemies->IsWaitingForTutorial = false;
}
