#pragma once

#include "foundation/enum_keys.h"

// Daily mission kinds; the keys are mission event keys and name the saved mission counters.
struct MissionEnums {
  enum class MissionId : int {
    None = 0,
    Merge = 1,
    GetBonus = 2,
    Tutorial = 3,
    ReachLevel = 4,
    Spin = 5,
    ReachItems = 6,
    UpgradeItem = 7,
    BuyItem = 8,
    TapOnItem = 9,
    TapOnBox = 10,
  };

  static constexpr std::array<std::string_view, 11> MissionKey = {
      "none", "merge",        "get_bonus", "tutorial", "reach_level", "spin",
      "reach_items", "upgrade_item", "buy_item", "tap_item", "tap_box"};

  // The key of id.
  static constexpr std::string_view GetKey(MissionId id) { return KeyOfId(MissionKey, id); }
  // Number of mission keys (11).
  static constexpr int GetSize() { return static_cast<int>(MissionKey.size()); }
};

static_assert(static_cast<int>(MissionEnums::MissionId::TapOnBox) + 1 == MissionEnums::GetSize());
