/*
 * Runs one equipment row: it shows an ability's level, effect and price and carries out the
 * purchase of its next level. InitUpgradeItems reads the saved level and the table row,
 * RefreshUpgrade works out price and effect from them, and RefreshUi shows the results, so they
 * must run in that order. A tap goes through InteractUpgrade, which checks and pays, then through
 * OnUpgradeCompleted, which saves the level, redraws the row and posts the event for the ability.
 * Levels live in PlayerData, and the row keeps its own copy.
 */
#include "equipment/ui_equipment_view.h"

#include <cmath>
#include <string>

#include "board/game_manager.h"
#include "board/image_tables.h"
#include "combat/game_action_manager.h"
#include "combat/game_data.h"
#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "equipment/equipment_images.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/big_value_math.h"
#include "foundation/player_data.h"
#include "services/rewarded_ad.h"
#include "shop/equipment_group_data.h"
#include "ui/hud_screen.h"
#include "ui/sound_manager_extension.h"
#include "ui/toast.h"

namespace {

using AbilityId = EquipmentEnums::AbilityId;
using ActionID = ActionEnums::ActionID;

// The effect text of an ability; nullptr for an ability without one.
const std::string* DescriptionOf(EquipmentEnums::AbilityId id) {
  switch (id) {
    case AbilityId::IncreaseEarnCoins:
      return &ApplicationLanguage::Text_description_equip_earning;
    case AbilityId::DiscountBuy:
      return &ApplicationLanguage::Text_description_equip_discount_buy;
    case AbilityId::DiscountUpgradeItems:
      return &ApplicationLanguage::Text_description_equip_discount_upgrade;
    case AbilityId::IncreaseCritAmount:
      return &ApplicationLanguage::Text_description_equip_crit_amount;
    case AbilityId::IncreaseCritRate:
      return &ApplicationLanguage::Text_description_equip_crit_rate;
    case AbilityId::IncreaseDamage:
      return &ApplicationLanguage::Text_description_equip_increase_damage;
    default:
      return nullptr;
  }
}

// The event that tells an ability's consumers its level changed; false for an ability nobody
// listens to (the shop reads its discount on opening).
bool EventOf(EquipmentEnums::AbilityId id, ActionID& event) {
  // On false the event is left as it was, so callers must use it only after true.
  switch (id) {
    case AbilityId::IncreaseEarnCoins:
      event = ActionID::UpdateEarningCoins;
      return true;
    case AbilityId::DiscountBuy:
      event = ActionID::UpdateDiscountBuy;
      return true;
    // Both crit abilities and the damage share one event, so its listeners are not told which of
    // them changed.
    case AbilityId::IncreaseCritAmount:
    case AbilityId::IncreaseCritRate:
    case AbilityId::IncreaseDamage:
      event = ActionID::RefreshEquipmentData;
      return true;
    default:
      return false;
  }
}

// The HUD counter refresh after a payment in currency; false for a currency that is no balance.
bool RefreshOf(CurrencyEnums::CurrencyId currency, ActionID& event) {
  switch (currency) {
    case CurrencyEnums::CurrencyId::Diamonds:
      event = ActionID::RefreshUIDiamonds;
      return true;
    case CurrencyEnums::CurrencyId::Coca:
      event = ActionID::RefreshUICoca;
      return true;
    case CurrencyEnums::CurrencyId::Cash:
      event = ActionID::RefreshUICoins;
      return true;
    // Ads and Lock end here, as neither has a counter to refresh.
    default:
      return false;
  }
}

// A picture without art is a plain rectangle: it stays clear until it has its art.
void SetArt(engine::Image* image, std::string_view art) {
  // Without a name the image keeps whatever art and colour it had.
  if (image == nullptr || art.empty()) return;
  image->art.Set(art);
  image->color = engine::kWhite;
}

}  // namespace

// Only reads the data; the price and effect shown stay as they were until RefreshUpgrade and
// RefreshUi run. When the ability has no table row, just the id and level are set.
void UIEquipmentView::InitUpgradeItems(EquipmentEnums::AbilityId id) {
  equipment_id = id;
  level_upgrade = PlayerData::GetEquipmentUpgrade(id);
  const GameData* data = GameData::InstanceAwake();
  const ::EquipmentData* row =
      data != nullptr && data->EquipmentData != nullptr ? data->EquipmentData->GetData(id) : nullptr;
  if (row == nullptr) return;
  upgrade_max_level = row->MaxLevel;
  profit_upgrade_value = row->UpgradeValue;
  price_upgrade = static_cast<double>(row->Price);
  price_unit_upgrade = row->PriceUnit;
  price_coefficient_per_buy = row->PriceCoefficient;
  upgrade_from_level = row->UpgradeFromLevel;
  currency_id = row->CurrencyId;
}

void UIEquipmentView::RefreshUpgrade() {
  // The price grows by the coefficient with each level owned. From a base of 100 and a coefficient
  // of 1.5, level 0 pays 100, level 1 pays 150 and level 2 pays 225.
  price_real_upgrade =
      price_upgrade * std::pow(static_cast<double>(price_coefficient_per_buy), static_cast<double>(level_upgrade));
  // The unit starts from the table's again each time, because FixUnit changes value and unit
  // together in place. Starting from the last result would apply the growth twice.
  price_unit_real_upgrade = price_unit_upgrade;
  Helper::FixUnit(price_real_upgrade, price_unit_real_upgrade);
  // The effect grows in a straight line and counts levels already bought: 0.5 per level gives 0 at
  // level 0 and 1.5 at level 3.
  profit_upgrade = static_cast<double>(profit_upgrade_value * static_cast<float>(level_upgrade));
  profit_upgrade_unit = 0;
  Helper::FixUnit(profit_upgrade, profit_upgrade_unit);
}

void UIEquipmentView::RefreshUi() {
  if (level_equipment != nullptr) level_equipment->SetText(engine::Format(ApplicationLanguage::Text_description_lv, level_upgrade));
  if (price_upgrade_equipment != nullptr) {
    // Asked before the price, because a price is still worked out at the last level though nothing
    // is left to buy.
    if (IsMaxLevel()) {
      price_upgrade_equipment->SetText(ApplicationLanguage::Text_label_max);
    } else if (ApplicationManager* app = ApplicationManager::InstanceAwake()) {
      // Only coins carry the cash sign: a price in diamonds or Coca is a plain number beside its icon.
      price_upgrade_equipment->SetText(currency_id == CurrencyEnums::CurrencyId::Cash
                                           ? app->AppendFromCashUnit(price_real_upgrade, price_unit_real_upgrade)
                                           : app->AppendFromUnit(price_real_upgrade, price_unit_real_upgrade));
    }
  }
  if (const GameData* data = GameData::InstanceAwake()) {
    // Each picture table may be absent on its own; its image then stays as it is.
    if (data->CurrencyIcon != nullptr) SetArt(icon_currency, data->CurrencyIcon->GetIconCurrency(currency_id));
    if (data->EquipmentImage != nullptr) SetArt(icon_equipment, data->EquipmentImage->GetIcon(equipment_id));
  }
  RefreshLanguage();
  // Comes with each redraw, since a new level changes the price and may reach the maximum.
  RefreshInteract();
}

// Rewrites only the effect text, from the effect last worked out by RefreshUpgrade. An ability
// without a text keeps what the label held.
void UIEquipmentView::RefreshLanguage() {
  const std::string* text = DescriptionOf(equipment_id);
  if (description_equipment == nullptr || text == nullptr) return;
  ApplicationManager* app = ApplicationManager::InstanceAwake();
  if (app == nullptr) return;
  description_equipment->SetText(engine::Format(*text, app->AppendFromUnit(profit_upgrade, profit_upgrade_unit, 2)));
}

// A maximum of 0 or less means no limit. With a maximum of 10, level 9 can still be upgraded and
// level 10 cannot.
bool UIEquipmentView::IsMaxLevel() const { return upgrade_max_level > 0 && level_upgrade >= upgrade_max_level; }

bool UIEquipmentView::CanUpgrade() const {
  // The required level is included: an upgrade from level 5 is open to a player at level 5 and
  // closed at 4.
  if (upgrade_from_level > PlayerData::Level || IsMaxLevel()) return false;
  switch (currency_id) {
    case CurrencyEnums::CurrencyId::Diamonds:
      // Diamonds have no unit of their own, so 0 stands in for it; the other balances are compared
      // together with theirs.
      return Helper::IsEqualOrSmaller(PlayerData::Diamonds, 0, price_real_upgrade, price_unit_real_upgrade);
    case CurrencyEnums::CurrencyId::Cash:
      return Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, price_real_upgrade,
                                      price_unit_real_upgrade);
    case CurrencyEnums::CurrencyId::Coca:
      return Helper::IsEqualOrSmaller(PlayerData::Coca, PlayerData::CocaUnit, price_real_upgrade,
                                      price_unit_real_upgrade);
    // A video costs no balance, so nothing is compared.
    case CurrencyEnums::CurrencyId::Ads:
      return true;
    case CurrencyEnums::CurrencyId::Lock:
      return false;
  }
  return false;
}

void UIEquipmentView::RefreshInteract() {
  // Only the look of the button changes here. InteractUpgrade makes its own checks and does not
  // read this flag.
  if (interact_upgrade != nullptr) interact_upgrade->greyed = !CanUpgrade();
}

// The maximum and the required level are checked before the payment step, so a refused upgrade
// costs nothing. Each refusal gives its own message and ends the tap.
void UIEquipmentView::InteractUpgrade() {
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  ApplicationManager* app = ApplicationManager::InstanceAwake();
  if (app == nullptr) return;
  if (IsMaxLevel()) {
    NativeToast::Show(ApplicationLanguage::Text_label_maxed);
    return;
  }
  if (app->AlertLevelRequire(upgrade_from_level)) return;
  // This is the one payment step of the purchase, so it must run once per tap and nothing after it
  // may refuse the upgrade. A price in Ads passes through it too and reaches the video only if it
  // answers true.
  if (!app->IsMinusCurrency(price_real_upgrade, price_unit_real_upgrade, currency_id)) {
    app->AlertNotEnoughCurrency(currency_id);
    return;
  }
  if (currency_id == CurrencyEnums::CurrencyId::Ads) {
    // The level rises in the callback and not here, so showing the video alone grants nothing.
    // This path returns before the counter refresh and the upgrade effects, which belong to
    // payments from a balance.
    RewardedAd::Show(*this, [](UIEquipmentView& self) { self.OnUpgradeCompleted(); }, ReadyCheck::Alert);
    return;
  }
  OnUpgradeCompleted();
  // Posted after the payment, so the counter can show the reduced balance.
  if (ActionID refresh{}; RefreshOf(currency_id, refresh)) ActionManagerExtension::PostActionEvent(this, refresh);
  PlayUpgradeEffects();
}

void UIEquipmentView::OnUpgradeCompleted() {
  IncreaseUpgradeValue();
  // The new level is saved before the event goes out, so listeners that read it from PlayerData
  // find the new one.
  if (ActionID event{}; EventOf(equipment_id, event)) ActionManagerExtension::PostActionEvent(this, event);
}

// Raises the level without checking the maximum, which is left to the caller. The numbers must be
// worked out before they are shown: with a base of 100 and a coefficient of 1.5, going from level
// 2 to 3 moves the price from 225 to 337.5.
void UIEquipmentView::IncreaseUpgradeValue() {
  level_upgrade += 1;
  PlayerData::SaveEquipmentUpgrade(equipment_id, level_upgrade);
  RefreshUpgrade();
  RefreshUi();
}

// Gives the price as last worked out by RefreshUpgrade. Value and unit belong together, and
// neither means the price alone.
void UIEquipmentView::GetPrice(double& value, int& unit) const {
  value = price_real_upgrade;
  unit = price_unit_real_upgrade;
}

// Each effect is skipped when its manager or its piece of the row is absent, while the sound is
// asked for regardless.
void UIEquipmentView::PlayUpgradeEffects() {
  if (icon_equipment != nullptr) {
    if (GameManager* board = GameManager::InstanceAwake()) board->FxShakeScale(icon_equipment->gameObject());
  }
  if (GameActionManager* effects = GameActionManager::InstanceAwake()) {
    // The row lies in screen positions and the effects are placed in the world, so each position
    // is converted first.
    if (icon_equipment != nullptr) effects->InstanceFxLevelUp(HudWorldOfScreen(icon_equipment->transform().position()));
    if (interact_upgrade != nullptr) effects->InstanceFxTap(HudWorldOfScreen(interact_upgrade->transform().position()));
  }
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::UpgradeLevelUp);
}
