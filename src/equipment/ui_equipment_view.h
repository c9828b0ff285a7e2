#pragma once

#include "engine/component.h"
#include "foundation/currency_enums.h"
#include "foundation/equipment_enums.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One equipment ability's row in the shop's equipment panel: its picture, its effect, its level and
// the button that buys the next level. A level costs Price × PriceCoefficient ^ level, in the row's
// currency (or a watched video); the effect is UpgradeValue × level percent, which the earnings, the
// shop's prices and the bullets read from the saved level. Every scene reference may be missing.
//
// The button looks greyed while the next level cannot be had (player level too low, at the
// maximum, too little of the currency) but still answers a tap with the reason.
class UIEquipmentView final : public engine::Component {
 public:
  // Scene data.
  engine::Image* icon_equipment = nullptr;
  engine::Image* icon_currency = nullptr;
  engine::Text* description_equipment = nullptr;
  engine::Text* level_equipment = nullptr;
  engine::Text* price_upgrade_equipment = nullptr;
  engine::Button* interact_upgrade = nullptr;

  // State, from the ability's record and its saved level.
  EquipmentEnums::AbilityId equipment_id = EquipmentEnums::AbilityId::None;
  int level_upgrade = 0;
  double price_upgrade = 0.0;  // the first level's price
  int price_unit_upgrade = 0;
  double price_real_upgrade = 0.0;  // the next level's price
  int price_unit_real_upgrade = 0;
  float price_coefficient_per_buy = 1.0f;
  float profit_upgrade_value = 0.0f;  // effect per level, percent
  double profit_upgrade = 0.0;        // the effect so far, percent
  int profit_upgrade_unit = 0;
  int upgrade_from_level = 1;
  int upgrade_max_level = 0;  // 0 or less: no maximum
  CurrencyEnums::CurrencyId currency_id = CurrencyEnums::CurrencyId::Cash;

  // Takes the ability's record (GameData's equipment table) and saved level; a row without a record
  // keeps its defaults.
  void InitUpgradeItems(EquipmentEnums::AbilityId id);
  // The next level's price and the effect so far, from the level.
  void RefreshUpgrade();
  // Every text and picture of the row, and its button's look.
  void RefreshUi();
  // Whether the next level can be had now, shown on the button; the shop runs it on every coin
  // change while its equipment panel is open.
  void RefreshInteract();
  void RefreshLanguage();

  // The row's button: the tap sound, then the next level when it can be had (a video for an
  // ability priced in videos); otherwise the message that says why not.
  void InteractUpgrade();
  // The next level is paid for: raises it and tells the ability's consumers.
  void OnUpgradeCompleted();
  // One level up, saved, and the row redrawn.
  void IncreaseUpgradeValue();

  // The next level's price.
  void GetPrice(double& value, int& unit) const;
  // A maximum exists and the level has reached it.
  bool IsMaxLevel() const;
  // The next level can be had now: the player level is high enough, the maximum not reached and
  // the currency enough.
  bool CanUpgrade() const;

 private:
  // The effects of a paid level that the player sees: the picture shakes, a burst and a sound.
  void PlayUpgradeEffects();
};
