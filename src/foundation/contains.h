#pragma once

#include <string>
#include <string_view>

// The device's settings flags, read from and written to the store (the engine's preferences) on every
// access, and the run-time tuning values that boosts, equipment and levels share (not saved).
struct Contains {
  // Sound effects on (default on).
  static bool IsSoundOn();
  static void SetIsSoundOn(bool on);
  // Music on (default on).
  static bool IsMusicOn();
  static void SetIsMusicOn(bool on);
  // Battery saver: 30 frames per second instead of 60 (default off).
  static bool IsBatteryOn();
  static void SetIsBatteryOn(bool on);
  // Local notifications allowed (default on).
  static bool IsNotificationOn();
  static void SetIsNotificationOn(bool on);
  // The build number the update check last saw (default Version::bundleVersion).
  static std::string LastVersionUpdate();
  static void SetLastVersionUpdate(std::string_view bundleVersion);

  static inline int StartIndexPoint = 0;
  static inline int ExpNeedReach = 0;  // experience the next player level needs
  static constexpr float ShakeScale = 0.2f;
  static inline int NumberTimeOpenShop = 0;
  static inline float LastTimeShowFSAShop = 0.0f;  // s
  static inline int time_to_push = 36000;          // s
  static inline float MultiRewardFromCoins = 0.0f;
  static inline float MultiRewardFromLuckyWheel = 0.0f;
  static inline float SpeedUpTimes = 0.0f;
  // Percents that equipment upgrades add.
  static inline float EquipmentPercentIncreaseDamage = 0.0f;
  static inline float EquipmentPercentIncreaseCritRate = 0.0f;
  static inline float EquipmentPercentIncreaseCritAmount = 0.0f;
};
