#pragma once

#include <functional>
#include <string_view>

#include "foundation/reward_enums.h"

namespace engine {
class Component;
}

// Pays the rewards of missions and of the lucky wheel, each through the feature that owns it: the
// multiplied-reward bonus, diamonds flying to the HUD's counter, speed-up seconds, reward boxes on
// the board, coins flying to the coin counter. A feature that is not in the scene is skipped as the
// game skips absent managers, except the payments themselves: diamonds and coins are credited and
// saved without their effects, and boxes that find no board or no free slot are owed (saved) and
// drop as slots free, with a message saying how many wait.
struct RewardGrants {
  // What the boosts give the grants, filled by their set-up: the speed-up manager's AddSpeedUP
  // (seconds) and the more-cash manager's RefreshMultiRewardCoins (starts the bonus's countdown and
  // its HUD glow). Empty while the boosts are not in the scene: the speed-up is then not paid, which
  // is logged, and the bonus only counts.
  static inline std::function<void(int seconds)> AddSpeedUp;
  static inline std::function<void()> RefreshMultiRewardCoins;

  // Pays value of reward id (unit: the power-of-1000 unit of Cash, ignored otherwise); from is the
  // paying component, named in the log.
  static void Grant(const engine::Component& from, RewardEnums::RewardId id, int value, int unit);

  static void OnGetX5RewardCoins(int seconds);
  static void OnGetDiamonds(const engine::Component& from, int quantity);
  static void OnGetSpeedUp(int seconds);
  static void OnGetBox(int quantity);
  static void OnGetCash(int value, int unit);
};
