/*
 * Connects the HUD to the board, the earnings, the game data and the sound service. The board,
 * earnings and data instances are looked up on each call and not kept, so nothing here holds a
 * pointer to one that has gone. When one is missing, queries give a neutral answer and commands do
 * nothing.
 */
#include "board/game_manager.h"
#include "combat/earning_manager.h"
#include "combat/game_data.h"
#include "ui/sound_manager_extension.h"
#include "ui/ui_game_manager.h"

bool UIGameManager::IsBoardInScene() const { return GameManager::InstanceAwake() != nullptr; }

// False means either a full board or no board. InteractBuyItems asks IsBoardInScene first, so that
// the alert for a full board is not shown when there is no board.
bool UIGameManager::BoardHasFreeSlot() const {
  const GameManager* board = GameManager::InstanceAwake();
  return board != nullptr && board->IsFreeIndexGrid();
}

int UIGameManager::BoardFreeSlots() const {
  const GameManager* board = GameManager::InstanceAwake();
  return board != nullptr ? board->FreeSlotCount() : 0;
}

void UIGameManager::DropShopBox(int level) const {
  if (GameManager* board = GameManager::InstanceAwake()) board->SetBoxReward(level);
}

void UIGameManager::DropRewardBox() const {
  if (GameManager* board = GameManager::InstanceAwake()) board->SetRandomTouchBoxReward();
}

// Leaves text untouched when it returns false, so the caller must check the result before using
// it.
bool UIGameManager::ProfitPerSecText(std::string& text) const {
  const EarningManager* earnings = EarningManager::InstanceAwake();
  if (earnings == nullptr) return false;
  text = earnings->GetProfitPerSec();
  return true;
}

// Zero without game data, which RefreshPriceBuy turns into the full price.
float UIGameManager::DiscountBuyPercents() const {
  const GameData* data = GameData::InstanceAwake();
  return data != nullptr ? data->GetEquipmentPercents(EquipmentEnums::AbilityId::DiscountBuy) : 0.0f;
}

void UIGameManager::PlaySound(AudioEnums::SoundId sound) const { SoundManagerExtension::PlayAudioSound(this, sound); }
