// The balance simulator's speed on a full board: the active player (its decisions every frame)
// and the game's step, no drawing, over ten minutes of game time from a mid-game save with all 20
// slots filled. Reports how many times faster than real time the game is played; a week of play
// per strategy in minutes asks for at least 2000 on one core.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/game_session.h"
#include "app/game_settings.h"
#include "app/headless_run.h"
#include "app/run_options.h"
#include "engine/settings.h"
#include "engine/sqlite_preferences.h"
#include "simulate/simulated_player.h"
#include "simulate/strategy.h"
#include "support/test_folder.h"

namespace {

constexpr float FrameSeconds = 1.0f / 30.0f;  // the simulator's frame: the battery saver's 30 a second
constexpr long long Frames = 18000;  // ten minutes of game time

// Every slot open and filled, the weapon row at levels 12 to 15, a round that needs them.
void SeedMidGame(const std::filesystem::path& folder) {
  engine::SqlitePreferences store(folder / "preferences.db");
  store.SetInt("PlayerLevel", 25);
  store.SetInt("PlayerLevelRound", 30);
  store.SetInt("PlayerHighLevelRound", 30);
  store.SetString("PlayerCoins", "1000");
  store.SetInt("PlayerCoinsUnit", 3);
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 5; ++y) {
      store.SetInt("ItemStatic-" + std::to_string(x) + "-" + std::to_string(y), y == 0 ? 12 + x : 2 * y + x);
    }
  }
}

void BM_SimulatedActivePlayerOnAFullBoard(benchmark::State& state) {
  for (auto _ : state) {
    const engine::test_support::TestFolder save;
    SeedMidGame(save.Path());
    const engine::Settings settings(app::GameSettings(), {"--headless", "--save-dir", save.Path().string(), "--data-dir",
                                                          SQUADRON_BENCH_DATA_DIR, "--backend-url=",
                                                          "--backend-pass-phrase="});
    app::GameSession session(settings, app::ReadRunOptions(settings));
    app::HeadlessRun run(session.engine(), *session.fakeClock(), {}, FrameSeconds,
                         [&session](float seconds) { session.Frame(seconds); });
    PlayerTally tally;
    SimulatedPlayer player(session.engine(), *FindStrategy("active"), tally);
    const auto started = std::chrono::steady_clock::now();
    for (long long frame = 1; frame <= Frames; ++frame) {
      player.Frame(static_cast<double>(frame) * FrameSeconds);
      run.PlayFrame();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    state.SetIterationTime(wall);
    state.counters["times_real_time"] = static_cast<double>(Frames) * FrameSeconds / wall;
    state.counters["us_per_frame"] = wall / static_cast<double>(Frames) * 1e6;
    state.counters["merges"] = tally.merges;
  }
}
BENCHMARK(BM_SimulatedActivePlayerOnAFullBoard)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
