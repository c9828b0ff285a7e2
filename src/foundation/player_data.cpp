/*
 * Moves the player's progress between static fields and the key-value store. Load fills the fields
 * through the checking readers of SavedValue, and the save methods write single fields or list
 * entries back under the same keys. Load has to run first: a plain save made before it would write
 * a field's initial value over the stored progress. Balances pass through SaveBalance, which
 * compares them with the last-written copies to skip needless writes, while the per-level,
 * tutorial, mission and equipment lists share ReadList, ListEntry and SaveListEntry. Board slots
 * and the rating flag have no field, so each access goes to the store.
 */
#include "foundation/player_data.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/log.h"
#include "engine/preferences.h"
#include "foundation/game_config.h"
#include "foundation/saturating.h"
#include "foundation/saved_value.h"
#include "foundation/utc_time.h"

namespace {

// The saved keys. "{i}" lists and board slots are built by ListKey and SlotKey.
constexpr std::string_view CoinsKey = "PlayerCoins";
constexpr std::string_view CoinUnitKey = "PlayerCoinsUnit";
constexpr std::string_view LevelUnlockedKey = "PlayerLevelUnlocked";
constexpr std::string_view DiamondsKey = "PlayerDiamonds";
constexpr std::string_view CocaKey = "PlayerCoca";
constexpr std::string_view CocaUnitKey = "PlayerCocaUnit";
constexpr std::string_view LevelKey = "PlayerLevel";
constexpr std::string_view LevelRoundKey = "PlayerLevelRound";
constexpr std::string_view HighLevelRoundKey = "PlayerHighLevelRound";
constexpr std::string_view TotalTimeSpeedUpKey = "PlayerTotalTimeSpeedUp";
constexpr std::string_view TotalTimeMoreCashKey = "PlayerTotalTimeMoreCash";
constexpr std::string_view TotalTimeMultiRewardCoinsKey = "PlayerTotalTimeMultiRewardCoins";
constexpr std::string_view ExpKey = "PlayerExp";
constexpr std::string_view OwedRewardBoxesKey = "PlayerOwedRewardBoxes";
// The number after a list prefix is the zero-based index, so the purchases of plane level 1 are
// under "ShopBuyTimeItem-0". Changing a prefix or the index base would orphan existing saves.
constexpr std::string_view ShopBuyPrefix = "ShopBuyTimeItem-";
constexpr std::string_view ShopUpgradePrefix = "ShopUpgradeTimeItem-";
constexpr std::string_view TimeOnlineKey = "PlayerTimeOnline";
constexpr std::string_view TimeSpinKey = "PlayerTimeSpin";
constexpr std::string_view NumberTurnSpinKey = "PlayerNumberTurnSpin";
constexpr std::string_view TimeWatchAdsFreeDiamondsKey = "PlayerTimeWatchAdsFreeDiamonds";
// Holds a time text, unlike PlayerTotalTimeMultiRewardCoins, which holds a whole number of
// seconds.
constexpr std::string_view MultiRewardCoinsKey = "PlayerMultiRewardCoins";
constexpr std::string_view TimeDailyQuestKey = "PlayerTimeDailyQuest";
constexpr std::string_view AppearCurrencyKey = "PlayerAppearCurrency";
constexpr std::string_view TimeSpeedUpKey = "PlayerTimeSpeedUp";
constexpr std::string_view TimeMoreCashKey = "PlayerTimeMoreCash";
constexpr std::string_view TutorialPrefix = "TutorialId-";
constexpr std::string_view LanguageKey = "PlayerLanguage";
constexpr std::string_view TutorialPlayGameStepKey = "TutorialPlayGameStep";
constexpr int MostTutorialSteps = 100;  // far above the guided game's steps: a bad value restarts it
constexpr std::string_view MissionValuePrefix = "MissionId-";
constexpr std::string_view MissionLevelPrefix = "MissionLevel-";
constexpr std::string_view EquipmentPrefix = "EquipmentUpgrade-";
constexpr std::string_view WatchForSpinKey = "PlayerWatchForSpin";
constexpr std::string_view ItemStaticPrefix = "ItemStatic-";
constexpr std::string_view RateOpenedKey = "RateOpened";

constexpr int DefaultNumberTurnSpin = 3;
// Serves both as the fallback for a slot without a saved value and as the one value accepted
// outside the plane levels.
constexpr int NoItem = -1;
// Fifteen digits hide the tail of binary fractions: a sum of 0.1 and 0.2 is written as "0.3". A
// reloaded balance can therefore differ from the one in memory in its last bits.
constexpr int MostSignificantDigits = 15;

using SavedValue::Store;

std::string ListKey(std::string_view prefix, int index) { return std::string(prefix) + std::to_string(index); }

// The column comes first: column 2, row 0 gives "ItemStatic-2-0". Saving and loading both build
// the key here, so the order cannot differ between them.
std::string SlotKey(int xColumn, int yRow) {
  return std::string(ItemStaticPrefix) + std::to_string(xColumn) + "-" + std::to_string(yRow);
}

// Room for a mantissa's text: sign, 15 digits, point and exponent.
using NumberDigits = std::array<char, 32>;

// A mantissa as a general decimal with up to 15 significant digits, "." and no grouping, written
// into digits: the balances are written every second, by frames that take nothing from the heap.
std::string_view NumberText(double value, NumberDigits& digits) {
  // The error code needs no check, because the longest result (sign, 15 digits, point and an
  // exponent such as "e-308") takes 22 of the 32 characters. General format drops trailing zeros
  // and turns to an exponent for large values: 1234.5 gives "1234.5" and 1e15 gives "1e+15".
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general,
                                     MostSignificantDigits);
  // The view points into the caller's buffer and has no terminating zero, so it must be used while
  // that buffer lives and before it is written again.
  return {digits.data(), static_cast<std::size_t>(written.ptr - digits.data())};
}

// Reads the keys prefix0 to prefix(count - 1). Each entry is checked by itself, so one bad value
// becomes 0 and its neighbours keep theirs. The count must not be negative, as it is cast to an
// unsigned size.
std::vector<int> ReadList(std::string_view prefix, int count, const SavedValue::Range& range) {
  std::vector<int> list(static_cast<std::size_t>(count));
  for (int index = 0; index < count; ++index) {
    list[static_cast<std::size_t>(index)] = SavedValue::ReadInt(ListKey(prefix, index), 0, range);
  }
  return list;
}

// Plane level 0 arrives here as index -1 and reads as 0, the same as an entry that was never
// saved.
int ListEntry(const std::vector<int>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : 0;
}

// Updates the list and then the store, writing only the key of this index. Saving at index 5 of a
// three-entry list grows it to six; the zeros at 3 and 4 need no write, since an absent key also
// reads as 0. The value is not checked here, only when Load reads it back.
void SaveListEntry(std::vector<int>& list, std::string_view prefix, int index, int value) {
  // Must come before the casts: -1 would become the largest unsigned index, and adding 1 would
  // wrap the new size to 0, emptying the list before a write outside it.
  if (index < 0) {
    engine::LogError("Cannot save \"{0}{1}\": no such entry", prefix, index);
    return;
  }
  if (static_cast<std::size_t>(index) >= list.size()) list.resize(static_cast<std::size_t>(index) + 1, 0);
  list[static_cast<std::size_t>(index)] = value;
  Store().SetInt(ListKey(prefix, index), value);
}

// Writes a balance when its integer part or its unit changed since the last write (or, for a flush, any
// part); the fraction alone changes many times a second while planes earn.
enum class BalanceChange { WholePart, Any };

// The value and the unit are judged separately, so a change of unit alone writes only the unit
// key. The last-saved arguments are references to the caller's fields, and each balance must pass
// its own pair.
void SaveBalance(double value, int unit, double& lastSaved, int& lastUnitSaved, std::string_view valueKey,
                 std::string_view unitKey, BalanceChange change = BalanceChange::WholePart) {
  // With WholePart, going from 12.3 to 12.9 writes nothing and going on to 13.0 writes "13"; with
  // Any, the step to 12.9 is written as well.
  const bool changed = change == BalanceChange::Any ? value != lastSaved : std::trunc(value) != std::trunc(lastSaved);
  if (changed) {
    NumberDigits digits;
    Store().SetString(valueKey, NumberText(value, digits));
    // Set after the write, so if the store throws, the old copy stays and the next save tries
    // again.
    lastSaved = value;
  }
  if (unit != lastUnitSaved) {
    Store().SetInt(unitKey, unit);
    lastUnitSaved = unit;
  }
}

}  // namespace

void PlayerData::Load(const SavedRanges& ranges) {
  using SavedValue::Counter;
  using SavedValue::ReadInt;
  using SavedValue::ReadTime;
  // Shared by both balances; a unit above the table's last row reads as 0.
  const SavedValue::Range units{0, ranges.MaxUnit};
  const std::string defaultTime = Helper::GetDefaultUTCTimeString();
  Coins = SavedValue::ReadAmount(CoinsKey);
  CoinUnit = ReadInt(CoinUnitKey, 0, units);
  LastLevelUnlocked = ReadInt(LevelUnlockedKey, 1, {1, GameConfig::TotalItem});
  Diamonds = ReadInt(DiamondsKey, 0, Counter);
  Coca = SavedValue::ReadAmount(CocaKey);
  CocaUnit = ReadInt(CocaUnitKey, 0, units);
  // The copies start at the loaded balances, so the first save compares with what was just read.
  // Left at 0, they would make a loaded balance of 500 be written again at once.
  LastCoinSaved_ = Coins;
  LastCoinUnitSaved_ = CoinUnit;
  LastCocaSaved_ = Coca;
  LastCocaUnitSaved_ = CocaUnit;
  Level = ReadInt(LevelKey, 1, {1, ranges.MaxLevel});
  // Only the lower bound is given, so the upper one stays at INT_MAX: waves have no table to limit
  // them.
  LevelRound = ReadInt(LevelRoundKey, 1, {1});
  HighLevelRound = ReadInt(HighLevelRoundKey, 1, {1});
  TotalTimeSpeedUp = ReadInt(TotalTimeSpeedUpKey, 0, Counter);
  TotalTimeMoreCash = ReadInt(TotalTimeMoreCashKey, 0, Counter);
  TotalTimeMultiRewardCoins = ReadInt(TotalTimeMultiRewardCoinsKey, 0, Counter);
  Exp = ReadInt(ExpKey, 0, Counter);
  ShopItemProfitPercent = ReadList(ShopBuyPrefix, GameConfig::TotalItem, Counter);
  ShopItemUpgradeProfitPercent = ReadList(ShopUpgradePrefix, GameConfig::TotalItem, Counter);
  // The fallback here is the current time, not defaultTime as for the other time fields.
  LastTimeOnline_ = ReadTime(TimeOnlineKey, Helper::GetUtcTimeString());
  LastTimeSpinLucky_ = ReadTime(TimeSpinKey, defaultTime);
  LastNumberTurnSpin_ = ReadInt(NumberTurnSpinKey, DefaultNumberTurnSpin, {0, GameConfig::MaxNumberTurnForSpin});
  LastTimeWatchAdsForFreeDiamonds_ = ReadTime(TimeWatchAdsFreeDiamondsKey, defaultTime);
  LastTimeMultiRewardCoins_ = ReadTime(MultiRewardCoinsKey, defaultTime);
  LastTimeDailyQuest_ = ReadTime(TimeDailyQuestKey, defaultTime);
  LastTimeAppearBonusCurrency_ = ReadTime(AppearCurrencyKey, defaultTime);
  LastTimeForSpeedUp_ = ReadTime(TimeSpeedUpKey, defaultTime);
  LastTimeForMoreCash_ = ReadTime(TimeMoreCashKey, defaultTime);
  // The flag range turns a stored 2 into 0, so a damaged entry counts as not completed.
  TutorialId = ReadList(TutorialPrefix, TutorialEnums::GetSizeTutorial(), SavedValue::Flag);
  DefaultLanguage = SavedValue::ReadText(LanguageKey, "en");
  TutorialPlayGameStep = ReadInt(TutorialPlayGameStepKey, 0, {0, MostTutorialSteps});
  MissionId = ReadList(MissionValuePrefix, MissionEnums::GetSize(), Counter);
  MissionLevel = ReadList(MissionLevelPrefix, MissionEnums::GetSize(), Counter);
  EquipmentUpgrade = ReadList(EquipmentPrefix, EquipmentEnums::GetLength(), Counter);
  IsWatchAdsForSpin = ReadInt(WatchForSpinKey, 0, SavedValue::Flag) == 1;
  OwedRewardBoxes = ReadInt(OwedRewardBoxesKey, 0, Counter);
}

void PlayerData::SaveCoins() {
  SaveBalance(Coins, CoinUnit, LastCoinSaved_, LastCoinUnitSaved_, CoinsKey, CoinUnitKey);
}

void PlayerData::SaveCoca() { SaveBalance(Coca, CocaUnit, LastCocaSaved_, LastCocaUnitSaved_, CocaKey, CocaUnitKey); }

// Unlike SaveCoins and SaveCoca, compares the full values, so a balance unchanged since its last
// write still costs nothing.
void PlayerData::FlushBalances() {
  SaveBalance(Coins, CoinUnit, LastCoinSaved_, LastCoinUnitSaved_, CoinsKey, CoinUnitKey, BalanceChange::Any);
  SaveBalance(Coca, CocaUnit, LastCocaSaved_, LastCocaUnitSaved_, CocaKey, CocaUnitKey, BalanceChange::Any);
}

// The field has to be stamped first, because SaveLastTimeOnline writes the text as it stands.
void PlayerData::StampLastTimeOnline() {
  Helper::StampUtcTimeString(LastTimeOnline_);
  SaveLastTimeOnline();
}

// This and the other plain saves write the field unconditionally and unchecked, so assign it first
// and keep it within the range Load accepts; otherwise the next start falls back to the default.
void PlayerData::SaveDiamonds() { Store().SetInt(DiamondsKey, Diamonds); }
void PlayerData::SaveLevel() { Store().SetInt(LevelKey, Level); }
void PlayerData::SaveExp() { Store().SetInt(ExpKey, Exp); }
void PlayerData::SaveUnlockItemLevel() { Store().SetInt(LevelUnlockedKey, LastLevelUnlocked); }
// Leaves the best wave alone; SaveHighLevelRound has to be called separately, after LevelRound is
// assigned.
void PlayerData::SaveLevelRound() { Store().SetInt(LevelRoundKey, LevelRound); }
void PlayerData::SaveTotalTimeSpeedUp() { Store().SetInt(TotalTimeSpeedUpKey, TotalTimeSpeedUp); }
void PlayerData::SaveTotalTimeMoreCash() { Store().SetInt(TotalTimeMoreCashKey, TotalTimeMoreCash); }
void PlayerData::SaveTotalTimeMultiRewardCoins() {
  Store().SetInt(TotalTimeMultiRewardCoinsKey, TotalTimeMultiRewardCoins);
}
void PlayerData::SaveNumberTurnSpin() { Store().SetInt(NumberTurnSpinKey, LastNumberTurnSpin_); }
void PlayerData::SaveOwedRewardBoxes() { Store().SetInt(OwedRewardBoxesKey, OwedRewardBoxes); }
// With the total at INT_MAX - 1, adding 5 stops at INT_MAX instead of wrapping to a negative
// number, which Load would refuse and read as 0.
void PlayerData::AddOwedRewardBoxes(int count) {
  OwedRewardBoxes = SaturatingAdd(OwedRewardBoxes, count);
  SaveOwedRewardBoxes();
}

void PlayerData::SaveHighLevelRound() {
  // An equal wave passes and is written again, so a new player's first wave already creates the
  // key.
  if (LevelRound < HighLevelRound) return;
  HighLevelRound = LevelRound;
  Store().SetInt(HighLevelRoundKey, HighLevelRound);
}

void PlayerData::SaveLastTimeOnline() { Store().SetString(TimeOnlineKey, LastTimeOnline_); }
void PlayerData::SaveLastTimeSpinLucky() { Store().SetString(TimeSpinKey, LastTimeSpinLucky_); }
void PlayerData::SaveLastTimeWatchAdsForFreeDiamonds() {
  Store().SetString(TimeWatchAdsFreeDiamondsKey, LastTimeWatchAdsForFreeDiamonds_);
}
void PlayerData::SaveLastTimeMultiRewardCoins() { Store().SetString(MultiRewardCoinsKey, LastTimeMultiRewardCoins_); }
void PlayerData::SaveLastTimeAppearBonusCurrency() {
  Store().SetString(AppearCurrencyKey, LastTimeAppearBonusCurrency_);
}
void PlayerData::SaveTimeDailyQuest() { Store().SetString(TimeDailyQuestKey, LastTimeDailyQuest_); }
void PlayerData::SaveTimeForSpeedUp() { Store().SetString(TimeSpeedUpKey, LastTimeForSpeedUp_); }
void PlayerData::SaveTimeForMoreCash() { Store().SetString(TimeMoreCashKey, LastTimeForMoreCash_); }
void PlayerData::SaveDefaultLanguage() { Store().SetString(LanguageKey, DefaultLanguage); }
// Asks the store rather than DefaultLanguage, because the field holds "en" both when nothing was
// saved and when English was chosen.
bool PlayerData::IsLanguageSaved() { return Store().HasKey(LanguageKey); }
void PlayerData::SaveTutorialPlayGameStep() { Store().SetInt(TutorialPlayGameStepKey, TutorialPlayGameStep); }

void PlayerData::SaveSateWatchAdsForSpin(bool is_completed) {
  IsWatchAdsForSpin = is_completed;
  Store().SetInt(WatchForSpinKey, is_completed ? 1 : 0);
}

// The third range value lets a stored -1 through quietly, while a stored 0 also gives -1 but logs
// a warning.
int PlayerData::LoadLevelItemStatic(int xColumn, int yRow) {
  // Anything but a plane level is an empty slot: taken as a level, it would become a free plane.
  return SavedValue::ReadInt(SlotKey(xColumn, yRow), NoItem, {1, GameConfig::TotalItem, NoItem});
}

// To empty a slot, pass -1, the value LoadLevelItemStatic accepts as empty without a warning.
void PlayerData::SaveItemStatic(int item_level, int xColumn, int yRow) {
  Store().SetInt(SlotKey(xColumn, yRow), item_level);
}

// numberBuy is the new total, not an amount to add. Level 1 goes to index 0.
void PlayerData::SaveItemProfitCoefficient(int itemLevel, int numberBuy) {
  SaveListEntry(ShopItemProfitPercent, ShopBuyPrefix, itemLevel - 1, numberBuy);
}

void PlayerData::SaveItemUpgradeProfitCoefficient(int item_level, int number_buy) {
  SaveListEntry(ShopItemUpgradeProfitPercent, ShopUpgradePrefix, item_level - 1, number_buy);
}

int PlayerData::GetNumberBuyItemProfitCoefficient(int itemLevel) {
  return ListEntry(ShopItemProfitPercent, itemLevel - 1);
}

int PlayerData::GetNumberUpgradeItemProfitCoefficient(int item_level) {
  return ListEntry(ShopItemUpgradeProfitPercent, item_level - 1);
}

bool PlayerData::IsTutorialCompleted(TutorialEnums::TutorialId id) {
  return ListEntry(TutorialId, static_cast<int>(id)) == 1;
}

// Passing false writes 0, which makes the tutorial count as not completed again.
void PlayerData::SaveTutorial(TutorialEnums::TutorialId id, bool isComplete) {
  SaveListEntry(TutorialId, TutorialPrefix, static_cast<int>(id), isComplete ? 1 : 0);
}

int PlayerData::GetMissionValue(MissionEnums::MissionId id) { return ListEntry(MissionId, static_cast<int>(id)); }

// Replaces the stored progress; a caller that wants to add to it reads GetMissionValue first.
void PlayerData::SaveMissionValue(MissionEnums::MissionId id, int value) {
  SaveListEntry(MissionId, MissionValuePrefix, static_cast<int>(id), value);
}

int PlayerData::GetMissionLevel(MissionEnums::MissionId id) { return ListEntry(MissionLevel, static_cast<int>(id)); }

void PlayerData::SaveMissionLevel(MissionEnums::MissionId id, int level) {
  SaveListEntry(MissionLevel, MissionLevelPrefix, static_cast<int>(id), level);
}

int PlayerData::GetEquipmentUpgrade(EquipmentEnums::AbilityId id) {
  return ListEntry(EquipmentUpgrade, static_cast<int>(id));
}

void PlayerData::SaveEquipmentUpgrade(EquipmentEnums::AbilityId id, int level) {
  SaveListEntry(EquipmentUpgrade, EquipmentPrefix, static_cast<int>(id), level);
}

// A stored 2, for example, reads as false and is replaced by 0, so the next call finds a valid
// flag.
bool PlayerData::IsOpenRate() { return SavedValue::ReadFlagRepairing(RateOpenedKey, false); }
void PlayerData::SetIsOpenRate(bool opened) { Store().SetInt(RateOpenedKey, opened ? 1 : 0); }

// These overloads bypass the fields: writing "PlayerCoins" here changes neither Coins nor its
// last-written copy. The argument's type picks the stored kind, which must match what the key's
// reader expects. A double is ambiguous between int and float, so cast it.
void PlayerData::SavePref(std::string_view key, std::string_view value) { Store().SetString(key, value); }
void PlayerData::SavePref(std::string_view key, int value) { Store().SetInt(key, value); }
void PlayerData::SavePref(std::string_view key, float value) { Store().SetFloat(key, value); }
// The LoadPref overloads apply none of SavedValue's range checks, so the caller must check what it
// gets.
std::string PlayerData::LoadPref(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
int PlayerData::LoadPref(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float PlayerData::LoadPref(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }

// Also removes keys written through SavePref. The last-written balances stay in memory, so an
// unchanged balance is not written again afterwards; call Load to bring the fields and these
// copies back to their defaults.
void PlayerData::Clear() { Store().DeleteAll(); }
