#pragma once

#include <vector>

#include "engine/payload.h"
#include "engine/subscription.h"
#include "engine/vec2.h"
#include "foundation/dialog.h"
#include "foundation/singleton.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine
class DialogFrame;
class UIEquipmentView;
class UIItemView;

// The shop (IDialog): one dialog with two panels, the plane panel (UIItemView) and the equipment
// panel, a scrolling list of one row per equipment ability (UIEquipmentView, from the pool
// InteractEquipmentView). The HUD's shop button opens it on the planes, its upgrade button on the
// equipment. It also keeps the HUD's two badges: each is armed
// when the shop is created and each time it closes, and lights once the coins reach the price
// remembered then (the cheapest equipment upgrade, the plane upgrade last shown).
class ShopManager final : public Singleton<ShopManager>, public IDialog {
 public:
  static constexpr float NoticeChance = 0.5f;  // an affordable upgrade still arms the badge this often

  ShopManager(DialogFrame& frame, UIItemView& view) : cat_shop_view(&view), Frame_(&frame) {}

  // Scene data.
  engine::Transform* shop_transform = nullptr;     // the dialog's root
  engine::Transform* item_transform = nullptr;     // the plane panel
  engine::Transform* upgrade_transform = nullptr;  // the equipment panel
  engine::Transform* grid_upgrade = nullptr;       // the scrolling list the equipment rows are laid out in
  engine::Button* tab_items = nullptr;
  engine::Button* tab_equipment = nullptr;
  UIItemView* cat_shop_view;
  std::vector<UIEquipmentView*> equipment_view_list;

  static inline bool IsEnabledItemShop = false;
  static inline bool IsEnableEquipmentShop = false;
  double last_price_notice = 0.0;
  int last_price_unit_notice = 0;
  bool is_enabled_notice = false;

  // Builds the plane row on level 1 and the equipment rows, listens to coin changes and arms both
  // badges.
  void Start() override;

  // The dialog on the plane panel (the HUD's shop button).
  void EnableItemShop();
  // The dialog on the equipment panel (the HUD's upgrade button).
  void EnableEquipmentShop();
  // Registers as the open dialog and shows it (staying on the panel shown when open already).
  void EnableHud() override;
  // Hides it, gives the board back and re-arms both badges.
  void DisableHud() override;
  // The equipment panel's close: the tap sound, then DisableHud.
  void InteractCloseUpgradeShop();
  // The close button, the back key and a tap outside, on whichever panel is shown.
  void RequestClose();

  // World position of the plane row's upgrade price (the tutorial points at it).
  engine::Vec2 GetPositionUpgradeItems() const;
  void OnRefreshUiCoins(const engine::Payload& payload);
  // Arms the equipment badge on the cheapest equipment upgrade as it stands.
  void RefreshNoticeEquipments();

  DialogFrame& frame() const { return *Frame_; }

 private:
  void ShowPanel(bool items);
  // One row per ability of the equipment table, in its order, laid out down the list.
  void InitEquipmentRows();

  DialogFrame* Frame_;
  // Last, so that it goes before what its handler reads.
  engine::Subscription CoinsListener_;
};
