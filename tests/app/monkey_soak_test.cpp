// A monkey soak of the game scene under the sanitizers: seeded taps, drags, long presses and clock
// jumps through the real scene, with the board, the saved counters and the pools checked as it goes;
// then the game is closed and opened again over the same save file, which must give back what the
// soak left. A failing soak leaves its starting save and its script in the temporary folder, with
// the command that replays it in the headless executable.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/game_settings.h"
#include "app/presentation.h"
#include "app/run_options.h"
#include "app/scenes.h"
#include "board/game_manager.h"
#include "board/node_component.h"
#include "engine/settings.h"
#include "engine/sqlite_preferences.h"
#include "foundation/player_data.h"
#include "game_invariants.h"
#include "monkey_run.h"
#include "support/data_folder.h"
#include "support/test_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr const char* SoakFrameSeconds = "0.05";
constexpr int CheckEvery = 25;    // frames between checks of the invariants
constexpr int DrawEvery = 400;    // frames between drawings, which must not fail on whatever is shown
constexpr int SettledAfter = 20;  // frames without a pointer event before the board counts as settled
constexpr int SettleFrames = 60;  // frames without input at the end, for drops and merges to land
constexpr int FramesAfterReopening = 200;

void SaveSlot(engine::SqlitePreferences& store, int x, int y, int level) {
  store.SetInt("ItemStatic-" + std::to_string(x) + "-" + std::to_string(y), level);
}

void NewPlayer(engine::SqlitePreferences&) {}

// Fifteen open slots, the first game done, three rows of planes to merge and coins to buy with.
void GrownBoard(engine::SqlitePreferences& store) {
  store.SetInt("PlayerLevel", 15);
  store.SetString("PlayerCoins", "250000");
  store.SetInt("PlayerDiamonds", 40);
  store.SetInt("PlayerLevelUnlocked", 6);
  store.SetInt("TutorialId-1", 1);  // TutorialEnums::TutorialId::HowToPlayGame
  for (int x = 0; x < 4; ++x) {
    SaveSlot(store, x, 0, 1 + x % 3);
    SaveSlot(store, x, 1, 1 + x % 2);
    SaveSlot(store, x, 2, 4);
  }
}

// The last player level with every slot open, the top planes, coins in the thousands of units and a
// late round: merges into the last level, prices and pay with large units, strong waves.
void LateGame(engine::SqlitePreferences& store) {
  store.SetInt("PlayerLevel", 80);
  store.SetInt("PlayerExp", 5);
  store.SetString("PlayerCoins", "4321.5");
  store.SetInt("PlayerCoinsUnit", 9);
  store.SetString("PlayerCoca", "12");
  store.SetInt("PlayerCocaUnit", 2);
  store.SetInt("PlayerDiamonds", 900);
  store.SetInt("PlayerLevelUnlocked", 30);
  store.SetInt("PlayerLevelRound", 40);
  store.SetInt("PlayerHighLevelRound", 41);
  store.SetInt("TutorialId-1", 1);  // TutorialEnums::TutorialId::HowToPlayGame
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 4; ++y) SaveSlot(store, x, y, 30 - (x + y) % 4);
  }
}

struct SoakCase {
  const char* name;
  std::uint64_t seed;  // of the game's random source and of the monkey
  void (*seedSave)(engine::SqlitePreferences&);
  int frames;
};

void PrintTo(const SoakCase& soak, std::ostream* out) { *out << soak.name; }

// What a reopened game must give back: the saved counters and lists, and each slot's level (0 for
// none; a box comes back as the plane it holds).
struct SavedGame {
  double coins = 0.0;  // whole coins of the mantissa: the fraction is not saved
  int coinUnit = 0;
  double coca = 0.0;
  int cocaUnit = 0;
  int diamonds = 0, level = 0, exp = 0, lastLevelUnlocked = 0, round = 0, highRound = 0;
  std::vector<int> shopBuys, shopUpgrades, tutorials, missions, missionLevels, equipment, slots;

  friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

std::ostream& operator<<(std::ostream& out, const std::vector<int>& list) {
  for (const int entry : list) out << entry << ' ';
  return out;
}

void PrintTo(const SavedGame& game, std::ostream* out) {
  *out << "coins " << game.coins << "u" << game.coinUnit << ", Coca " << game.coca << "u" << game.cocaUnit
       << ", diamonds " << game.diamonds << ", level " << game.level << " exp " << game.exp << ", best plane "
       << game.lastLevelUnlocked << ", round " << game.round << "/" << game.highRound << ", slots " << game.slots
       << "| shop " << game.shopBuys << "| upgrades " << game.shopUpgrades << "| tutorials " << game.tutorials
       << "| missions " << game.missions << "/ " << game.missionLevels << "| equipment " << game.equipment;
}

SavedGame Snapshot(const GameManager& board) {
  SavedGame game{.coins = std::trunc(PlayerData::Coins),
                 .coinUnit = PlayerData::CoinUnit,
                 .coca = std::trunc(PlayerData::Coca),
                 .cocaUnit = PlayerData::CocaUnit,
                 .diamonds = PlayerData::Diamonds,
                 .level = PlayerData::Level,
                 .exp = PlayerData::Exp,
                 .lastLevelUnlocked = PlayerData::LastLevelUnlocked,
                 .round = PlayerData::LevelRound,
                 .highRound = PlayerData::HighLevelRound,
                 .shopBuys = PlayerData::ShopItemProfitPercent,
                 .shopUpgrades = PlayerData::ShopItemUpgradeProfitPercent,
                 .tutorials = PlayerData::TutorialId,
                 .missions = PlayerData::MissionId,
                 .missionLevels = PlayerData::MissionLevel,
                 .equipment = PlayerData::EquipmentUpgrade,
                 .slots = {}};
  for (int x = 0; x < board.MaxColumn_; ++x) {
    for (int y = 0; y < board.MaxRow_; ++y) {
      const NodeComponent* node = board.GetNodeInGrid(x, y);
      game.slots.push_back(node != nullptr ? node->GetLevel() : 0);
    }
  }
  return game;
}

void Check(const engine::Engine& engine, const std::string& at) {
  game_invariants::ExpectBoard(*GameManager::Instance, at);
  game_invariants::ExpectSavedCounters(at);
  game_invariants::ExpectPoolsAccounted(engine, at);
}

class MonkeySoak : public testing::TestWithParam<SoakCase> {
 protected:
  MonkeySoak()
      : save(folder.Path() / "save"),
        settings(GameSettings(),
                 {"--headless", "--dt", SoakFrameSeconds, "--seed", std::to_string(GetParam().seed), "--save-dir",
                  save.string(), "--data-dir", engine::test_support::ShippedDataFolder().string()}),
        options(ReadRunOptions(settings)) {
    {
      engine::SqlitePreferences store(save / "preferences.db");
      GetParam().seedSave(store);
    }
    fs::copy_file(save / "preferences.db", folder.Path() / "start.db");
    RegisterSceneArt(presentation.art());
  }
  ~MonkeySoak() override {
    if (HasFailure() && soak != nullptr) KeepForReplay();
  }

  void KeepForReplay() const {
    const fs::path kept = fs::temp_directory_path() / ("squadron-soak-" + std::string(GetParam().name));
    fs::create_directories(kept);
    fs::copy_file(folder.Path() / "start.db", kept / "preferences.db", fs::copy_options::overwrite_existing);
    std::ofstream(kept / "monkey.script") << ScriptText(soak->played());
    std::cerr << "Replay the soak: cp " << (kept / "preferences.db") << " SAVE_DIR/ && squadron --headless --frames "
              << soak->framesPlayed() << " --dt " << SoakFrameSeconds << " --seed " << GetParam().seed << " --script "
              << (kept / "monkey.script") << " --save-dir SAVE_DIR\n";
  }

  engine::test_support::TestFolder folder;
  fs::path save;
  engine::Settings settings;
  RunOptions options;
  Presentation presentation{settings};
  std::unique_ptr<MonkeyRun> soak;
};

TEST_P(MonkeySoak, KeepsBoardBalancesAndPoolsSoundAndReopensToWhatItLeft) {
  soak = std::make_unique<MonkeyRun>(settings, options, GetParam().seed);
  engine::Engine& engine = soak->session().engine();
  int settledChecks = 0;
  while (soak->framesPlayed() < GetParam().frames || soak->monkey().Holding()) {
    soak->PlayFrame();
    const long long frame = soak->framesPlayed();
    if (frame % DrawEvery == 0) presentation.Draw(engine);
    if (frame % CheckEvery != 0) continue;
    const std::string at = "frame " + std::to_string(frame);
    Check(engine, at);
    const GameManager& board = *GameManager::Instance;
    if (soak->monkey().QuietFrames() >= SettledAfter && board.IsReady() && !board.IsGameOverLoading()) {
      game_invariants::ExpectNoStrayOccupants(engine, board, at);
      ++settledChecks;
    }
    if (HasFatalFailure()) return;
  }
  for (int i = 0; i < SettleFrames; ++i) soak->PlayQuietFrame();
  Check(engine, "the end of the soak");
  if (HasFatalFailure()) return;
  EXPECT_GT(settledChecks, 0) << "the monkey never left the board alone long enough to look at it";
  const SavedGame left = Snapshot(*GameManager::Instance);
  const engine::UtcTime closedAt = soak->session().fakeClock()->UtcNow();

  // Closing the way a player does: the quit path stamps the last-online time and writes the balances.
  soak->session().Quit();
  soak->Close();

  MonkeyRun reopened(settings, options, GetParam().seed, closedAt);
  EXPECT_EQ(Snapshot(*GameManager::Instance), left) << "the reopened game";
  for (int i = 0; i < FramesAfterReopening; ++i) reopened.PlayQuietFrame();
  Check(reopened.session().engine(), "after reopening");
}

INSTANTIATE_TEST_SUITE_P(Cases, MonkeySoak,
                         testing::Values(SoakCase{"NewPlayer", 11, NewPlayer, 6000},
                                         SoakCase{"GrownBoard", 12, GrownBoard, 6000},
                                         SoakCase{"LateGame", 13, LateGame, 6000}),
                         [](const testing::TestParamInfo<SoakCase>& soak) { return std::string(soak.param.name); });

}  // namespace
}  // namespace app
