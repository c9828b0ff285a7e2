#pragma once

// How a price is paid: Ads means by watching a video, Lock means it cannot be paid yet.
struct CurrencyEnums {
  enum class CurrencyId : int { Diamonds = 0, Coca = 1, Cash = 2, Ads = 3, Lock = 4 };
};
