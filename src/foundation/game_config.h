#pragma once

#include <string_view>

// The game's tuning numbers. Times are in seconds; the feature that uses a value explains it.
struct GameConfig {
  static constexpr int DistanceLoadLevel = 4;
  static constexpr float MaxTimeSpeedUp = 480.0f;  // s, the longest speed-up a player can stack
  static constexpr int TimeSpeedUp = 150;          // s added by one speed-up
  static constexpr int TimeMoreCash = 900;         // s of one more-cash boost
  static constexpr int AdsShopFullScreen = 4;
  static constexpr int AdsTimeReloadFullscreen = 120;  // s
  static constexpr int NextTimeWaitingForSpin = 600;   // s
  static constexpr int MaxNumberTurnForSpin = 3;
  static constexpr int MaxTimeWaitingAdsForFreeDiamonds = 120;  // s
  static constexpr int MaxTimeEarnDiamondsFree = 3;
  static constexpr int MaxTimeWaitingAppearBonus = 120;     // s
  static constexpr int MaxTimeWaitingAppearCurrency = 30;   // s
  static constexpr int MaxTimeMultiRewardCoins = 120;       // s
  static constexpr float ValueEarnCoinsMultiTime = 0.0f;
  static constexpr int DiamondsForSpin = 2;
  static constexpr int MaxTimeForNextDailyQuest = 86400;  // s, one day
  static constexpr int DiamondUseForRevenueOffline = 5;
  static constexpr int RevenueCanGetFromAds = 7;       // offline revenue multiplier
  static constexpr int RevenueCanGetFromDiamond = 3;   // offline revenue multiplier
  static constexpr int RevenueCanGetFromMoreCash = 3;  // offline revenue multiplier
  static constexpr int DefaultCoinEarn = 1;
  static constexpr float PercentCoinEarnFromHitItem = 0.1f;  // share of a lap paid by a tap
  static constexpr int UnlockLuckyWheelLevel = 2;
  static constexpr int UnlockBoosterLevel = 3;
  static constexpr int UnlockMissionLevel = 3;
  static constexpr int UnlockEquipmentLevel = 2;
  static constexpr int UnlockShopLevel = 2;
  static constexpr int MaxEnemyIncreased = 100;
  static constexpr int MaxEnemyOnScreen = 10;
  static constexpr int TotalItem = 30;  // plane levels
  static constexpr float PercentDecreaseOfSpeedUp = 0.25f;

  // Written once at start by the application controller's InitConfig.
  static inline int DefaultNumberBaseActive_ = 1;
  static inline int NumberBasePlusForEachLevel_ = 1;
  static inline int MaxNumberBaseActiveForEarning_ = 15;
  static inline int DiamondBuySpeedUp_ = 3;
  static inline int MaxLevel_ = 0;  // the highest player level of the level table

  // The settings panel's version line; "{0}" takes Version::version.
  static constexpr std::string_view VersionLabel = "v{0} Squadron: merge, fly, defend";
};
