/*
 * Checks that player progress and settings survive a restart and that saves write no more than
 * they should. The progress lives in static fields of PlayerData, which outlast an engine, so
 * tests load or scramble them before relying on them. The restart test uses a SQLite file opened
 * by two engines in turn. The others use a test store that counts writes, can refuse them and can
 * be filled with bad texts, together with a log capture for the warnings.
 */
#include "engine/engine_services.h"
#include "engine/game_object.h"
#include "foundation/player_data.h"
#include "harness/owned_engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/sqlite_preferences.h"
#include "support/test_folder.h"
#include "foundation/contains.h"
#include "foundation/utc_time.h"
#include "test_engine.h"

namespace {

using engine::FakeClock;

// An engine whose store is the SQLite file in folder, with the clock at now.
std::unique_ptr<engine::test_support::OwnedEngine> EngineOnFile(const engine::test_support::TestFolder& folder,
                                                               engine::UtcTime now) {
  // Calling this twice with the same folder acts as a restart: the second engine opens the file
  // that the first one wrote.
  engine::EngineServices services;
  services.preferences = std::make_unique<engine::SqlitePreferences>(folder.Path() / "preferences.db");
  services.clock = std::make_unique<FakeClock>(now);
  return std::make_unique<engine::test_support::OwnedEngine>(std::move(services));
}

// Sets every loaded field to a value no default has, so that a load that skips one shows.
void ScrambleFields() {
  PlayerData::Coins = PlayerData::Coca = -9.0;
  PlayerData::CoinUnit = PlayerData::CocaUnit = PlayerData::LevelRound = PlayerData::HighLevelRound = -9;
  PlayerData::Diamonds = PlayerData::Level = PlayerData::LastLevelUnlocked = PlayerData::Exp = -9;
  PlayerData::TotalTimeSpeedUp = PlayerData::TotalTimeMoreCash = PlayerData::TotalTimeMultiRewardCoins = -9;
  PlayerData::LastNumberTurnSpin_ = -9;
  PlayerData::IsWatchAdsForSpin = true;
  for (std::string* text :
       {&PlayerData::LastTimeForSpeedUp_, &PlayerData::LastTimeForMoreCash_, &PlayerData::LastTimeOnline_,
        &PlayerData::LastTimeSpinLucky_, &PlayerData::LastTimeWatchAdsForFreeDiamonds_,
        &PlayerData::LastTimeMultiRewardCoins_, &PlayerData::LastTimeDailyQuest_,
        &PlayerData::LastTimeAppearBonusCurrency_, &PlayerData::DefaultLanguage}) {
    *text = "scrambled";
  }
  for (std::vector<int>* list :
       {&PlayerData::ShopItemProfitPercent, &PlayerData::ShopItemUpgradeProfitPercent, &PlayerData::TutorialId,
        &PlayerData::MissionId, &PlayerData::MissionLevel, &PlayerData::EquipmentUpgrade}) {
    // The length is wrong as well as the values: the defaults have 30, 9, 11 or 10 entries, so a
    // list that Load overwrites without resizing shows too.
    list->assign(3, -9);
  }
}

std::vector<int> Zeros(int count) { return std::vector<int>(static_cast<std::size_t>(count), 0); }

TEST(PlayerDataStore, AFreshStartLoadsTheDefaultsAndARestartLoadsWhatWasSaved) {
  const engine::test_support::TestFolder folder;
  // 3725 s are 1 h 2 min 5 s past midnight, which gives the 01:02:05 expected below.
  const engine::UtcTime firstStart = FakeClock::DefaultStart + std::chrono::seconds(3725);
  {
    // The block closes this engine before the second one opens the file, so what is read later
    // comes from the file.
    auto engine = EngineOnFile(folder, firstStart);
    ScrambleFields();
    PlayerData::Load();
    EXPECT_EQ(PlayerData::Coins, 0.0);
    EXPECT_EQ(PlayerData::CoinUnit, 0);
    EXPECT_EQ(PlayerData::Coca, 0.0);
    EXPECT_EQ(PlayerData::CocaUnit, 0);
    EXPECT_EQ(PlayerData::LastLevelUnlocked, 1);
    EXPECT_EQ(PlayerData::Diamonds, 0);
    EXPECT_EQ(PlayerData::Level, 1);
    EXPECT_EQ(PlayerData::LevelRound, 1);
    EXPECT_EQ(PlayerData::HighLevelRound, 1);
    EXPECT_EQ(PlayerData::TotalTimeSpeedUp, 0);
    EXPECT_EQ(PlayerData::TotalTimeMoreCash, 0);
    EXPECT_EQ(PlayerData::TotalTimeMultiRewardCoins, 0);
    EXPECT_EQ(PlayerData::Exp, 0);
    EXPECT_EQ(PlayerData::ShopItemProfitPercent, Zeros(30));
    EXPECT_EQ(PlayerData::ShopItemUpgradeProfitPercent, Zeros(30));
    EXPECT_EQ(PlayerData::LastTimeOnline_, "01/01/2025 01:02:05") << "now, so a first start earns nothing offline";
    EXPECT_EQ(PlayerData::LastTimeSpinLucky_, "01/01/2000");
    EXPECT_EQ(PlayerData::LastNumberTurnSpin_, 3);
    EXPECT_EQ(PlayerData::LastTimeWatchAdsForFreeDiamonds_, "01/01/2000");
    EXPECT_EQ(PlayerData::LastTimeMultiRewardCoins_, "01/01/2000");
    EXPECT_EQ(PlayerData::LastTimeDailyQuest_, "01/01/2000");
    EXPECT_EQ(PlayerData::LastTimeAppearBonusCurrency_, "01/01/2000");
    EXPECT_EQ(PlayerData::LastTimeForSpeedUp_, "01/01/2000");
    EXPECT_EQ(PlayerData::LastTimeForMoreCash_, "01/01/2000");
    EXPECT_EQ(PlayerData::TutorialId, Zeros(9));
    EXPECT_EQ(PlayerData::DefaultLanguage, "en");
    EXPECT_EQ(PlayerData::MissionId, Zeros(11));
    EXPECT_EQ(PlayerData::MissionLevel, Zeros(11));
    EXPECT_EQ(PlayerData::EquipmentUpgrade, Zeros(10));
    EXPECT_FALSE(PlayerData::IsWatchAdsForSpin);
    EXPECT_FALSE(PlayerData::IsOpenRate());
    EXPECT_TRUE(Contains::IsSoundOn());
    EXPECT_TRUE(Contains::IsMusicOn());
    EXPECT_FALSE(Contains::IsBatteryOn());
    EXPECT_TRUE(Contains::IsNotificationOn());
    EXPECT_EQ(Contains::LastVersionUpdate(), "2019052801");

    // Compared for exact equality after the restart, so the stored form must keep all 15 digits.
    PlayerData::Coins = 123456.789012345;
    PlayerData::CoinUnit = 4;
    PlayerData::SaveCoins();
    PlayerData::Coca = 0.1;  // below 1, so only the unit would be written...
    PlayerData::CocaUnit = 2;
    PlayerData::SaveCoca();
    PlayerData::Coca = 7.25;  // ...and now the mantissa too
    PlayerData::SaveCoca();
    PlayerData::LastLevelUnlocked = 12;
    PlayerData::SaveUnlockItemLevel();
    PlayerData::Diamonds = 40;
    PlayerData::SaveDiamonds();
    PlayerData::Level = 7;
    PlayerData::SaveLevel();
    PlayerData::LevelRound = 15;
    PlayerData::SaveLevelRound();
    PlayerData::SaveHighLevelRound();
    // The best wave was saved at 15 just before; going back to 14 shows after the restart that the
    // two are stored apart.
    PlayerData::LevelRound = 14;
    PlayerData::SaveLevelRound();
    PlayerData::TotalTimeSpeedUp = 150;
    PlayerData::SaveTotalTimeSpeedUp();
    PlayerData::TotalTimeMoreCash = 900;
    PlayerData::SaveTotalTimeMoreCash();
    PlayerData::TotalTimeMultiRewardCoins = 120;
    PlayerData::SaveTotalTimeMultiRewardCoins();
    PlayerData::Exp = 33;
    PlayerData::SaveExp();
    // Plane levels count from 1, so 1 and 30 are the first and the last entry of the default list.
    PlayerData::SaveItemProfitCoefficient(1, 5);
    PlayerData::SaveItemProfitCoefficient(30, 2);
    PlayerData::SaveItemUpgradeProfitCoefficient(3, 9);
    PlayerData::LastTimeOnline_ = Helper::GetUtcTimeString();
    PlayerData::SaveLastTimeOnline();
    PlayerData::LastTimeSpinLucky_ = "02/03/2024 04:05:06";
    PlayerData::SaveLastTimeSpinLucky();
    PlayerData::LastNumberTurnSpin_ = 1;
    PlayerData::SaveNumberTurnSpin();
    PlayerData::LastTimeWatchAdsForFreeDiamonds_ = "02/03/2024 04:05:07";
    PlayerData::SaveLastTimeWatchAdsForFreeDiamonds();
    PlayerData::LastTimeMultiRewardCoins_ = "02/03/2024 04:05:08";
    PlayerData::SaveLastTimeMultiRewardCoins();
    // A date without a time, so it comes back as 01/01/2025 while the online stamp keeps its
    // 01:02:05.
    PlayerData::LastTimeDailyQuest_ = Helper::GetUtcTimeStringNonHours();
    PlayerData::SaveTimeDailyQuest();
    PlayerData::LastTimeAppearBonusCurrency_ = "02/03/2024 04:05:09";
    PlayerData::SaveLastTimeAppearBonusCurrency();
    PlayerData::LastTimeForSpeedUp_ = "02/03/2024 04:05:10";
    PlayerData::SaveTimeForSpeedUp();
    PlayerData::LastTimeForMoreCash_ = "02/03/2024 04:05:11";
    PlayerData::SaveTimeForMoreCash();
    PlayerData::SaveTutorial(TutorialEnums::TutorialId::HowToPlayGame, true);
    PlayerData::DefaultLanguage = "fr";
    PlayerData::SaveDefaultLanguage();
    PlayerData::SaveMissionValue(MissionEnums::MissionId::TapOnBox, 17);
    PlayerData::SaveMissionLevel(MissionEnums::MissionId::Merge, 2);
    PlayerData::SaveEquipmentUpgrade(EquipmentEnums::AbilityId::IncreaseDamage, 6);
    PlayerData::SaveSateWatchAdsForSpin(true);
    PlayerData::SetIsOpenRate(true);
    Contains::SetIsBatteryOn(true);
    Contains::SetIsSoundOn(false);
  }
  // Five hours later, so a stamp wrongly replaced by the current time would read 06:02:05.
  auto engine = EngineOnFile(folder, firstStart + std::chrono::hours(5));
  // The static fields still hold what the first part saved; without this, a Load that read nothing
  // would pass.
  ScrambleFields();
  PlayerData::Load();
  EXPECT_EQ(PlayerData::Coins, 123456.789012345);
  EXPECT_EQ(PlayerData::CoinUnit, 4);
  EXPECT_EQ(PlayerData::Coca, 7.25);
  EXPECT_EQ(PlayerData::CocaUnit, 2);
  // Load also sets the last-saved copies that later saves compare with, so that an unchanged
  // balance is not written again.
  EXPECT_EQ(PlayerData::LastCoinSaved_, PlayerData::Coins);
  EXPECT_EQ(PlayerData::LastCocaUnitSaved_, 2);
  EXPECT_EQ(PlayerData::LastLevelUnlocked, 12);
  EXPECT_EQ(PlayerData::Diamonds, 40);
  EXPECT_EQ(PlayerData::Level, 7);
  EXPECT_EQ(PlayerData::LevelRound, 14);
  EXPECT_EQ(PlayerData::HighLevelRound, 15);
  EXPECT_EQ(PlayerData::TotalTimeSpeedUp, 150);
  EXPECT_EQ(PlayerData::TotalTimeMoreCash, 900);
  EXPECT_EQ(PlayerData::TotalTimeMultiRewardCoins, 120);
  EXPECT_EQ(PlayerData::Exp, 33);
  EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(1), 5);
  EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(30), 2);
  EXPECT_EQ(PlayerData::GetNumberUpgradeItemProfitCoefficient(3), 9);
  // Only entries 1 and 30 were saved, yet the list has its full length.
  EXPECT_EQ(PlayerData::ShopItemProfitPercent.size(), 30u);
  EXPECT_EQ(PlayerData::LastTimeOnline_, "01/01/2025 01:02:05") << "the saved stamp, not the new now";
  EXPECT_EQ(PlayerData::LastTimeSpinLucky_, "02/03/2024 04:05:06");
  EXPECT_EQ(PlayerData::LastNumberTurnSpin_, 1);
  EXPECT_EQ(PlayerData::LastTimeWatchAdsForFreeDiamonds_, "02/03/2024 04:05:07");
  EXPECT_EQ(PlayerData::LastTimeMultiRewardCoins_, "02/03/2024 04:05:08");
  EXPECT_EQ(PlayerData::LastTimeDailyQuest_, "01/01/2025");
  EXPECT_EQ(PlayerData::LastTimeAppearBonusCurrency_, "02/03/2024 04:05:09");
  EXPECT_EQ(PlayerData::LastTimeForSpeedUp_, "02/03/2024 04:05:10");
  EXPECT_EQ(PlayerData::LastTimeForMoreCash_, "02/03/2024 04:05:11");
  EXPECT_TRUE(PlayerData::IsTutorialCompleted(TutorialEnums::TutorialId::HowToPlayGame));
  EXPECT_FALSE(PlayerData::IsTutorialCompleted(TutorialEnums::TutorialId::HowToSpin));
  EXPECT_EQ(PlayerData::DefaultLanguage, "fr");
  EXPECT_EQ(PlayerData::GetMissionValue(MissionEnums::MissionId::TapOnBox), 17);
  EXPECT_EQ(PlayerData::GetMissionLevel(MissionEnums::MissionId::Merge), 2);
  EXPECT_EQ(PlayerData::GetEquipmentUpgrade(EquipmentEnums::AbilityId::IncreaseDamage), 6);
  EXPECT_TRUE(PlayerData::IsWatchAdsForSpin);
  EXPECT_TRUE(PlayerData::IsOpenRate());
  EXPECT_TRUE(Contains::IsBatteryOn());
  EXPECT_FALSE(Contains::IsSoundOn());
  // Music was never set, so it keeps its default beside the changed sound flag.
  EXPECT_TRUE(Contains::IsMusicOn());

  PlayerData::Clear();
  PlayerData::Load();
  EXPECT_EQ(PlayerData::Level, 1) << "Clear wipes the store";
}

class PlayerDataTest : public testing::Test {
 protected:
  // Resets the static fields that an earlier test may have left changed; the engine in the member
  // below already exists at this point.
  void SetUp() override { PlayerData::Load(); }

  // The keys written by action, in the order they were written.
  std::vector<std::string> WrittenBy(void (*action)()) {
    // Finds written keys by their presence, so the store must hold none of the four when this is
    // called. The result follows the order of the list below, value before unit for each currency.
    const int before = test.store->WriteCount();
    action();
    std::vector<std::string> written;
    for (const char* key : {"PlayerCoins", "PlayerCoinsUnit", "PlayerCoca", "PlayerCocaUnit"}) {
      if (test.store->HasKey(key)) written.push_back(key);
    }
    // Catches what presence cannot show: a key written twice or a key outside the list makes the
    // two counts differ.
    EXPECT_EQ(test.store->WriteCount() - before, static_cast<int>(written.size()));
    return written;
  }

  TestEngine test;
};

TEST_F(PlayerDataTest, BalancesAreWrittenOnlyWhenTheIntegerPartOrTheUnitChanges) {
  struct Case {
    const char* name;
    double from;
    int fromUnit;
    double to;
    int toUnit;
    bool writesValue;
    bool writesUnit;
  };
  // Only the integer part counts for the value: 12.3 to 12.9 stays 12 and writes nothing, while
  // 12.9 to 13.1 goes from 12 to 13. In the last case 0.9 and 0.0 both have integer part 0, so the
  // change of unit from 1 to 0 is the only write.
  const Case cases[] = {
      {"fraction only", 12.3, 0, 12.9, 0, false, false},
      {"integer part", 12.9, 0, 13.1, 0, true, false},
      {"unit with the same integer part", 12.3, 1, 12.7, 2, false, true},
      {"both", 12.3, 1, 15.0, 2, true, true},
      {"down to zero", 0.9, 1, 0.0, 0, false, true},
  };
  // Pointers to one currency's fields, save method and keys, so that the same cases run on both.
  struct Balance {
    const char* name;
    double* value;
    int* unit;
    double* lastSaved;
    int* lastUnitSaved;
    void (*save)();
    const char* valueKey;
    const char* unitKey;
  };
  const Balance balances[] = {
      {"coins", &PlayerData::Coins, &PlayerData::CoinUnit, &PlayerData::LastCoinSaved_, &PlayerData::LastCoinUnitSaved_,
       &PlayerData::SaveCoins, "PlayerCoins", "PlayerCoinsUnit"},
      {"coca", &PlayerData::Coca, &PlayerData::CocaUnit, &PlayerData::LastCocaSaved_, &PlayerData::LastCocaUnitSaved_,
       &PlayerData::SaveCoca, "PlayerCoca", "PlayerCocaUnit"},
  };
  for (const Balance& balance : balances) {
    for (const Case& c : cases) {
      // As just loaded with the "from" balance.
      test.store->DeleteAll();
      *balance.value = *balance.lastSaved = c.from;
      *balance.unit = *balance.lastUnitSaved = c.fromUnit;
      *balance.value = c.to;
      *balance.unit = c.toUnit;
      std::vector<std::string> expected;
      if (c.writesValue) expected.push_back(balance.valueKey);
      if (c.writesUnit) expected.push_back(balance.unitKey);
      EXPECT_EQ(WrittenBy(balance.save), expected) << balance.name << ", " << c.name;
      // Must hold after each save, written or not; a stale copy would make the next save compare
      // with the wrong unit.
      EXPECT_EQ(*balance.lastUnitSaved, c.toUnit) << balance.name << ", " << c.name;
    }
  }
}

TEST_F(PlayerDataTest, ARefusedWriteReachesTheCallerAndIsRetriedByTheNextSave) {
  PlayerData::Coins = 50.0;
  test.store->SetRefuseWrites(true);
  EXPECT_THROW(PlayerData::SaveCoins(), engine::PreferencesError);
  EXPECT_THROW(PlayerData::SaveLevel(), engine::PreferencesError);
  test.store->SetRefuseWrites(false);
  // The balance is still 50, so this writes only if the refused save left the last-saved copy at
  // 0. Had it been moved to 50 before the write failed, the save would see no change and the coins
  // would be lost.
  PlayerData::SaveCoins();
  EXPECT_EQ(test.store->GetString("PlayerCoins"), "50");
}

TEST_F(PlayerDataTest, TheBestWaveOnlyRises) {
  struct Case {
    int round;
    int best;
    int bestAfter;
    bool written;
  };
  // A wave equal to the best is written again although the value does not change; only a lower
  // one, 3 against 5, skips the store.
  for (const Case& c : {Case{3, 5, 5, false}, Case{5, 5, 5, true}, Case{6, 5, 6, true}}) {
    test.store->DeleteAll();
    PlayerData::LevelRound = c.round;
    PlayerData::HighLevelRound = c.best;
    PlayerData::SaveHighLevelRound();
    EXPECT_EQ(PlayerData::HighLevelRound, c.bestAfter) << c.round << " vs " << c.best;
    // The fallback of -1 is no possible best wave here, so it tells a missing key from a written
    // one.
    EXPECT_EQ(test.store->GetInt("PlayerHighLevelRound", -1), c.written ? c.bestAfter : -1) << c.round;
  }
}

TEST_F(PlayerDataTest, ShopCountsPadTheListAndReadZeroWhereItDoesNotReach) {
  // Level 35 is stored at index 34, in the list as well as in the key. The list grows from 30 to
  // 35 entries, and the skipped ones, such as index 32, are filled with 0.
  PlayerData::SaveItemProfitCoefficient(35, 4);
  EXPECT_EQ(PlayerData::ShopItemProfitPercent.size(), 35u);
  EXPECT_EQ(PlayerData::ShopItemProfitPercent[32], 0);
  EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(35), 4);
  EXPECT_EQ(test.store->GetInt("ShopBuyTimeItem-34"), 4);
  // Reads on either side of the list, level 36 past its end and level 0 before its start, give 0
  // and do not fail.
  EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(36), 0);
  EXPECT_EQ(PlayerData::GetNumberUpgradeItemProfitCoefficient(0), 0);

  const engine::LogCapture log;
  const int writes = test.store->WriteCount();
  PlayerData::SaveItemUpgradeProfitCoefficient(0, 3);
  EXPECT_EQ(test.store->WriteCount(), writes) << "there is no plane level 0";
  // Level 0 becomes index -1, hence the two dashes: one belongs to the key's name, the other is
  // the minus sign.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ShopUpgradeTimeItem--1"));
}

TEST_F(PlayerDataTest, BoardSlotsReadMinusOneUntilSaved) {
  EXPECT_EQ(PlayerData::LoadLevelItemStatic(2, 3), -1);
  PlayerData::SaveItemStatic(9, 2, 3);
  EXPECT_EQ(PlayerData::LoadLevelItemStatic(2, 3), 9);
  EXPECT_EQ(test.store->GetInt("ItemStatic-2-3"), 9);
  // The swapped coordinates are a different slot, so their order in the key matters.
  EXPECT_EQ(PlayerData::LoadLevelItemStatic(3, 2), -1);
}

TEST_F(PlayerDataTest, UnreadableSavedTextsGiveTheirDefaultsWithOneLogLineEach) {
  struct Case {
    const char* key;
    const char* stored;
    const std::string* field;
    const char* expected;
  };
  // Dates are read month first: "13/01/2024" has no such month and "02/30/2024" no such day. The
  // first text puts the year first, with dashes. The online stamp falls back to the clock's
  // current time, unlike the others.
  const Case times[] = {
      {"PlayerTimeSpin", "2024-02-03 04:05:06", &PlayerData::LastTimeSpinLucky_, "01/01/2000"},
      {"PlayerTimeDailyQuest", "13/01/2024", &PlayerData::LastTimeDailyQuest_, "01/01/2000"},
      {"PlayerTimeSpeedUp", "02/30/2024 00:00:00", &PlayerData::LastTimeForSpeedUp_, "01/01/2000"},
      {"PlayerTimeMoreCash", "", &PlayerData::LastTimeForMoreCash_, "01/01/2000"},
      {"PlayerTimeOnline", "yesterday", &PlayerData::LastTimeOnline_, "01/01/2025 00:00:00"},
  };
  for (const Case& c : times) test.store->SetString(c.key, c.stored);
  test.store->SetString("PlayerCoins", "12,5");
  // Number parsers such as strtod accept "nan", so it has to be refused on purpose; a balance that
  // is not a number would spoil all later sums.
  test.store->SetString("PlayerCoca", "nan");
  test.store->SetInt("PlayerCoinsUnit", 3);

  const engine::LogCapture log;
  PlayerData::Load();
  for (const Case& c : times) {
    EXPECT_EQ(*c.field, c.expected) << c.key;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.key)) << c.key;
  }
  EXPECT_EQ(PlayerData::Coins, 0.0);
  // The unit is read on its own and stays 3 although its coins fell back to 0.
  EXPECT_EQ(PlayerData::CoinUnit, 3);
  EXPECT_EQ(PlayerData::Coca, 0.0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"PlayerCoins\" is unreadable (\"12,5\")"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PlayerCoca"));
  // Five times and two balances give seven lines, so nothing is reported twice and the readable
  // unit is not reported at all.
  EXPECT_EQ(log.Lines().size(), std::size(times) + 2);
}

TEST_F(PlayerDataTest, SettingsFlagsGoStraightToTheStore) {
  Contains::SetIsMusicOn(false);
  Contains::SetIsNotificationOn(false);
  Contains::SetLastVersionUpdate("2020010101");
  EXPECT_EQ(test.store->GetInt("IsMusicOn", -1), 0);
  EXPECT_EQ(test.store->GetInt("IsNotificationOn", -1), 0);
  EXPECT_EQ(test.store->GetString("VersionUpdate"), "2020010101");
  // Changed in the store directly, past the setter, so a cached flag would still read false.
  test.store->SetInt("IsMusicOn", 1);
  EXPECT_TRUE(Contains::IsMusicOn()) << "read on every access";
}

}  // namespace
