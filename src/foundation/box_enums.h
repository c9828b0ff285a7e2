#pragma once

// Where a box on the board came from.
struct BoxEnums {
  enum class BoxId : int { RandomBox = 0, RewardBox = 1, ShopBox = 2 };
};
