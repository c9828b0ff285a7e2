#pragma once

// What a floating bonus drop gives.
struct BonusEnums {
  enum class BonusId : int { None = 0, X5RewardCoins = 1, RandomBox = 2, FreeDiamonds = 3, FreeCash = 4, X5Cash = 5 };
};
