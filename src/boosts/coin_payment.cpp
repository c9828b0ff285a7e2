/*
 * Pays boost coins through the board when there is one, and otherwise straight into the save.
 */
#include "boosts/coin_payment.h"

#include "board/game_manager.h"
#include "foundation/action_manager_extension.h"
#include "foundation/big_value_math.h"
#include "foundation/player_data.h"

void PayBoostCoins(double value, int unit, engine::Vec2 from) {
  if (GameManager* board = GameManager::Instance) {
    board->FxEarnCoin(value, unit, from);
    return;
  }
  // The event goes last, so that listeners read the new sum.
  Helper::AddValue(PlayerData::Coins, PlayerData::CoinUnit, value, unit);
  PlayerData::SaveCoins();
  ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUICoins);
}
