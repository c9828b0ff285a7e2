/*
 * Runs the shop dialog: it fills the equipment list, switches between the two panels and decides
 * when the equipment badge lights. Start prepares both panels once; afterwards the openers go
 * through EnableHud, which opens the frame if needed, and then ShowPanel, which sets the static
 * panel flags. Both flags are false again after a close. Coin events arrive at OnRefreshUiCoins,
 * which refreshes the rows while their panel is shown and checks the armed badge whether or not
 * the shop is open.
 */
#include "shop/shop_manager.h"

#include "board/image_tables.h"
#include "combat/game_data.h"
#include "combat/pool_extension.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "equipment/equipment_row_builder.h"
#include "equipment/ui_equipment_view.h"
#include "foundation/action_manager_extension.h"
#include "foundation/big_value_math.h"
#include "foundation/player_data.h"
#include "shop/equipment_group_data.h"
#include "shop/ui_item_view.h"
#include "ui/dialog_art.h"
#include "ui/dialog_frame.h"
#include "ui/sound_manager_extension.h"
#include "ui/ui_game_manager.h"
#include "ui/view_parts.h"

namespace {

using view_parts::SetShown;

void MarkTab(engine::Button* tab, bool current) {
  if (tab == nullptr) return;
  if (auto* face = tab->gameObject().GetComponent<engine::Image>()) {
    face->art.Set(current ? dialog_art::ButtonGreen : dialog_art::ButtonBlue);
  }
}

}  // namespace

void ShopManager::Start() {
  SetShown(item_transform, false);
  SetShown(upgrade_transform, true);
  const GameData* data = GameData::InstanceAwake();
  // InitParameters comes first because SetId looks up the name by the level it stores, and
  // RefreshUI then draws the computed values. Level 1 is drawn unlocked and priced in cash.
  cat_shop_view->InitParameters(CurrencyEnums::CurrencyId::Cash, 1);
  cat_shop_view->SetId(data != nullptr && data->ItemNodeIdleImage != nullptr ? data->ItemNodeIdleImage->GetIcon(1)
                                                                             : std::string_view{});
  cat_shop_view->RefreshUI(true, true, false);
  InitEquipmentRows();
  CoinsListener_ = ActionManagerExtension::SubscribeActionEvent<&ShopManager::OnRefreshUiCoins>(
      this, ActionEnums::ActionID::RefreshUICoins, this);
  cat_shop_view->RegisterRefreshUi();
  // Needs the rows made above; with an empty list it would leave the badge disarmed.
  RefreshNoticeEquipments();
  cat_shop_view->RefreshNotice();
}

void ShopManager::InitEquipmentRows() {
  const GameData* data = GameData::InstanceAwake();
  if (data == nullptr || data->EquipmentData == nullptr || grid_upgrade == nullptr) return;
  for (int index = 0; index < data->EquipmentData->GetSize(); ++index) {
    const EquipmentData* ability = data->EquipmentData->GetData(index);
    if (ability == nullptr) continue;
    engine::GameObject* object = PoolExtension::GetPool(PoolEnums::PoolId::InteractEquipmentView, true);
    UIEquipmentView* row = object != nullptr ? object->GetComponent<UIEquipmentView>() : nullptr;
    if (row == nullptr) {
      engine::LogWarning("ShopManager > InitShop(), log: no equipment row in the pool for ability {0}", index);
      // A skipped ability leaves no hole, since the layout below counts the rows obtained and not
      // the table's size.
      continue;
    }
    object->transform().SetParent(grid_upgrade, false);
    object->transform().SetLocalScale({1.0f, 1.0f});
    object->SetActive(true);
    row->InitUpgradeItems(ability->AbilityId);
    row->RefreshUpgrade();
    row->RefreshUi();
    equipment_view_list.push_back(row);
  }
  // The list is as tall as its rows; each row sits its place down from the list's top.
  const float count = static_cast<float>(equipment_view_list.size());
  // The rows are RowStep apart from centre to centre, so three rows take two steps plus one row's
  // height.
  const float height = count > 0 ? equipment_row::RowStep * (count - 1) + equipment_row::RowSize.y : 0.0f;
  if (auto* list = grid_upgrade->gameObject().GetComponent<engine::UIRect>()) list->size.y = height;
  for (std::size_t index = 0; index < equipment_view_list.size(); ++index) {
    // The first row's centre is half a row inside -height / 2 and the last one's half a row inside
    // height / 2; a single row lands at y = 0.
    const float y = -height / 2 + equipment_row::RowSize.y / 2 + equipment_row::RowStep * static_cast<float>(index);
    equipment_view_list[index]->transform().SetLocalPosition({0.0f, y});
  }
}

void ShopManager::EnableHud() {
  // The tabs call this while the dialog is already open, so the frame must not be opened a second
  // time.
  if (!Frame_->IsOpen()) Frame_->Open(*this);
}

void ShopManager::ShowPanel(bool items) {
  IsEnabledItemShop = items;
  IsEnableEquipmentShop = !items;
  SetShown(item_transform, items);
  SetShown(upgrade_transform, !items);
  MarkTab(tab_items, items);
  MarkTab(tab_equipment, !items);
  // Lets the view's coin handler refresh its buttons only while the plane panel is the one shown.
  cat_shop_view->SetState(items);
}

void ShopManager::EnableItemShop() {
  EnableHud();
  ShowPanel(true);
  // Recomputes prices and the lock from the player's current data; RefreshLanguage then sets the
  // captions and the plane's name and redraws.
  cat_shop_view->RefreshEnabled();
  cat_shop_view->RefreshLanguage();
}

void ShopManager::EnableEquipmentShop() {
  EnableHud();
  ShowPanel(false);
  for (UIEquipmentView* row : equipment_view_list) row->RefreshLanguage();
  // Reuses the coin handler to refresh the rows' buttons. It has to follow ShowPanel(false), which
  // sets the flag the handler tests; it may light the badge as well.
  OnRefreshUiCoins({});
}

void ShopManager::DisableHud() {
  // Without this return, closing a closed shop would arm the badges again, with a new random draw.
  if (!Frame_->IsOpen()) return;
  Frame_->Close(*this);
  cat_shop_view->SetState(false);
  cat_shop_view->RefreshNotice();
  RefreshNoticeEquipments();
  IsEnabledItemShop = false;
  IsEnableEquipmentShop = false;
}

void ShopManager::InteractCloseUpgradeShop() {
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  DisableHud();
}

void ShopManager::RequestClose() {
  if (IsEnabledItemShop) {
    cat_shop_view->InteractClose();
  } else {
    InteractCloseUpgradeShop();
  }
}

engine::Vec2 ShopManager::GetPositionUpgradeItems() const { return cat_shop_view->GetPositionUpgradeDiamonds(); }

void ShopManager::RefreshNoticeEquipments() {
  if (equipment_view_list.empty()) {
    is_enabled_notice = false;
    return;
  }
  // Makes the first row replace the price left from the previous arming, which could be lower than
  // every current one.
  bool first = true;
  for (const UIEquipmentView* row : equipment_view_list) {
    double value = 0.0;
    int unit = 0;
    row->GetPrice(value, unit);
    // On equal prices the later row is remembered.
    if (first || Helper::IsEqualOrSmaller(last_price_notice, last_price_unit_notice, value, unit)) {
      last_price_notice = value;
      last_price_unit_notice = unit;
      first = false;
    }
  }
  // IsEqualOrSmaller tests its second amount against its first: it is true here when the price is
  // at most the player's coins.
  const bool affordable =
      Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, last_price_notice, last_price_unit_notice);
  // A price still out of reach always arms the badge. One already affordable does so by chance,
  // and the random number is drawn only in that case.
  is_enabled_notice = !affordable || random().Value() < NoticeChance;
}

void ShopManager::OnRefreshUiCoins(const engine::Payload& /*payload*/) {
  if (IsEnableEquipmentShop) {
    for (UIEquipmentView* row : equipment_view_list) row->RefreshInteract();
  }
  if (!is_enabled_notice) return;
  if (!Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, last_price_notice, last_price_unit_notice)) {
    return;
  }
  // Cleared before the badge is lit, so one arming lights it once, however many coin events
  // follow.
  is_enabled_notice = false;
  if (UIGameManager* hud = UIGameManager::InstanceAwake()) hud->SetStateNoticeEquipments(true);
}
