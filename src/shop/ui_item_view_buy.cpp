// The item row's purchases and upgrades: paying, the growing prices, and what follows a payment.
#include "board/game_manager.h"
#include "combat/game_action_manager.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_manager.h"
#include "foundation/big_value_math.h"
#include "foundation/mission_manager_extension.h"
#include "foundation/player_data.h"
#include "services/rewarded_ad.h"
#include "shop/shop_manager.h"
#include "shop/ui_item_view.h"
#include "ui/hud_screen.h"
#include "ui/sound_manager_extension.h"
#include "ui/ui_game_manager.h"
#include "ui/view_parts.h"

namespace {

using view_parts::WorldOf;

using CurrencyId = CurrencyEnums::CurrencyId;

// A level that cannot be bought or upgraded says so rather than doing nothing.
void SayLocked(ApplicationManager& app) { app.AlertNotEnoughCurrency(CurrencyId::Lock); }

}  // namespace

// Picks the refresh event that belongs to the currency just spent. A currency without a case, such
// as Ads, posts nothing.
void UIItemView::PostBalance(CurrencyId id) {
  switch (id) {
    case CurrencyId::Diamonds: ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUIDiamonds); break;
    case CurrencyId::Coca: ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoca); break;
    case CurrencyId::Cash: ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoins); break;
    default: break;
  }
}

// The checks run in a fixed order: lock, free slot, then balance, each ending the tap with its own
// alert. A row with is_use_diamond set is charged price_diamonds whatever currency_id says; other
// rows are charged in currency_id.
void UIItemView::InteractBuyItems() {
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  ApplicationManager* app = ApplicationManager::InstanceAwake();
  GameManager* board = GameManager::InstanceAwake();
  if (app == nullptr || board == nullptr) return;
  if (!is_can_buy || (is_use_diamond && price_diamonds < 0)) {
    SayLocked(*app);
    return;
  }
  // The plane's box needs a slot, so a full board ends the tap before IsMinusCurrency is called.
  if (!board->IsFreeIndexGrid()) {
    app->AlertNoMorePark();
    return;
  }
  if (is_use_diamond) {
    if (!app->IsMinusCurrency(price_diamonds, 0, CurrencyId::Diamonds)) {
      app->AlertNotEnoughCurrency(CurrencyId::Diamonds);
      return;
    }
    OnBuyCompleted();
    PostBalance(CurrencyId::Diamonds);
    if (GameActionManager* effects = GameActionManager::InstanceAwake()) effects->InstanceFxTapDiamonds(WorldOf(currency_icon));
    return;
  }
  // Diamond prices are whole numbers passed with unit 0. Other prices are a mantissa and a unit:
  // price 2.5 with price_unit 2 stands for 2.5 × 1000², or 2,500,000.
  const bool paid = currency_id == CurrencyId::Diamonds ? app->IsMinusCurrency(price_diamonds, 0, currency_id)
                                                        : app->IsMinusCurrency(price, price_unit, currency_id);
  if (!paid) {
    app->AlertNotEnoughCurrency(currency_id);
    return;
  }
  // With Ads nothing is granted yet. OnBuyCompleted runs from the callback handed to Show, and the
  // return keeps it from running here as well.
  if (currency_id == CurrencyId::Ads) {
    RewardedAd::Show(*this, [](UIItemView& self) { self.OnBuyCompleted(); }, ReadyCheck::Alert);
    return;
  }
  OnBuyCompleted();
  PostBalance(currency_id);
  if (currency_id == CurrencyId::Cash) {
    if (GameActionManager* effects = GameActionManager::InstanceAwake()) effects->InstanceFxTap(WorldOf(currency_icon));
  }
}

// Shared by the diamond, currency and ad routes. The new count is stored before RefreshEnabled
// reloads the level, because prices depend on the purchases made.
void UIItemView::OnBuyCompleted() {
  OnIncreaseNumberTimeBuy();
  RefreshEnabled();
  if (GameManager* board = GameManager::InstanceAwake()) board->SetBoxReward(level);
  MissionManagerExtension::PostMissionEvent(this, MissionEnums::MissionId::BuyItem);
  if (currency_id == CurrencyId::Cash) last_level_buying = level;
}

void UIItemView::OnIncreaseNumberTimeBuy() {
  number_buy_times += 1;
  // The product can outgrow its unit, so FixUnit gets both fields: 990 in unit 1 times a
  // coefficient of 1.1 is 1089 in unit 1, the same amount as 1.089 in unit 2.
  price *= static_cast<double>(price_buy_coefficient);
  Helper::FixUnit(price, price_unit);
  PlayerData::SaveItemProfitCoefficient(level, number_buy_times);
}

// Needs no free slot, since an upgrade drops no box, and has no is_use_diamond route: the charge
// is made in currency_id alone.
void UIItemView::InteractUpgradeItems() {
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  ApplicationManager* app = ApplicationManager::InstanceAwake();
  if (app == nullptr) return;
  if (!is_can_buy) {
    SayLocked(*app);
    return;
  }
  if (!app->IsMinusCurrency(price_upgrade, price_upgrade_unit, currency_id)) {
    app->AlertNotEnoughCurrency(currency_id);
    return;
  }
  if (currency_id == CurrencyId::Ads) {
    RewardedAd::Show(*this, [](UIItemView& self) { self.OnUpgradeCompleted(); }, ReadyCheck::Alert);
    return;
  }
  OnUpgradeCompleted();
  PostBalance(currency_id);
  if (GameActionManager* effects = GameActionManager::InstanceAwake()) effects->InstanceFxTap(WorldOf(label_price_upgrade));
}

// The count is raised and saved first, so that the refreshes after it work with the new number of
// upgrades. The event carries the level to tell listeners which planes changed.
void UIItemView::OnUpgradeCompleted() {
  OnIncreaseNumberTimeUpgrade();
  RefreshEarning();
  RefreshDamage();
  RefreshEnabled();
  ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUpgradeItems, engine::Payload(level));
  MissionManagerExtension::PostMissionEvent(this, MissionEnums::MissionId::UpgradeItem);
  if (random().Value() < TalkChance) SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::ItemTouchTalk);
  // Without a sprite only the two visual effects are skipped; the level-up sound below still
  // plays.
  if (sprite_renderer != nullptr) {
    if (GameManager* board = GameManager::InstanceAwake()) board->FxShakeScale(sprite_renderer->gameObject());
    if (GameActionManager* effects = GameActionManager::InstanceAwake()) effects->InstanceFxLevelUp(WorldOf(sprite_renderer));
  }
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::UpgradeLevelUp);
}

void UIItemView::OnIncreaseNumberTimeUpgrade() {
  number_upgrade_times += 1;
  price_upgrade *= static_cast<double>(price_upgrade_coefficient);
  Helper::FixUnit(price_upgrade, price_upgrade_unit);
  PlayerData::SaveItemUpgradeProfitCoefficient(level, number_upgrade_times);
}

void UIItemView::InteractClose() {
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  if (ShopManager* shop = ShopManager::InstanceAwake()) shop->DisableHud();
  // last_level_buying is still 0 if nothing was bought in a Cash row, so InitDataBuy gets either 0
  // or a level.
  if (UIGameManager* hud = UIGameManager::InstanceAwake()) hud->InitDataBuy(last_level_buying);
}
