#pragma once

// One row of the shop's equipment panel, as the equipment feature builds it: the shop asks each row
// for its upgrade price (for the HUD's equipment badge) and refreshes it on coin changes and
// language changes. The feature parents its rows under ShopManager::grid_upgrade and hands each to
// ShopManager::AddEquipmentRow, in data order.
class EquipmentRow {
 public:
  virtual ~EquipmentRow() = default;
  // The row's current upgrade price, a mantissa and a unit.
  virtual void GetPrice(double& value, int& unit) const = 0;
  // Which of the row's buttons look usable with the balances as they are.
  virtual void RefreshInteract() = 0;
  // The row's texts in the language now in use.
  virtual void RefreshLanguage() = 0;
};
