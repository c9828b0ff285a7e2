#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/equipment_enums.h"
#include "foundation/mission_enums.h"
#include "foundation/tutorial_enums.h"

// The tables' sizes that saved values are checked against when loaded. The game passes those of its
// loaded tables; a bound left at its default is not checked.
struct SavedRanges {
  int MaxLevel = INT_MAX;  // the highest player level of the level table
  int MaxUnit = INT_MAX;   // the highest amount unit with a suffix: the unit table's row count
};

// The player's saved progress: an in-memory copy that Load fills once, before the first scene, and that
// each save operation writes back key by key at the moment of change. Features read and assign the
// fields directly, then call the matching save.
//
// The store is always the preferences of the running engine (engine::LiveEngine()), so
// an engine must exist for Load and every save; a test or a soak run picks the store by giving the
// engine one. A write the store refuses throws its engine::PreferencesError to the caller (a store held
// by another program keeps the write instead, see engine::Preferences). Reading never fails: an absent
// key gives its default, and a value of the wrong kind or outside its table's range gives the default
// too, with one warning line naming the key (saved_value.h).
struct PlayerData {
  // Balances, as ValueWithUnit pairs.
  static inline double Coins = 0.0;
  static inline int CoinUnit = 0;
  static inline double Coca = 0.0;
  static inline int CocaUnit = 0;

  static inline int LevelRound = 1;      // current wave
  static inline int HighLevelRound = 1;  // best wave reached
  static inline int Diamonds = 0;
  static inline int Level = 1;                      // player level
  static inline int LastLevelUnlocked = 1;          // highest plane level unlocked
  static inline int TotalTimeSpeedUp = 0;           // s, counted from LastTimeForSpeedUp_
  static inline int TotalTimeMoreCash = 0;          // s, counted from LastTimeForMoreCash_
  static inline int TotalTimeMultiRewardCoins = 0;  // s, counted from LastTimeMultiRewardCoins_
  static inline int Exp = 0;                        // experience toward the next level
  static inline int LastNumberTurnSpin_ = 3;        // lucky-wheel spins
  static inline bool IsWatchAdsForSpin = false;
  // Reward boxes paid while the board had no free slot: each drops as soon as a slot frees.
  static inline int OwedRewardBoxes = 0;

  // UTC time texts (utc_time.h); the daily quest holds a date only.
  static inline std::string LastTimeForSpeedUp_ = "01/01/2000";
  static inline std::string LastTimeForMoreCash_ = "01/01/2000";
  static inline std::string LastTimeOnline_ = "01/01/2000";
  static inline std::string LastTimeSpinLucky_ = "01/01/2000";
  static inline std::string LastTimeWatchAdsForFreeDiamonds_ = "01/01/2000";
  static inline std::string LastTimeMultiRewardCoins_ = "01/01/2000";
  static inline std::string LastTimeDailyQuest_ = "01/01/2000";
  static inline std::string LastTimeAppearBonusCurrency_ = "01/01/2000";

  static inline std::string DefaultLanguage = "en";  // language code
  // The step the guided first game has reached (0 = its start), kept until it is completed.
  static inline int TutorialPlayGameStep = 0;

  // The lists, rebuilt by Load with 30, 30, 9, 11, 11 and 10 entries. An index a list does not reach
  // reads as 0, and saving at it first pads the list with zeros.
  // Per plane level (index = level - 1): times bought and times upgraded in the shop.
  static inline std::vector<int> ShopItemProfitPercent;
  static inline std::vector<int> ShopItemUpgradeProfitPercent;
  // Per TutorialEnums::TutorialId: 1 when completed.
  static inline std::vector<int> TutorialId;
  // Per MissionEnums::MissionId: progress count and current tier.
  static inline std::vector<int> MissionId;
  static inline std::vector<int> MissionLevel;
  // Per EquipmentEnums::AbilityId: upgrade level.
  static inline std::vector<int> EquipmentUpgrade;

  // The balances last written, so that a change of the fraction alone writes nothing.
  static inline double LastCoinSaved_ = 0.0;
  static inline int LastCoinUnitSaved_ = 0;
  static inline double LastCocaSaved_ = 0.0;
  static inline int LastCocaUnitSaved_ = 0;

  // Reads every saved field from the store; absent keys give their defaults, and the last-online time
  // defaults to now, so a first start earns nothing offline. Each value is checked: levels against
  // the level table (ranges.MaxLevel) and the 30 plane levels, units against the unit table
  // (ranges.MaxUnit), spins against their most, flags against 0/1 and counts against 0.
  static void Load(const SavedRanges& ranges = {});

  // Writes "PlayerCoins" when the integer part of Coins changed since the last write, and
  // "PlayerCoinsUnit" when CoinUnit did.
  static void SaveCoins();
  // The same for Coca and CocaUnit.
  static void SaveCoca();
  // Writes the balances that differ in any way from what was last written, fractions too: the
  // periodic and final writes (SaveKeeper, a pause) that keep earnings SaveCoins skips from being lost.
  static void FlushBalances();
  // LastTimeOnline_ = now, and writes it: the moment offline earnings count from.
  static void StampLastTimeOnline();
  static void SaveDiamonds();
  static void SaveLevel();
  static void SaveExp();
  static void SaveUnlockItemLevel();
  static void SaveLevelRound();
  // Raises HighLevelRound to LevelRound and writes it; nothing when LevelRound is below it.
  static void SaveHighLevelRound();
  static void SaveTotalTimeSpeedUp();
  static void SaveTotalTimeMoreCash();
  static void SaveTotalTimeMultiRewardCoins();
  static void SaveNumberTurnSpin();
  static void SaveOwedRewardBoxes();
  // Adds count (saturating) to OwedRewardBoxes and writes it.
  static void AddOwedRewardBoxes(int count);

  // Each writes its text field as the caller has set it.
  static void SaveLastTimeOnline();
  static void SaveLastTimeSpinLucky();
  static void SaveLastTimeWatchAdsForFreeDiamonds();
  static void SaveLastTimeMultiRewardCoins();
  static void SaveLastTimeAppearBonusCurrency();
  static void SaveTimeDailyQuest();
  static void SaveTimeForSpeedUp();
  static void SaveTimeForMoreCash();
  static void SaveDefaultLanguage();
  // True once a language was saved, by the player's choice or an earlier guided game's end.
  static bool IsLanguageSaved();
  static void SaveTutorialPlayGameStep();

  // Sets IsWatchAdsForSpin and writes it ("Sate" is the state).
  static void SaveSateWatchAdsForSpin(bool is_completed);

  // The plane level saved for the board slot at (xColumn, yRow); -1 when none was, or when the saved
  // value is no plane level (with a warning).
  static int LoadLevelItemStatic(int xColumn, int yRow);
  // Saves the plane level of the board slot at (xColumn, yRow).
  static void SaveItemStatic(int item_level, int xColumn, int yRow);

  // Stores how often plane level itemLevel (from 1) was bought. A level below 1 is refused with a log
  // line.
  static void SaveItemProfitCoefficient(int itemLevel, int numberBuy);
  // The same for upgrades.
  static void SaveItemUpgradeProfitCoefficient(int item_level, int number_buy);
  // How often plane level itemLevel was bought.
  static int GetNumberBuyItemProfitCoefficient(int itemLevel);
  // How often plane level item_level was upgraded.
  static int GetNumberUpgradeItemProfitCoefficient(int item_level);

  static bool IsTutorialCompleted(TutorialEnums::TutorialId id);
  static void SaveTutorial(TutorialEnums::TutorialId id, bool isComplete);
  static int GetMissionValue(MissionEnums::MissionId id);
  static void SaveMissionValue(MissionEnums::MissionId id, int value);
  static int GetMissionLevel(MissionEnums::MissionId id);
  static void SaveMissionLevel(MissionEnums::MissionId id, int level);
  static int GetEquipmentUpgrade(EquipmentEnums::AbilityId id);
  static void SaveEquipmentUpgrade(EquipmentEnums::AbilityId id, int level);

  // The player accepted the rating prompt; read from and written to the store on every access.
  static bool IsOpenRate();
  static void SetIsOpenRate(bool opened);

  // Direct store access by key.
  static void SavePref(std::string_view key, std::string_view value);
  static void SavePref(std::string_view key, int value);
  static void SavePref(std::string_view key, float value);
  static std::string LoadPref(std::string_view key, std::string_view defaultValue);
  static int LoadPref(std::string_view key, int defaultValue);
  static float LoadPref(std::string_view key, float defaultValue);

  // Deletes every key of the store; the fields keep their values.
  static void Clear();
};
