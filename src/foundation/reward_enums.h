#pragma once

#include <array>
#include <string_view>

// Kinds of reward a panel or mission pays.
struct RewardEnums {
  enum class RewardId : int { X5RewardCoins = 0, Diamonds = 1, SpeedUp = 2, Box = 3, Cash = 4 };

  // The ids as the data tables name them, in enumeration order.
  static constexpr std::array<std::string_view, 5> RewardKey = {"X5RewardCoins", "Diamonds", "SpeedUp", "Box", "Cash"};
};

static_assert(static_cast<std::size_t>(RewardEnums::RewardId::Cash) + 1 == RewardEnums::RewardKey.size());
