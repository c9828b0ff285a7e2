/*
 * Drives the plane panel for one level at a time. InitParameters copies the level's table data and
 * calls RefreshData, which derives the prices, earning and damage from the player's purchases,
 * upgrades and discounts; RefreshUI writes the results to the widgets and RefreshInteract greys
 * the buttons. The order matters, because each stage reads fields the one before it filled. The
 * view also keeps the plane badge: RefreshNotice remembers an upgrade price, and the coin handler
 * lights the badge once the coins reach it.
 */
#include "shop/ui_item_view.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "board/image_tables.h"
#include "board/item_node_data.h"
#include "board/item_node_group_data.h"
#include "combat/bullet_data_group.h"
#include "combat/game_data.h"
#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/big_value_math.h"
#include "foundation/game_config.h"
#include "foundation/player_data.h"
#include "shop/item_diamond_prices.h"
#include "shop/item_shop_detail.h"
#include "ui/hud_screen.h"
#include "ui/sound_manager_extension.h"
#include "ui/ui_game_manager.h"
#include "ui/view_parts.h"

namespace {

using view_parts::SetFill;
using view_parts::SetShown;
using view_parts::SetText;

// price less the discount, grown by coefficient for each of times: powers in double precision.
void Grown(double base, int base_unit, double discount, float coefficient, int times, double& value, int& unit) {
  // A base of 100 with discount 0.05, coefficient 1.1 and 2 times gives 95 * 1.21 = 114.95. With 0
  // times the power is 1, leaving just the discounted base.
  value = (base - base * discount) * std::pow(static_cast<double>(coefficient), times);
  unit = base_unit;
  // Growth can make the number large for its unit, so value and unit are adjusted as a pair before
  // they are compared or printed.
  Helper::FixUnit(value, unit);
}

// An equipment discount as a fraction: its percent (UpgradeValue × level, in single precision) ÷ 100,
// exactly 0 while the ability is at level 0.
double Discount(EquipmentEnums::AbilityId id) {
  const GameData* data = GameData::InstanceAwake();
  if (data == nullptr || PlayerData::GetEquipmentUpgrade(id) == 0) return 0.0;
  // The division happens in float and only its result is widened, so 5 percent becomes the float
  // nearest 0.05, not the double.
  return static_cast<double>(data->GetEquipmentPercents(id) / 100.0f);
}

// "-5.00%" for 0.05: the percent with two decimals.
std::string DiscountText(double discount) {
  std::array<char, 32> digits{};
  const auto written =
      std::to_chars(digits.data(), digits.data() + digits.size(), discount * 100.0, std::chars_format::fixed, 2);
  // to_chars writes no terminating null, so written.ptr marks the end of the digits. It also
  // ignores the locale, which keeps the decimal point a point.
  return "-" + std::string(digits.data(), written.ptr) + "%";
}

}  // namespace

// Makes new_level the current level and recomputes its values without touching the labels; only
// the currency icon changes at once. Callers follow it with RefreshUI, directly or through
// RefreshEnabled.
UIItemView& UIItemView::InitParameters(CurrencyEnums::CurrencyId id, int new_level) {
  currency_id = id;
  ShowCurrencyIcon(id);
  level = new_level;
  total_items = GameConfig::TotalItem;
  const ItemNodeData* data = Tables_.ItemNodes != nullptr ? Tables_.ItemNodes->GetDataItemWithLevel(level) : nullptr;
  if (data != nullptr) {
    price_data = static_cast<double>(data->Prices);
    price_unit_data = data->PricesUnit;
    price_upgrade_data = static_cast<double>(data->PricesUpgrade);
    price_unit_upgrade_data = data->PricesUnitUpgrade;
    profit_per_sec = data->ProfitPerSec;
    profit_per_sec_unit = data->ProfitPerSecUnit;
    price_buy_coefficient = data->PricesCoefficient;
    price_upgrade_coefficient = data->PriceUpgradeCoefficient;
    profit_per_upgrade_coefficient = data->ProfitPerUpgradeCoefficient;
    buy_from_level = data->BuyFromLevel;
  } else {
    engine::LogWarning("UIItemView > InitParameters(), log: no plane data for level {0}", level);
  }
  // Must be read before RefreshData below, which grows the upgrade price, earning and damage by it
  // but rereads only the buy count itself.
  number_upgrade_times = PlayerData::GetNumberUpgradeItemProfitCoefficient(level);
  const ItemShopDetail::ItemShopProperty gauges =
      Tables_.ItemShopDetail != nullptr ? Tables_.ItemShopDetail->GetItem(level) : ItemShopDetail::ItemShopProperty{};
  earning_value_percents = gauges.Earning;
  speed_value_percents = gauges.Speed;
  damage_value_percents = gauges.Damage;
  if (const BulletsData* bullet = Tables_.Bullets != nullptr ? Tables_.Bullets->GetBullets(level) : nullptr) {
    damage_bullet_per_hit = static_cast<double>(bullet->Damage);
    damage_bullet_per_hit_unit = bullet->DamageUnit;
    damage_bullet_coefficient = bullet->DamageCoefficient;
  }
  // -1 stands for no diamond price: RefreshUI then shows the Unknown text and RefreshInteract
  // greys the buy button.
  price_diamonds = Tables_.ItemDiamondPrices != nullptr ? Tables_.ItemDiamondPrices->GetPrice(level) : -1;
  RefreshData();
  return *this;
}

UIItemView& UIItemView::SetId(std::string_view picture) {
  if (sprite_renderer != nullptr) sprite_renderer->art.Set(picture);
  // The name is looked up by level, so InitParameters has to have set that first.
  item_name = ApplicationLanguage::GetItemName(level);
  return *this;
}

void UIItemView::RefreshData() {
  number_buy_times = PlayerData::GetNumberBuyItemProfitCoefficient(level);
  // Both discounts are fetched before the prices, which are computed from them.
  discount_prices = Discount(EquipmentEnums::AbilityId::DiscountBuy);
  discount_upgrade_prices = Discount(EquipmentEnums::AbilityId::DiscountUpgradeItems);
  RefreshPriceBuy();
  RefreshPriceUpgrade();
  RefreshEarning();
  RefreshDamage();
}

void UIItemView::RefreshPriceBuy() {
  // The buy price grows with the number of purchases of this plane, while the three values below
  // grow with its number of upgrades.
  Grown(price_data, price_unit_data, discount_prices, price_buy_coefficient, number_buy_times, price, price_unit);
}

void UIItemView::RefreshPriceUpgrade() {
  Grown(price_upgrade_data, price_unit_upgrade_data, discount_upgrade_prices, price_upgrade_coefficient,
        number_upgrade_times, price_upgrade, price_upgrade_unit);
}

void UIItemView::RefreshEarning() {
  // Earning and damage use the same growth formula as the prices, with a discount of 0.
  Grown(static_cast<double>(profit_per_sec), profit_per_sec_unit, 0.0, profit_per_upgrade_coefficient,
        number_upgrade_times, price_earning, price_earning_unit);
}

void UIItemView::RefreshDamage() {
  Grown(damage_bullet_per_hit, damage_bullet_per_hit_unit, 0.0, damage_bullet_coefficient, number_upgrade_times,
        damage_bullets, damage_bullets_unit);
}

void UIItemView::RefreshEnabled() {
  // Run again for the same level because purchases, upgrades and discounts may have changed since
  // it was last shown.
  InitParameters(currency_id, level);
  const int unlocked = PlayerData::LastLevelUnlocked;
  const bool unlock = level <= unlocked;
  // With level 10 as the last unlocked, levels 1 to 8 are bought with the normal currency, 9 and
  // 10 with diamonds, and 11 and above are locked.
  RefreshUI(unlock, unlock, level > unlocked - 2);
}

// Stores the three flags, so that RefreshLanguage can repeat the same drawing later. A locked
// level gets empty gauges, a black picture and the Unknown text, and returns before any real value
// is written.
void UIItemView::RefreshUI(bool unlock, bool can_buy, bool use_diamond) {
  is_unlock = unlock;
  is_can_buy = can_buy;
  is_use_diamond = use_diamond;
  SetText(item_level, std::to_string(level));
  SetText(label_total_items, engine::Format("{0}/{1}", level, total_items));
  if (!is_unlock) {
    SetFill(earning_process, 0.0f);
    SetFill(speed_process, 0.0f);
    SetFill(damage_process, 0.0f);
    if (sprite_renderer != nullptr) sprite_renderer->color = engine::kBlack;
    for (engine::Text* label : {label_item_name, label_earning_items, label_upgrade_level, label_price_buy,
                                label_price_upgrade, label_damage_items}) {
      SetText(label, Unknown);
    }
    SetShown(banner_discount_buy, false);
    SetShown(banner_discount_upgrade, false);
    // The level shown before may have left the diamond icon on the button.
    ShowCurrencyIcon(currency_id);
    RefreshInteract();
    return;
  }
  SetFill(earning_process, earning_value_percents);
  SetFill(speed_process, speed_value_percents);
  SetFill(damage_process, damage_value_percents);
  // The same image serves every level, so the black of a locked one has to be undone.
  if (sprite_renderer != nullptr) sprite_renderer->color = engine::kWhite;
  SetText(label_item_name, item_name);
  SetShown(banner_discount_buy, discount_prices > 0.0);
  SetShown(banner_discount_upgrade, discount_upgrade_prices > 0.0);
  // At discount 0 the banner is hidden, so its text is left as it was.
  if (discount_prices > 0.0) SetText(label_buy_discount, DiscountText(discount_prices));
  if (discount_upgrade_prices > 0.0) SetText(label_upgrade_discount, DiscountText(discount_upgrade_prices));
  ApplicationManager* app = ApplicationManager::InstanceAwake();
  if (is_use_diamond) {
    ShowCurrencyIcon(CurrencyEnums::CurrencyId::Diamonds);
    // Diamond prices are plain whole numbers without a unit, so they need no formatting by the
    // application manager.
    SetText(label_price_buy, price_diamonds >= 0 ? std::to_string(price_diamonds) : std::string(Unknown));
  } else {
    ShowCurrencyIcon(currency_id);
    if (app != nullptr) SetText(label_price_buy, app->AppendFromCashUnit(price, price_unit));
  }
  if (app != nullptr) {
    SetText(label_price_upgrade, app->AppendFromCashUnit(price_upgrade, price_upgrade_unit));
    SetText(label_earning_items, engine::Format(ApplicationLanguage::Text_description_earning_each_sec,
                                                app->AppendFromUnit(price_earning, price_earning_unit, 2)));
    SetText(label_damage_items, engine::Format(ApplicationLanguage::Text_description_damage_each_hit,
                                               app->AppendFromUnit(damage_bullets, damage_bullets_unit, 2)));
  }
  SetText(label_upgrade_level, engine::Format(ApplicationLanguage::Text_description_lv, number_upgrade_times));
  // Last, since it chooses the currency by the flags stored above.
  RefreshInteract();
}

void UIItemView::SetUsable(engine::Button* button, bool usable) {
  if (button != nullptr) button->greyed = !usable;
}

// Only compares the computed prices with the player's balance, so a coin event can call it without
// recomputing anything. A locked level greys both buttons whatever the balance.
void UIItemView::RefreshInteract() {
  if (!is_unlock) {
    SetUsable(interact_buy_items, false);
    SetUsable(interact_upgrade_items, false);
    return;
  }
  using CurrencyId = CurrencyEnums::CurrencyId;
  if (is_use_diamond || currency_id == CurrencyId::Diamonds) {
    SetUsable(interact_buy_items, price_diamonds >= 0 && PlayerData::Diamonds >= price_diamonds);
  } else if (currency_id == CurrencyId::Cash) {
    SetUsable(interact_buy_items, Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, price, price_unit));
  } else if (currency_id == CurrencyId::Coca) {
    SetUsable(interact_buy_items, Helper::IsEqualOrSmaller(PlayerData::Coca, PlayerData::CocaUnit, price, price_unit));
  }
  // Upgrades are paid in coins even when the plane itself is bought with diamonds.
  SetUsable(interact_upgrade_items,
            Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, price_upgrade, price_upgrade_unit));
}

void UIItemView::RefreshLanguage() {
  SetText(label_shop, ApplicationLanguage::Text_label_shop);
  SetText(label_upgrade, ApplicationLanguage::Text_label_upgrade);
  SetText(label_buy, ApplicationLanguage::Text_label_buy);
  SetText(label_speed, ApplicationLanguage::Text_label_speed);
  SetText(label_earning, ApplicationLanguage::Text_label_earning);
  SetText(label_damage, ApplicationLanguage::Text_label_damage);
  // Passing the picture's current name back keeps the picture and makes SetId fetch the plane's
  // name in the new language.
  SetId(sprite_renderer != nullptr ? sprite_renderer->art.name() : std::string_view{});
  RefreshUI(is_unlock, is_can_buy, is_use_diamond);
}

void UIItemView::RefreshNotice() {
  // A copy is kept because price_upgrade changes whenever the player steps to another level, while
  // the badge must wait for the price seen at this moment.
  last_price_notice = price_upgrade;
  last_price_unit_notice = price_upgrade_unit;
  const bool affordable =
      Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, last_price_notice, last_price_unit_notice);
  // Armed for certain while the price is out of reach, otherwise only by a random draw against
  // NoticeChance.
  is_enabled_notice = !affordable || random().Value() < NoticeChance;
}

void UIItemView::SetState(bool state) { is_enabled = state; }

// At the last level this steps to the same level again: the sound plays and the panel is redrawn,
// but nothing moves on. The previous button does likewise at level 1.
void UIItemView::InteractNextItems() { Step(std::min(level + 1, GameConfig::TotalItem)); }

void UIItemView::InteractPreviousItems() { Step(std::max(level - 1, 1)); }

void UIItemView::Step(int new_level) {
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  // Sets the level before SetId needs it for the name. RefreshEnabled comes last because it works
  // out the lock and the diamond rule for the new level and draws the panel.
  InitParameters(CurrencyEnums::CurrencyId::Cash, new_level);
  SetId(Tables_.ItemImages != nullptr ? Tables_.ItemImages->GetIcon(new_level) : std::string_view{});
  RefreshEnabled();
}

void UIItemView::ShowCurrencyIcon(CurrencyEnums::CurrencyId id) {
  if (currency_icon != nullptr && Tables_.CurrencyImages != nullptr) {
    currency_icon->art.Set(Tables_.CurrencyImages->GetIconCurrency(id));
  }
}

void UIItemView::RegisterRefreshUi() {
  CoinsListener_ = ActionManagerExtension::SubscribeActionEvent<&UIItemView::OnRefreshUiCoins>(
      this, ActionEnums::ActionID::RefreshUICoins, this);
}

// Assigning an empty subscription releases the one held, which ends the coin events.
void UIItemView::UnRegisterRefreshUi() { CoinsListener_ = {}; }

void UIItemView::OnRefreshUiCoins(const engine::Payload& /*payload*/) {
  if (is_enabled) RefreshInteract();
  // The badge check runs even while the panel is hidden, as the badge is meant for a player who is
  // outside the shop.
  if (!is_enabled_notice) return;
  if (!Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, last_price_notice, last_price_unit_notice)) {
    return;
  }
  is_enabled_notice = false;
  if (UIGameManager* hud = UIGameManager::InstanceAwake()) hud->SetStateNoticeShop(true);
}

engine::Vec2 UIItemView::GetPositionUpgradeDiamonds() const {
  // The label's position is in screen space, so it is converted before being returned; without a
  // label the result is a zero vector.
  return label_price_upgrade != nullptr ? HudWorldOfScreen(label_price_upgrade->transform().position()) : engine::Vec2{};
}
