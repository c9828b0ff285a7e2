/*
 * Keeps the chosen amount of Coca and its price, and carries out the exchange. Each change of the
 * amount ends in Refresh, which recomputes the price and redraws both texts, so Coin_ always
 * belongs to the amount shown when ExchangeValue charges it.
 */
#include "coca/coca_manager.h"

#include "coca/ui_coca_manager.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_manager.h"
#include "foundation/big_value_math.h"
#include "foundation/player_data.h"
#include "ui/dialog_frame.h"

void CocaManager::Awake() {
  Singleton::Awake();
  if (!IsInstance()) return;
  // Set before the dialog can open, since each price is worked out from it.
  CoinExchange_ = CoinsPerCoca;
  UiCocaManager_->Init();
}

void CocaManager::EnableHud() {
  Frame_->Open(*this);
  UiCocaManager_->EnableHud();
  MinValue();
}

void CocaManager::DisableHud() { Frame_->Close(*this); }

bool CocaManager::IsAffordable() const {
  // The balance goes first and the price second; an exact match counts as affordable.
  return Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, Coin_, CoinUnit_);
}

void CocaManager::MinValue() {
  // At 10000 coins a Coca, a balance of 10000 starts at 1 and 9999 starts at 0.
  ExchangeValue_ = Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, CoinExchange_, 0) ? 1.0 : 0.0;
  ExchangeUnit_ = 0;
  Refresh();
}

void CocaManager::MinusValue() {
  Helper::MinusValue(ExchangeValue_, ExchangeUnit_, 1.0, 0, ExchangeValue_, ExchangeUnit_);
  Refresh();
}

void CocaManager::PlusValue() {
  Helper::AddValue(ExchangeValue_, ExchangeUnit_, 1.0, 0);
  Refresh();
}

void CocaManager::MaxValue() {
  Helper::GetTimesValue(PlayerData::Coins, PlayerData::CoinUnit, CoinExchange_, 0, ExchangeValue_, ExchangeUnit_);
  Refresh();
}

void CocaManager::ExchangeValue() {
  if (!IsAffordable()) {
    // The red amount already says so; the message says why nothing happened.
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) {
      app->AlertNotEnoughCurrency(CurrencyEnums::CurrencyId::Cash);
    }
    return;
  }
  Helper::MinusValue(PlayerData::Coins, PlayerData::CoinUnit, Coin_, CoinUnit_, PlayerData::Coins,
                     PlayerData::CoinUnit);
  Helper::AddValue(PlayerData::Coca, PlayerData::CocaUnit, ExchangeValue_, ExchangeUnit_);
  // Only after the amount was credited, because this overwrites it; it also reprices against the
  // reduced balance.
  MinValue();
  PlayerData::SaveCoca();
  PlayerData::SaveCoins();
  ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoins);
  ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoca);
}

void CocaManager::Refresh() {
  // Comes before the colour is chosen, as IsAffordable compares this price.
  Helper::GetRealExchangeCoins(Coin_, CoinUnit_, ExchangeValue_, ExchangeUnit_, CoinExchange_, 0);
  const engine::Color color = IsAffordable() ? UICocaManager::Affordable : UICocaManager::Unaffordable;
  ApplicationManager* app = ApplicationManager::InstanceAwake();
  if (app == nullptr) return;
  // Two decimals: Max gives fractions (2.5 Coca for 25000 coins), which a whole number would hide.
  UiCocaManager_->UpdateTextExchangeValue(app->AppendFromUnit(ExchangeValue_, ExchangeUnit_, 2), color);
  UiCocaManager_->UpdateTextPrice(app->AppendFromCashUnit(Coin_, CoinUnit_, 2));
}
