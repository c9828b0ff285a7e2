// The active player's merges within the weapon row, on a saved board: two row planes of a level
// merge only when the plane that refills the emptied slot holds that column against the round.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

#include "app/game_session.h"
#include "app/game_settings.h"
#include "app/run_options.h"
#include "board/game_manager.h"
#include "board/node_component.h"
#include "engine/settings.h"
#include "engine/sqlite_preferences.h"
#include "simulate/simulated_player.h"
#include "simulate/strategy.h"
#include "support/data_folder.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr float FrameSeconds = 1.0f / 30.0f;
constexpr double PlaySeconds = 20.0;
constexpr int Refill = 8;  // the only plane behind the row

// A player level with fifteen open slots, the first game done and the rating asked for, at the
// round given; the weapon row holds a pair of 14s, and a level 8 stands behind it.
void SeedSave(const fs::path& folder, int round) {
  engine::SqlitePreferences store(folder / "preferences.db");
  store.SetInt("PlayerLevel", 15);
  store.SetInt("PlayerLevelUnlocked", 26);
  store.SetInt("PlayerLevelRound", round);
  store.SetInt("PlayerHighLevelRound", round);
  store.SetString("PlayerCoins", "300");
  store.SetInt("TutorialId-1", 1);  // TutorialEnums::TutorialId::HowToPlayGame
  store.SetInt("RateOpened", 1);
  const int row[] = {14, 14, 15, 26};
  for (int x = 0; x < 4; ++x) store.SetInt("ItemStatic-" + std::to_string(x) + "-0", row[x]);
  store.SetInt("ItemStatic-0-1", Refill);
}

// The weakest weapon-row slot, 0 for an empty one; nothing while the board is not up.
int WeakestInRow(int weakest) {
  const GameManager* board = GameManager::Instance;
  if (board == nullptr || !board->IsReady()) return weakest;
  for (int x = 0; x < board->Column(); ++x) {
    const NodeComponent* node = board->GetNodeInGrid(x, 0);
    weakest = std::min(weakest, node != nullptr ? node->GetLevel() : 0);
  }
  return weakest;
}

struct RoundCase {
  const char* name;
  int round;
  bool pairMerges;  // the level 8 holds the round's toughest enemy with one bullet
};

void PrintTo(const RoundCase& params, std::ostream* out) { *out << params.name; }

class WeaponRowMerges : public testing::TestWithParam<RoundCase> {};

TEST_P(WeaponRowMerges, APairMergesOnlyOntoARefillThatHoldsTheRound) {
  const RoundCase& params = GetParam();
  const engine::test_support::TestFolder folder;
  const fs::path save = folder.Path() / "save";
  fs::create_directories(save);
  SeedSave(save, params.round);
  const engine::Settings settings(
      app::GameSettings(),
      {"--headless", "--dt", std::to_string(FrameSeconds), "--seed", "1", "--save-dir", save.string(), "--data-dir",
       engine::test_support::ShippedDataFolder().string(), "--backend-url=", "--backend-pass-phrase="});
  const app::RunOptions options = app::ReadRunOptions(settings);
  app::GameSession session(settings, options);
  PlayerTally tally;
  SimulatedPlayer player(session.engine(), *FindStrategy("active"), tally);

  int weakest = Refill + 100;
  const auto frames = static_cast<long long>(PlaySeconds / FrameSeconds);
  for (long long frame = 1; frame <= frames; ++frame) {
    player.Frame(static_cast<double>(frame) * FrameSeconds);
    session.Frame(FrameSeconds);
    weakest = WeakestInRow(weakest);
  }

  if (params.pairMerges) {
    EXPECT_LE(weakest, Refill) << "the pair of 14s stayed apart, the level 8 behind the row";
  } else {
    EXPECT_GE(weakest, 14) << "a column of the row fell to level " << weakest << " (0: empty)";
  }
}

INSTANTIATE_TEST_SUITE_P(Rounds, WeaponRowMerges,
                         testing::Values(RoundCase{"EarlyRoundTheRefillHolds", 1, true},
                                         RoundCase{"LateRoundTheRefillWouldNot", 274, false}),
                         [](const testing::TestParamInfo<RoundCase>& each) { return std::string(each.param.name); });

}  // namespace
