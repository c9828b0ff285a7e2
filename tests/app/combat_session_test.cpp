// A half-hour soak of the game scene with a scripted player: rounds clear as the board grows, a wave
// is lost once nothing shoots, the game returns to the round after the best one less one, and no
// level ever stalls; the board's bookkeeping holds throughout.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/game_settings.h"
#include "app/presentation.h"
#include "app/run_options.h"
#include "app/scenes.h"
#include "board/game_manager.h"
#include "combat/bullets_manager.h"
#include "combat/enemy_behaviour.h"
#include "combat/enemy_manager.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/canvas.h"
#include "engine/settings.h"
#include "engine/sqlite_preferences.h"
#include "foundation/player_data.h"
#include "game_invariants.h"
#include "scripted_player.h"
#include "support/data_folder.h"
#include "support/shot_folder.h"
#include "support/test_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The bullets step once a frame, so frames of 1/30 s fly them at two thirds of their 60 Hz speed.
constexpr float CombatFrameSeconds = 1.0f / 30.0f;
constexpr float SoakSeconds = 30.0f * 60.0f;
constexpr float ShootersRemovedAt = 20.0f * 60.0f;
constexpr float LongestLevel = 240.0f;  // s: a level that takes longer has stalled

// A player level with fifteen open slots (four rows), the first game done (so that the delete area
// works), the rating asked for, and the board it leaves: level 1 planes across the weapon row and the row below, and a few
// coins.
void SeedCombatSave(const fs::path& folder) {
  engine::SqlitePreferences store(folder / "preferences.db");
  store.SetInt("PlayerLevel", 15);
  store.SetString("PlayerCoins", "300");
  store.SetInt("TutorialId-1", 1);  // TutorialEnums::TutorialId::HowToPlayGame
  // Already asked to rate the game: the prompt would otherwise cover the board, and the player only
  // goes on when one of its presses happens to land on a button of it.
  store.SetInt("RateOpened", 1);
  for (int x = 0; x < 4; ++x) {
    store.SetInt("ItemStatic-" + std::to_string(x) + "-0", 1);
    store.SetInt("ItemStatic-" + std::to_string(x) + "-1", 1);
  }
}

// Live enemies well inside the view.
int EnemiesInView(const engine::Engine& engine) {
  std::vector<EnemyBehaviour*> live;
  engine::FindObjectsOfType(engine, live);
  return static_cast<int>(std::count_if(live.begin(), live.end(), [](const EnemyBehaviour* enemy) {
    return enemy->Position().y > 2.0f && enemy->Position().y < 8.5f;
  }));
}

TEST(CombatSession, HalfAnHourClearsRoundsLosesWithoutShootersReturnsAndNeverStalls) {
  const engine::test_support::TestFolder folder;
  const fs::path save = folder.Path() / "save";
  fs::create_directories(save);
  SeedCombatSave(save);
  const engine::Settings settings(
      app::GameSettings(), {"--headless", "--dt", std::to_string(CombatFrameSeconds), "--seed", "3", "--save-dir",
                            save.string(), "--data-dir", engine::test_support::ShippedDataFolder().string()});
  const RunOptions options = ReadRunOptions(settings);
  Presentation presentation(settings);
  RegisterSceneArt(presentation.art());
  GameSession session(settings, options);
  ScriptedPlayer player(session.engine());

  const auto started = std::chrono::steady_clock::now();
  float levelSince = 0.0f;
  float longestLevel = 0.0f;
  int lastRound = PlayerData::LevelRound;
  int lastLevel = 1;
  bool wasSequence = false;
  int cleared = 0;
  std::optional<float> lostAt;  // after the shooters were removed
  int lossesWhilePlaying = 0;
  int highAtLoss = 0;
  bool checkReturn = false;
  int clearedAfterLoss = 0;
  bool shot = false;
  const engine::test_support::ShotFolder shots;
  const std::string screenshot = shots.Path("squadron-wave.png");

  const int frames = static_cast<int>(SoakSeconds / CombatFrameSeconds);
  for (int frame = 1; frame <= frames; ++frame) {
    const float now = static_cast<float>(frame) * CombatFrameSeconds;
    player.keepFrontRow = now < ShootersRemovedAt || lostAt.has_value();
    player.Frame();
    session.Frame(CombatFrameSeconds);
    const GameManager& board = *GameManager::Instance;
    const EnemyManager& enemies = *EnemyManager::Instance;

    // An end-of-wave sequence starts either because the round rose (cleared) or, with the round
    // unchanged, because an enemy got through (lost).
    const bool sequence = board.IsGameOverLoading();
    if (sequence && !wasSequence) {
      if (PlayerData::LevelRound > lastRound) {
        ++cleared;
        if (lostAt) ++clearedAfterLoss;
      } else {
        highAtLoss = PlayerData::HighLevelRound;
        checkReturn = true;
        if (player.keepFrontRow) {
          ++lossesWhilePlaying;
        } else {
          lostAt = now;
        }
      }
    }
    if (!sequence && wasSequence && checkReturn) {
      EXPECT_EQ(PlayerData::LevelRound, std::max(highAtLoss - 1, 1)) << "the round after a loss at " << now << " s";
      checkReturn = false;
    }
    wasSequence = sequence;

    if (sequence || PlayerData::LevelRound != lastRound || enemies.CurrentWaveLevel() != lastLevel) {
      lastRound = PlayerData::LevelRound;
      lastLevel = enemies.CurrentWaveLevel();
      levelSince = now;
    }
    // The wait for a loss with nothing shooting is not a stall.
    if (player.keepFrontRow) longestLevel = std::max(longestLevel, now - levelSince);
    if (frame % 20 == 0) game_invariants::ExpectBoard(board, std::to_string(now) + " s");
    if (HasFatalFailure()) return;

    if (!shot && now > 8.0f * 60.0f && EnemiesInView(session.engine()) >= 2 && BulletsManager::Instance->size() >= 4) {
      presentation.Draw(session.engine());
      presentation.canvas().SaveScreenshot(screenshot);
      shot = true;
    }
  }
  const double realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  engine::LogInfo(
      "Soak: {0} rounds cleared (best {1}), {2} lost while playing, best plane {3}, {4} bought, {5} merged, "
      "{6} s real",
      cleared, PlayerData::HighLevelRound, lossesWhilePlaying, PlayerData::LastLevelUnlocked, player.bought,
      player.merged(), realSeconds);

  EXPECT_GE(cleared, 8) << "rounds cleared in half an hour";
  EXPECT_LE(lossesWhilePlaying, 2) << "a board that keeps merging keeps up";
  EXPECT_GE(PlayerData::LastLevelUnlocked, 8) << "the best plane level reached";
  ASSERT_TRUE(lostAt.has_value()) << "a wave with nothing shooting was never lost";
  EXPECT_LT(*lostAt - ShootersRemovedAt, 120.0f) << "the loss came late";
  EXPECT_GE(clearedAfterLoss, 1) << "rounds clear again after the loss";
  EXPECT_LT(longestLevel, LongestLevel) << "a level stalled";
  EXPECT_TRUE(shot) << "no moment with a wave in progress for the screenshot";
}

}  // namespace
}  // namespace app
