#pragma once

#include "foundation/enum_keys.h"

// The notifications of the action bus: interface refreshes and game-wide switches. The keys are the
// bus's event keys; two differ from their names on purpose ("refresh_upgrade_cat", and the capital G of
// "set_state_interact_Game").
struct ActionEnums {
  enum class ActionID : int {
    None = 0,
    SpeedUp = 1,                    // bool: the boost is on
    UpdateEarningCoins = 2,         // none
    RefreshUICoins = 3,             // none
    RefreshUICoca = 4,              // none
    RefreshUIDiamonds = 5,          // none
    RefreshRunLineOffer = 6,
    AdLoadingCompleted = 7,
    UpdateDiscountBuy = 8,          // none
    UpdateIncreaseRewardCoins = 9,
    SetStateInteractUI = 10,        // bool: buttons usable
    SetStateInteractGame = 11,      // bool: board usable
    RefreshUIEquipments = 12,       // text: an equipment key
    RefreshLanguage = 13,           // none
    RefreshLayoutMission = 14,      // int mission id after a claim; none at the daily reset
    RefreshUICompleteMission = 15,  // none
    UpdateMissionValue = 16,        // int
    RefreshUpgradeItems = 17,       // int: plane level
    RefreshEquipmentData = 18,      // none
    MoreCash = 19,                  // bool: the boost is on
  };

  static constexpr std::array<std::string_view, 20> ActionString = {
      "None",
      "speed_up",
      "update_earning_coins",
      "refresh_ui_coins",
      "refresh_ui_coca",
      "refresh_ui_diamonds",
      "refresh_run_line_offer",
      "ad_loading_completed",
      "update_discount_buy",
      "update_increase_reward_coins",
      "set_state_interact_ui",
      "set_state_interact_Game",
      "refresh_ui_equipments",
      "refresh_language",
      "refresh_layout_mission",
      "refresh_ui_complete_mission",
      "update_mission_value",
      "refresh_upgrade_cat",
      "refresh_equipment_data",
      "more_cash"};

  // The event key of id.
  static constexpr std::string_view GetActionString(ActionID id) { return KeyOfId(ActionString, id); }
};

static_assert(static_cast<int>(ActionEnums::ActionID::MoreCash) + 1 == ActionEnums::ActionString.size());
