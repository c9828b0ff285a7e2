#include "ui/ui_game_manager.h"

bool UIGameManager::IsBoardInScene() const { return false; }

bool UIGameManager::BoardHasFreeSlot() const { return false; }

void UIGameManager::DropShopBox(int /*level*/) const {}

void UIGameManager::DropRewardBox() const {}

const std::string* UIGameManager::ProfitPerSecText() { return nullptr; }

void UIGameManager::PlaySound(AudioEnums::SoundId /*sound*/) const {}
