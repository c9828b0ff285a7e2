#pragma once

// Kinds of reward a panel or mission pays.
struct RewardEnums {
  enum class RewardId : int { X5RewardCoins = 0, Diamonds = 1, SpeedUp = 2, Box = 3, Cash = 4 };
};
