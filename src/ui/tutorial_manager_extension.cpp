/*
 * Forwards static calls to the awake TutorialManager, looked up afresh on each call so that no
 * pointer to it is kept between scenes. Stored completion goes straight to PlayerData instead,
 * which is why reading and saving it do not depend on a manager.
 */
#include "ui/tutorial_manager_extension.h"

#include "foundation/player_data.h"
#include "ui/tutorial_manager.h"

void TutorialManagerExtension::ExecuteTutorial(const engine::Component*, TutorialEnums::TutorialId id) {
  if (TutorialManager* tutorial = TutorialManager::InstanceAwake()) tutorial->ExecuteTutorial(id);
}

int TutorialManagerExtension::BoxesStillAsked(const engine::Component*) {
  const TutorialManager* tutorial = TutorialManager::InstanceAwake();
  return tutorial != nullptr ? tutorial->BoxesStillAsked() : 0;
}

bool TutorialManagerExtension::IsTutorialCompleted(const engine::Component*, TutorialEnums::TutorialId id) {
  return PlayerData::IsTutorialCompleted(id);
}

void TutorialManagerExtension::SetStateTutorial(const engine::Component*, TutorialEnums::TutorialId id,
                                                bool isCompleted) {
  PlayerData::SaveTutorial(id, isCompleted);
  // Unlike PostCompletedTutorial, this does not compare id with the running one: true ends
  // whichever action wait is in progress, and false clears the flag.
  if (TutorialManager* tutorial = TutorialManager::InstanceAwake()) tutorial->SetStateCompleted(isCompleted);
}

void TutorialManagerExtension::PostCompletedTutorial(const engine::Component*, TutorialEnums::TutorialId id) {
  if (TutorialManager* tutorial = TutorialManager::InstanceAwake()) tutorial->PostCompleted(id);
}

void TutorialManagerExtension::PostTapAnyWhere(const engine::Component*) {
  if (TutorialManager* tutorial = TutorialManager::InstanceAwake()) tutorial->PostTapAnyWhere();
}
