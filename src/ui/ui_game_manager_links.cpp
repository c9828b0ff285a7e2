#include "board/game_manager.h"
#include "ui/sound_manager_extension.h"
#include "ui/ui_game_manager.h"

bool UIGameManager::IsBoardInScene() const { return GameManager::InstanceAwake() != nullptr; }

bool UIGameManager::BoardHasFreeSlot() const {
  const GameManager* board = GameManager::InstanceAwake();
  return board != nullptr && board->IsFreeIndexGrid();
}

void UIGameManager::DropShopBox(int level) const {
  if (GameManager* board = GameManager::InstanceAwake()) board->SetBoxReward(level);
}

void UIGameManager::DropRewardBox() const {
  if (GameManager* board = GameManager::InstanceAwake()) board->SetRandomTouchBoxReward();
}

const std::string* UIGameManager::ProfitPerSecText() { return nullptr; }

void UIGameManager::PlaySound(AudioEnums::SoundId sound) const { SoundManagerExtension::PlayAudioSound(this, sound); }
