/*
 * Fills one mission row and keeps it in step with the board's waves. SetData stores the goal's
 * text, which every UpdateProgress parses again and compares with the new wave, so SetData has to
 * come before the first update.
 */
#include "reward/panels/mission_controller.h"

#include "board/game_manager.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/text.h"
#include "reward/whole_number.h"

void MissionController::SetData(Text title, Text goal, Text reward, bool isCompleted, Text progress) {
  goal_ = goal;
  if (missionTitle != nullptr) missionTitle->SetText(title);
  if (missionProgress != nullptr) missionProgress->SetText(progress + "/" + goal);
  if (missionReward != nullptr) missionReward->SetText(reward);
  if (completeText != nullptr) completeText->SetActive(false);
  if (isCompleted) ShowCompleted();
}

void MissionController::UpdateProgress(Text progress) {
  const auto wave = ReadWholeNumber(progress);
  const auto goal = ReadWholeNumber(goal_);
  if (!wave || !goal) {
    engine::LogError("MissionController > UpdateProgress(), log: wave \"{0}\" or goal \"{1}\" is not a whole number",
                     progress, goal_);
    return;
  }
  // With goal 10, wave 9 shows "9/10"; wave 10 already counts as reached and goes on to
  // ShowCompleted and the event.
  if (*wave < *goal) {
    if (missionProgress != nullptr) missionProgress->SetText(progress + "/" + goal_);
    return;
  }
  ShowCompleted();
  OnCompleteMission.Raise(missionTitle != nullptr ? missionTitle->text() : std::string(), IsLastMission_);
}

void MissionController::ListenToNextWave() {
  // Without a board nothing is subscribed, and the row keeps what SetData gave it.
  if (GameManager* board = GameManager::Instance) {
    NextWaveListener_ = board->OnEnableNextGame.Subscribe<&MissionController::UpdateProgress>(this);
  }
}

void MissionController::ShowCompleted() {
  if (missionProgress != nullptr) missionProgress->gameObject().SetActive(false);
  if (completeText != nullptr) completeText->SetActive(true);
}
