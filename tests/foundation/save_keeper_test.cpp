/*
 * Drives the timed save of the player's balances against an in-memory store that counts its
 * writes, an SQLite file locked by a second connection, and an SQLite file watched for heap use.
 * The balances are static fields shared by the whole process, so each case calls PlayerData::Load
 * after its engine is built and before it changes them. Time passes by handing seconds to Tick,
 * and the result is read back from the store by key.
 */
#include "engine/engine_services.h"
#include "engine/game_object.h"
#include "foundation/save_keeper.h"
#include "harness/owned_engine.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/clock.h"
#include "engine/engine_calls.h"
#include "engine/sqlite_memory.h"
#include "engine/sqlite_preferences.h"
#include "foundation/application_manager.h"
#include "foundation/player_data.h"
#include "foundation/utc_time.h"
#include "support/allocation_counter.h"
#include "support/test_folder.h"
#include "test_engine.h"

namespace {

using namespace std::chrono_literals;

TEST(SaveKeeper, WritesWhatWasEarnedEverySecondOfRealTimeAndOnTheWayOut) {
  TestEngine test;
  engine::CreateObject(test.engine, "Managers").AddComponent<ApplicationManager>();
  PlayerData::Load();
  SaveKeeper keeper;

  PlayerData::Coins = 0.4;  // below one coin: SaveCoins alone would never write it
  PlayerData::Coca = 2.5;
  PlayerData::CocaUnit = 1;
  // The keeper adds up the seconds it is given: 0.5 + 0.5 reaches 1, and both are exact in a
  // float, so the write falls on the second tick.
  keeper.Tick(0.5f);
  EXPECT_FALSE(test.store->HasKey("PlayerCoins")) << "not yet a second";
  keeper.Tick(0.5f);
  EXPECT_EQ(test.store->GetString("PlayerCoins"), "0.4");
  EXPECT_EQ(test.store->GetString("PlayerCoca"), "2.5");
  EXPECT_EQ(test.store->GetInt("PlayerCocaUnit"), 1);
  // Counted after the first write, so a further full second with the same balances must leave the
  // number as it is.
  const int writes = test.store->WriteCount();
  keeper.Tick(1.0f);
  EXPECT_EQ(test.store->WriteCount(), writes) << "an unchanged balance is not written again";

  PlayerData::Coins = 0.9;
  // No tick follows, so only Quit can bring 0.9 to the store. The 90 seconds show up in its time
  // stamp as 00:01:30.
  test.clock->Advance(90s);
  SaveKeeper::Quit(test.engine);
  EXPECT_EQ(test.store->GetString("PlayerCoins"), "0.9");
  EXPECT_EQ(test.store->GetString("PlayerTimeOnline"), "01/01/2025 00:01:30");
}

TEST(SaveKeeper, WritesKeptWhileAnotherProgramHeldTheSaveReachItOnceItIsFree) {
  const engine::test_support::TestFolder folder;
  const auto file = folder.Path() / "preferences.db";
  engine::test_support::OwnedEngine engine({.clock = std::make_unique<engine::FakeClock>(),
                         .preferences = std::make_unique<engine::SqlitePreferences>(
                             file, engine::SqlitePreferencesOptions{.busyTimeout = 50ms, .firstRetry = 0ms})});
  PlayerData::Load();
  SaveKeeper keeper;
  sqlite3* other = nullptr;
  sqlite3_open(file.c_str(), &other);
  // EXCLUSIVE takes the write lock at once, where a plain BEGIN would wait for its first
  // statement. The keeper's write is therefore refused until the COMMIT below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  PlayerData::Coins = 12.5;
  keeper.Tick(1.0f);  // the game plays on
  EXPECT_EQ(engine::PreferencesOf(engine).PendingWrites(), 1u);
  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  // Zero seconds add nothing towards the next save, so what arrives now is the write that was
  // kept.
  keeper.Tick(0.0f);
  EXPECT_EQ(engine::SqlitePreferences(file).GetString("PlayerCoins"), "12.5");
}

// The balances, and a time stamp renewed as a running boost renews its own, written every second.
TEST(SaveKeeper, WritingAChangedBalanceAndStampEverySecondTakesNothingFromTheHeapOnceWarm) {
  const engine::test_support::TestFolder folder;
  const auto file = folder.Path() / "preferences.db";
  auto clock = std::make_unique<engine::FakeClock>();
  // Taken before the pointer is moved into the engine; the move leaves the clock where it is, so
  // the reference stays good while the engine lives.
  engine::FakeClock& time = *clock;
  engine::test_support::OwnedEngine engine(
      {.clock = std::move(clock), .preferences = std::make_unique<engine::SqlitePreferences>(file)});
  ASSERT_TRUE(engine::RecycleSqliteMemory()) << "SQLite was started before the store in this process: run this case alone";
  PlayerData::Load();
  SaveKeeper keeper;
  // A balance whose text is longer than a string keeps without the heap, earned every second.
  const auto earnForASecond = [&keeper, &time] {
    PlayerData::Coins += 1234.56789012345;
    time.Advance(1s);
    PlayerData::StampLastTimeOnline();
    keeper.Tick(1.0f);
  };
  // Each round is long enough that the write-ahead log is copied into the file (every 1000 writes)
  // once while warming up and once while counted.
  constexpr int Seconds = 1100;
  for (int second = 0; second < Seconds; ++second) earnForASecond();
  // Counting starts after the warming round, so buffers that grew during it are left out.
  const engine::test_support::AllocationCounter allocations;
  for (int second = 0; second < Seconds; ++second) earnForASecond();
  EXPECT_EQ(allocations.Count(), 0u);
  const double saved = std::stod(engine::SqlitePreferences(file).GetString("PlayerCoins"));
  // Even for millions of coins this allows only thousandths, while a lost last second would be off
  // by more than 1234.
  EXPECT_NEAR(saved, PlayerData::Coins, 1e-9 * PlayerData::Coins) << "the last second was written too";
  EXPECT_EQ(engine::SqlitePreferences(file).GetString("PlayerTimeOnline"), Helper::ToUtcTimeString(time.UtcNow()));
}

}  // namespace
