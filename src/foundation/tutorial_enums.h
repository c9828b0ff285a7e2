/*
 * Pairs tutorial ids with text keys by position: an id's number is the index of its key, so
 * HowToMerge (3) belongs to "how_to_merge".
 */
#pragma once

#include "foundation/enum_keys.h"

// The scripted tutorials; the keys name their saved completion flags.
struct TutorialEnums {
  enum class TutorialId : int {
    None = 0,
    HowToPlayGame = 1,
    HowToTouchBox = 2,
    HowToMerge = 3,
    HowToTouchItemBack = 4,
    HowToSpeedUp = 5,
    HowToUpgradeEquipments = 6,
    HowToUpgradeItems = 7,
    HowToSpin = 8,
  };

  static constexpr std::array<std::string_view, 9> TutorialString = {
      "none",         "how_to_play_game",          "how_to_touch_box",    "how_to_merge", "how_to_touch_item_back",
      "how_to_speed_up", "how_to_upgrade_equipments", "how_to_upgrade_items", "how_to_spin"};

  // The key of id.
  static constexpr std::string_view GetTutorialKey(TutorialId id) { return KeyOfId(TutorialString, id); }
  // Number of tutorial keys (9).
  static constexpr int GetSizeTutorial() { return static_cast<int>(TutorialString.size()); }
};

// Ties the last id to the key count: 8 + 1 == 9. An id appended after HowToSpin must replace it
// here.
static_assert(static_cast<int>(TutorialEnums::TutorialId::HowToSpin) + 1 == TutorialEnums::GetSizeTutorial());
