/*
 * Runs the HUD's two sources of new boxes: the ones the player pays for and the free one that
 * comes on a timer. InitDataBuy takes the base price for a level from the tables, RefreshPriceBuy
 * turns it into the price asked, and InteractBuyItems charges that price and hands over to
 * OnBuyCompleted, which raises it for the next purchase. OnUpdateTime counts down to the free box,
 * and is_max_time_touch stops the countdown while the board is full, until
 * RefreshRandomRewardCondition finds a free slot.
 */
#include <cmath>

#include "board/image_tables.h"
#include "board/item_node_group_data.h"
#include "combat/game_action_manager.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_manager.h"
#include "foundation/big_value_math.h"
#include "foundation/currency_enums.h"
#include "foundation/equipment_enums.h"
#include "foundation/mission_manager_extension.h"
#include "foundation/player_data.h"
#include "ui/tutorial_manager_extension.h"
#include "ui/ui_game_manager.h"

namespace {

constexpr int LowestLevel = 1;
constexpr int TapOnBoxFromLevel = 2;  // the tap-box mission counts above this player level

}  // namespace

// Level 0 counts as level 1. The tables and the icon are read only when the level changes, but the
// price is worked out on every call, so a new discount upgrade shows even if the level is the
// same.
void UIGameManager::InitDataBuy(int level) {
  if (level == 0) level = LowestLevel;
  if (level != level_buying) {
    level_buying = level;
    const ItemNodeData* data = Tables_.ItemNodes != nullptr ? Tables_.ItemNodes->GetDataItemWithLevel(level) : nullptr;
    if (data != nullptr) {
      price_data = static_cast<double>(data->Prices);
      price_unit_data = data->PricesUnit;
      price_buy_coefficient = data->PricesCoefficient;
    } else {
      engine::LogWarning("UIGameManager > InitDataBuy(), log: no plane data for level {0}", level);
    }
    if (item_icon != nullptr && Tables_.ItemImages != nullptr) {
      item_icon->art.Set(Tables_.ItemImages->GetIcon(level));
      item_icon->color = engine::kWhite;
    }
  }
  RefreshPriceBuy();
  UpdatePriceBuy();
}

// Rebuilds the price from the table values, never from the last price. A base of 100 with a 10
// percent discount, a coefficient of 1.5 and 2 earlier purchases gives (100 - 10) * 1.5^2 = 202.5.
void UIGameManager::RefreshPriceBuy() {
  const int upgrades = PlayerData::GetEquipmentUpgrade(EquipmentEnums::AbilityId::DiscountBuy);
  discount_prices = upgrades == 0 ? 0.0 : static_cast<double>(DiscountBuyPercents() / 100.0f);
  number_buy_times = PlayerData::GetNumberBuyItemProfitCoefficient(level_buying);
  price = (price_data - price_data * discount_prices) *
          static_cast<double>(std::pow(price_buy_coefficient, static_cast<float>(number_buy_times)));
  // The unit goes back to the table's before FixUnit, because the price above has just been
  // rebuilt in that unit.
  price_unit = price_unit_data;
  Helper::FixUnit(price, price_unit);
}

void UIGameManager::UpdatePriceBuy() {
  ApplicationManager* app = ApplicationManager::InstanceAwake();
  if (item_price_buy != nullptr && app != nullptr) item_price_buy->SetText(app->AppendFromCashUnit(price, price_unit));
}

// The sound, the effect and the shake answer every tap, even one that is then refused.
void UIGameManager::InteractBuyItems() {
  PlaySound(AudioEnums::SoundId::TapOnCraft);
  if (GameActionManager* effects = GameActionManager::InstanceAwake()) effects->InstanceFxTapBox(position_box);
  FxShakeBox();
  ApplicationManager* app = ApplicationManager::InstanceAwake();
  // Without a board the plane would have nowhere to land, and without the controller nothing can be
  // paid: either way the purchase stops before any coin is taken.
  if (app == nullptr || !IsBoardInScene()) return;
  // The slot is checked before the payment, so a full board costs the player nothing.
  if (!BoardHasFreeSlot()) {
    app->AlertNoMorePark();
    return;
  }
  if (!app->IsMinusCurrency(price, price_unit, CurrencyEnums::CurrencyId::Cash)) {
    app->AlertNotEnoughCurrency(CurrencyEnums::CurrencyId::Cash);
    return;
  }
  OnBuyCompleted();
  ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoins);
}

void UIGameManager::OnBuyCompleted() {
  OnIncreaseNumberTimeBuy();
  DropShopBox(level_buying);
  // With the limit at 2, a purchase at level 2 posts nothing and one at level 3 does.
  if (PlayerData::Level > TapOnBoxFromLevel)
    MissionManagerExtension::PostMissionEvent(this, MissionEnums::MissionId::TapOnBox);
  TutorialManagerExtension::PostCompletedTutorial(this, TutorialEnums::TutorialId::HowToPlayGame);
}

// One more multiplication equals raising the power in RefreshPriceBuy by one, apart from rounding:
// 90 becomes 135, then 202.5 with a coefficient of 1.5. The new count is saved, so a later refresh
// arrives at the same price.
void UIGameManager::OnIncreaseNumberTimeBuy() {
  number_buy_times += 1;
  price *= static_cast<double>(price_buy_coefficient);
  Helper::FixUnit(price, price_unit);
  PlayerData::SaveItemProfitCoefficient(level_buying, number_buy_times);
  UpdatePriceBuy();
}

void UIGameManager::OnUpdateTime() {
  // The guided first game asks for a few bought boxes, each into a free slot: the reward boxes leave
  // it those slots, or its last step would meet a full hangar.
  if (is_max_time_touch) return;
  const int asked = TutorialManagerExtension::BoxesStillAsked(this);
  // With 2 boxes still asked for, the countdown waits at 2 free slots and runs at 3.
  if (asked > 0 && BoardFreeSlots() <= asked) return;
  CurrentProcessTimeGetReward_ -= time().deltaTime;
  if (CurrentProcessTimeGetReward_ < 0.1f) {
    CurrentProcessTimeGetReward_ = 0.0f;
    GetRewardCraft();
  }
  RefreshRewardTimer();
}

// Drops the free box and restarts the countdown, or sets is_max_time_touch when there is no slot.
// In that case the time left stays as OnUpdateTime set it, at zero.
bool UIGameManager::GetRewardCraft() {
  if (BoardHasFreeSlot()) {
    DropRewardBox();
    CurrentProcessTimeGetReward_ = RewardBoxSeconds;
    is_max_time_touch = false;
    return true;
  }
  is_max_time_touch = true;
  return false;
}

// Can only clear the flag, never set it. Once it is cleared, the countdown is still at zero, so
// the next OnUpdateTime that gets past the tutorial check tries the drop at once.
void UIGameManager::RefreshRandomRewardCondition() {
  if (is_max_time_touch) is_max_time_touch = !BoardHasFreeSlot();
}
