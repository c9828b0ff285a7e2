// A frame of the game at full load: every slot of the board open and filled, the weapon row at
// high plane levels and firing, the enemy waves at their screen limit, and every HUD counter
// changing each frame. Simulation (the engine's step) and software drawing are timed apart; each
// reports its heap allocations per frame, which the steady game should keep at zero.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/presentation.h"
#include "app/run_options.h"
#include "app/scenes.h"
#include "combat/bullets_manager.h"
#include "combat/enemy_manager.h"
#include "engine/settings.h"
#include "engine/sqlite_preferences.h"
#include "foundation/action_enums.h"
#include "foundation/action_manager_extension.h"
#include "foundation/contains.h"
#include "foundation/player_data.h"
#include "support/allocation_counter.h"
#include "support/test_folder.h"
#include "ui/ui_game_manager.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int Columns = 4;
constexpr int Rows = 5;
constexpr int WarmUpFrames = 600;  // 10 s: the waves fill the screen and the pools have grown

// A save with all 20 slots open: the weapon row at levels 25 to 28, the earning rows below.
void SeedFullBoard(const std::filesystem::path& folder) {
  engine::SqlitePreferences store(folder / "preferences.db");
  store.SetInt("PlayerLevel", 25);
  store.SetInt("PlayerLevelRound", 40);
  store.SetInt("PlayerHighLevelRound", 40);
  for (int x = 0; x < Columns; ++x) {
    for (int y = 0; y < Rows; ++y) {
      const int level = y == 0 ? 25 + x : 4 * y + x;
      store.SetInt("ItemStatic-" + std::to_string(x) + "-" + std::to_string(y), level);
    }
  }
}

// Moves every HUD counter so that each label is rebuilt this frame.
void ChangeEveryCounter(int frame) {
  PlayerData::Coins += 1.0;
  PlayerData::Diamonds += 1;
  PlayerData::Coca += 1.0;
  PlayerData::Exp = frame % std::max(Contains::ExpNeedReach, 1);
  ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUICoins);
  ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUIDiamonds);
  ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUICoca);
  if (UIGameManager* hud = UIGameManager::Instance) {
    hud->UpdateTextExp();
    hud->UpdateTextProfitPerSec();
  }
}

struct FullLoad {
  FullLoad()
      : settings({"--headless", "--save-dir", save.Path().string(), "--data-dir", SQUADRON_BENCH_DATA_DIR},
                 [](const std::string&) { return std::nullopt; }) {
    SeedFullBoard(save.Path());
    presentation = std::make_unique<app::Presentation>(settings);
    app::RegisterSceneArt(presentation->art());
    session = std::make_unique<app::GameSession>(settings, app::ReadRunOptions(settings));
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
      ChangeEveryCounter(frame);
      session->Frame(FrameSeconds);
      presentation->Draw(session->engine());
    }
  }
  ~FullLoad() {
    session.reset();  // the engine's objects go before the caches they drew with
    presentation.reset();
  }

  void Report(benchmark::State& state, std::size_t allocations, long long frames) const {
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["enemies"] = EnemyManager::Instance != nullptr ? EnemyManager::Instance->size() : 0;
    state.counters["enemy_limit"] = EnemyManager::Instance != nullptr ? EnemyManager::Instance->ScreenLimit() : 0;
    state.counters["bullets"] = BulletsManager::Instance != nullptr ? BulletsManager::Instance->size() : 0;
  }

  engine::test_support::TestFolder save;
  engine::Settings settings;
  std::unique_ptr<app::Presentation> presentation;
  std::unique_ptr<app::GameSession> session;
};

void BM_FullLoadSimulation(benchmark::State& state) {
  FullLoad load;
  const engine::test_support::AllocationCounter allocations;
  long long frames = 0;
  for (auto _ : state) {
    ChangeEveryCounter(static_cast<int>(frames));
    load.session->Frame(FrameSeconds);
    ++frames;
  }
  load.Report(state, allocations.Count(), frames);
}
BENCHMARK(BM_FullLoadSimulation)->Unit(benchmark::kMicrosecond);

// The `share` (0..1) of frames drawn at most this fast, in microseconds.
double DrawPercentile(std::vector<double> micros, double share) {
  if (micros.empty()) return 0;
  const auto at = micros.begin() + static_cast<long>(share * static_cast<double>(micros.size() - 1));
  std::nth_element(micros.begin(), at, micros.end());
  return *at;
}

// Software drawing of the frame, timed frame by frame: the median and the 99th percentile show
// the usual frame and the slow one (a label re-rendered, a stretch made anew) apart.
void BM_FullLoadDrawing(benchmark::State& state) {
  FullLoad load;
  long long frames = 0;
  std::size_t allocated = 0;
  std::vector<double> draw_micros;
  draw_micros.reserve(1 << 16);
  for (auto _ : state) {
    state.PauseTiming();
    ChangeEveryCounter(static_cast<int>(frames));
    load.session->Frame(FrameSeconds);
    state.ResumeTiming();
    const engine::test_support::AllocationCounter allocations;
    const auto start = std::chrono::steady_clock::now();
    load.presentation->Draw(load.session->engine());
    const auto end = std::chrono::steady_clock::now();
    allocated += allocations.Count();
    draw_micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    ++frames;
  }
  load.Report(state, allocated, frames);
  state.counters["draw_median_us"] = DrawPercentile(draw_micros, 0.5);
  state.counters["draw_p99_us"] = DrawPercentile(draw_micros, 0.99);
}
BENCHMARK(BM_FullLoadDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
