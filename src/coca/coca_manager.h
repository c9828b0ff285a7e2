#pragma once

#include "foundation/dialog.h"
#include "foundation/singleton.h"

class DialogFrame;
class UICocaManager;

// The Coca exchange: the player picks an amount of Coca and pays for it in coins at CoinExchange_
// coins a Coca. The amount is an amount with unit like every balance; the dialog shows it blue while
// the coins pay for it and red while they do not. Opened by the HUD's Coca button; its view is
// UICocaManager.
class CocaManager final : public Singleton<CocaManager>, public IDialog {
 public:
  static constexpr double CoinsPerCoca = 10000.0;  // the exchange rate, coins at unit 0

  CocaManager(DialogFrame& frame, UICocaManager& view) : Frame_(&frame), UiCocaManager_(&view) {}

  // The amount to buy and its price in coins, as amounts with unit.
  double ExchangeValue_ = 0.0;
  int ExchangeUnit_ = 0;
  double Coin_ = 0.0;
  int CoinUnit_ = 0;
  double CoinExchange_ = 0.0;  // coins a Coca, set on waking

  void Awake() override;

  // Registers as the open dialog, stops the board's touch, shows the view and starts from MinValue.
  void EnableHud() override;
  // Hides the view, gives the touch back and clears the registration.
  void DisableHud() override;

  // The amount: 1 when the coins pay for one Coca, else 0.
  void MinValue();
  // One less, never below 0.
  void MinusValue();
  // One more, without limit: an amount the coins do not pay for shows red.
  void PlusValue();
  // As much as the coins pay for, fractions included.
  void MaxValue();
  // Pays the price in coins and adds the amount to the Coca balance, both saved; then starts again
  // from MinValue. Refused, with the not-enough-coins message, while the coins do not pay for it.
  void ExchangeValue();

  // The coins pay for the amount.
  bool IsAffordable() const;

  UICocaManager& view() const { return *UiCocaManager_; }
  DialogFrame& frame() const { return *Frame_; }

 private:
  // The price of the amount, and the view's amount and price texts.
  void Refresh();

  DialogFrame* Frame_;
  UICocaManager* UiCocaManager_;
};
