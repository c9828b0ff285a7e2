#include "shop/shop_manager.h"

#include "board/image_tables.h"
#include "combat/game_data.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/action_manager_extension.h"
#include "foundation/big_value_math.h"
#include "foundation/player_data.h"
#include "foundation/string_extensions.h"
#include "shop/equipment_row.h"
#include "shop/ui_item_view.h"
#include "ui/dialog_art.h"
#include "ui/dialog_frame.h"
#include "ui/sound_manager_extension.h"
#include "ui/ui_game_manager.h"

namespace {

void SetShown(engine::Transform* target, bool shown) {
  if (target != nullptr) target->gameObject().SetActive(shown);
}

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
  cat_shop_view->InitParameters(CurrencyEnums::CurrencyId::Cash, 1);
  cat_shop_view->SetId(data != nullptr && data->ItemNodeIdleImage != nullptr ? data->ItemNodeIdleImage->GetIcon(1)
                                                                             : std::string_view{});
  cat_shop_view->RefreshUI(true, true, false);
  CoinsListener_ = ActionManagerExtension::SubscribeActionEvent<&ShopManager::OnRefreshUiCoins>(
      this, ActionEnums::ActionID::RefreshUICoins, this);
  cat_shop_view->RegisterRefreshUi();
  RefreshNoticeEquipments();
  cat_shop_view->RefreshNotice();
}

void ShopManager::AddEquipmentRow(EquipmentRow& row) {
  equipment_view_list.push_back(&row);
  if (label_no_equipment != nullptr) label_no_equipment->gameObject().SetActive(false);
  RefreshNoticeEquipments();
}

void ShopManager::EnableHud() {
  if (!Frame_->IsOpen()) Frame_->Open(*this);
}

void ShopManager::ShowPanel(bool items) {
  IsEnabledItemShop = items;
  IsEnableEquipmentShop = !items;
  SetShown(item_transform, items);
  SetShown(upgrade_transform, !items);
  MarkTab(tab_items, items);
  MarkTab(tab_equipment, !items);
  cat_shop_view->SetState(items);
}

void ShopManager::EnableItemShop() {
  EnableHud();
  ShowPanel(true);
  cat_shop_view->RefreshEnabled();
  cat_shop_view->RefreshLanguage();
}

void ShopManager::EnableEquipmentShop() {
  EnableHud();
  ShowPanel(false);
  for (EquipmentRow* row : equipment_view_list) row->RefreshLanguage();
  // Until the equipment feature adds its rows, the panel says they are coming.
  if (label_no_equipment != nullptr) label_no_equipment->SetText(StringExtensions::Localize(UIGameManager::ComingSoonKey));
  OnRefreshUiCoins({});
}

void ShopManager::DisableHud() {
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
  bool first = true;
  for (const EquipmentRow* row : equipment_view_list) {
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
  const bool affordable =
      Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, last_price_notice, last_price_unit_notice);
  is_enabled_notice = !affordable || random().Value() < NoticeChance;
}

void ShopManager::OnRefreshUiCoins(const engine::Payload& /*payload*/) {
  if (IsEnableEquipmentShop) {
    for (EquipmentRow* row : equipment_view_list) row->RefreshInteract();
  }
  if (!is_enabled_notice) return;
  if (!Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, last_price_notice, last_price_unit_notice)) {
    return;
  }
  is_enabled_notice = false;
  if (UIGameManager* hud = UIGameManager::InstanceAwake()) hud->SetStateNoticeEquipments(true);
}
