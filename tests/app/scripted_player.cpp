/*
 * Plays the game by itself, taking the first useful move it finds in each frame. Frame goes
 * through hand_ for the moves on the board and settles prompts and open panels before it touches
 * the planes. Buying is done here, from the price tables and the player's coins.
 */
#include "scripted_player.h"

#include <algorithm>
#include <cmath>

#include "board/game_manager.h"
#include "board/item_node_data.h"
#include "board/item_node_group_data.h"
#include "combat/game_data.h"
#include "foundation/application_manager.h"
#include "foundation/big_value_math.h"
#include "foundation/player_data.h"

void ScriptedPlayer::Frame() {
  if (GameManager::Instance == nullptr || hand_.Step()) return;
  if (hand_.AnswerRatePrompt() || hand_.ClosePanel()) return;
  if (!hand_.BoardReady()) return;
  if (hand_.OpenBox()) return;
  if (!keepFrontRow) {
    hand_.ClearFrontRow();
    return;
  }
  // Stops at the first move that succeeds; a plane is deleted only when none did.
  if (hand_.Merge(false) || hand_.FillFrontRow() || Buy()) return;
  hand_.DeleteWeakestBetween(1, BuyableLevel() - 1);
}

// The highest level of the three below the best level reached that the coins pay for at the shop's
// price, or 0.
int ScriptedPlayer::BuyableLevel() const {
  const GameData* data = GameData::Instance;
  if (data == nullptr || data->ItemDataGroup == nullptr) return 0;
  // With LastLevelUnlocked at 7 the search runs from 5 down to 1.
  for (int level = std::max(PlayerData::LastLevelUnlocked - 2, 1); level >= 1; --level) {
    double price = 0.0;
    int unit = 0;
    PriceOf(level, price, unit);
    if (Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, price, unit)) return level;
  }
  return 0;
}

void ScriptedPlayer::PriceOf(int level, double& price, int& unit) const {
  const ItemNodeData& row = *GameData::Instance->ItemDataGroup->GetDataItemWithLevel(level);
  // Each earlier purchase multiplies the price: 100 with coefficient 2 and 3 bought gives 800.
  price = row.Prices *
          std::pow(static_cast<double>(row.PricesCoefficient), PlayerData::GetNumberBuyItemProfitCoefficient(level));
  unit = row.PricesUnit;
  Helper::FixUnit(price, unit);
}

bool ScriptedPlayer::Buy() {
  GameManager& board = *GameManager::Instance;
  ApplicationManager* application = ApplicationManager::Instance;
  const int level = BuyableLevel();
  if (!board.IsFreeIndexGrid() || application == nullptr || level == 0) return false;
  double price = 0.0;
  int unit = 0;
  PriceOf(level, price, unit);
  application->IsMinusCurrency(price, unit, CurrencyEnums::CurrencyId::Cash);
  // Counted after paying, since the count sets the price.
  PlayerData::SaveItemProfitCoefficient(level, PlayerData::GetNumberBuyItemProfitCoefficient(level) + 1);
  board.SetBoxReward(level);
  ++bought;
  hand_.Wait(BoardHand::PauseFrames);
  return true;
}
