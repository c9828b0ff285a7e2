/*
 * Drives one row of the booster panel, from showing what a jump is worth to selling it. Init ties
 * the row to its record, RefreshCash turns the jump's length and the current earnings into profit
 * and its unit, and InteractBuy takes the diamonds and pays that amount.
 */
#include "boosts/boost_property.h"

#include <string>

#include "boosts/coin_payment.h"
#include "combat/earning_manager.h"
#include "engine/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/big_value_math.h"
#include "ui/sound_manager_extension.h"

namespace {

// OneDay shares the final return with any value outside the enum.
const std::string& JumpText(BoostData::TimeJumpId id) {
  switch (id) {
    case BoostData::TimeJumpId::SevenDay:
      return ApplicationLanguage::Text_description_time_jump_7_day;
    case BoostData::TimeJumpId::FourteenDay:
      return ApplicationLanguage::Text_description_time_jump_14_day;
    case BoostData::TimeJumpId::ThirtyDay:
      return ApplicationLanguage::Text_description_time_jump_30_day;
    case BoostData::TimeJumpId::OneDay:
      break;
  }
  return ApplicationLanguage::Text_description_time_jump_1_day;
}

}  // namespace

void BoostProperty::Init(const BoostData::BoostProperty& record) {
  // Keeps the address and not a copy, so the table has to outlive the row.
  boost_property = &record;
  time_jump_id = record.time_jump_id;
  price_buy = record.price_diamonds;
  if (icon != nullptr) icon->art.Set(record.icon);
  if (label_price_buy != nullptr) label_price_buy->SetText(std::to_string(record.price_diamonds));
  RefreshLanguage();
}

void BoostProperty::RefreshCash() {
  double rate = 1.0;
  int rateUnit = 0;
  // The fraction is cut off in the test below: at unit 0 a rate of 0.9 counts as nothing and
  // becomes 1, while 1.5 stays.
  if (const EarningManager* earnings = EarningManager::Instance) {
    rate = earnings->ProfitPerSec();
    rateUnit = earnings->ProfitUnit();
    // Before anything earns, a jump still pays a coin a second.
    if (rateUnit == 0 && static_cast<long long>(rate) == 0) rate = 1.0;
  }
  Helper::GetCashWithTime(profit, profit_unit, rate, rateUnit, BoostData::JumpSeconds(time_jump_id));
  // The amount is already stored by now, so a row without this label can still be bought.
  if (description_value_coins == nullptr) return;
  if (ApplicationManager* app = ApplicationManager::InstanceAwake()) {
    description_value_coins->SetText(engine::Format(ApplicationLanguage::Text_label_get, app->AppendFromCashUnit(profit, profit_unit)));
  }
}

void BoostProperty::RefreshLanguage() {
  if (description_jump_time != nullptr) description_jump_time->SetText(JumpText(time_jump_id));
}

void BoostProperty::InteractBuy() {
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  ApplicationManager* app = ApplicationManager::InstanceAwake();
  if (app == nullptr) return;
  // The price comes off before any coins are paid; when it can't be met, the player gets the alert
  // and nothing else happens.
  if (!app->IsMinusCurrency(price_buy, 0, CurrencyEnums::CurrencyId::Diamonds)) {
    app->AlertNotEnoughCurrency(CurrencyEnums::CurrencyId::Diamonds);
    return;
  }
  // Recounted at the moment of the purchase: the earnings may have changed since the panel opened.
  RefreshCash();
  PayBoostCoins(profit, profit_unit, {0.0f, 0.0f});
  ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUIDiamonds);
}
