// A frame of the game at full load: every slot of the board open and filled, the weapon row at
// high plane levels and firing, the enemy waves at their screen limit with bullets in flight, and
// every HUD counter changing each frame. Simulation (the engine's step) and software drawing are
// timed apart; each reports its heap allocations per frame, which the steady game should keep at
// zero, and the enemies and bullets alive on average, which show that the load is really there.
//
// The simulated frames write the save as the game does: the balances once a second of real time
// (SaveKeeper), besides the writes the game's own events make. The simulation reports each frame's
// time as median and p99, and the frames that wrote the balances apart: how many, their
// allocations and their median time. Its instructions per frame, a measure
// that a busy machine does not disturb, are the total that
//   valgrind --tool=callgrind --toggle-collect='*PlayMeasuredFrame*' squadron_bench --benchmark_filter=Simulation
// reports, divided by the 3600 frames measured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/game_settings.h"
#include "app/headless_run.h"
#include "app/presentation.h"
#include "app/run_options.h"
#include "app/scenes.h"
#include "combat/bullets_manager.h"
#include "combat/enemy_manager.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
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
constexpr int WarmUpFrames = 600;      // 10 s: the waves fill the screen
constexpr int SettleFrames = 1800;     // half a minute more, undrawn, before the simulation is measured
constexpr int MeasuredFrames = 3600;   // one minute of game time
constexpr int HeadlessFrames = 36000;  // ten minutes of game time
// A round late enough that an enemy takes many hits of planes 25 to 28 (its hit points grow with
// the round, their damage with the plane level), so the waves stay at their screen limit instead
// of dying as soon as they come into reach.
constexpr int LateRound = 2'000'000'000;

// A save with all 20 slots open: the weapon row at levels 25 to 28, the earning rows below.
void SeedFullBoard(const std::filesystem::path& folder) {
  engine::SqlitePreferences store(folder / "preferences.db");
  store.SetInt("PlayerLevel", 25);
  store.SetInt("PlayerLevelRound", LateRound);
  store.SetInt("PlayerHighLevelRound", LateRound);
  for (int x = 0; x < Columns; ++x) {
    for (int y = 0; y < Rows; ++y) {
      const int level = y == 0 ? 25 + x : 4 * y + x;
      store.SetInt("ItemStatic-" + std::to_string(x) + "-" + std::to_string(y), level);
    }
  }
}

// Enemies that live long enough to fill the screen reach the board's death line, and a lost wave
// clears the screen; with the line's trigger off they go past it and come round again from the top.
void SwitchOffDeathLine(engine::Engine& engine) {
  engine::GameObject* line = engine::Find(engine, "Death Zone");
  engine::Collider* trigger = line != nullptr ? line->GetComponent<engine::Collider>() : nullptr;
  if (trigger == nullptr) throw std::runtime_error("full load: the game scene has no \"Death Zone\" trigger");
  trigger->SetEnabled(false);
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

// One simulated frame: every HUD counter moves, then the session plays the frame.
void PlayFrame(app::GameSession& session, int frame) {
  ChangeEveryCounter(frame);
  session.Frame(FrameSeconds);
}

// The same, out of line so that callgrind can count the simulation benchmark's frames alone.
[[gnu::noinline]] void PlayMeasuredFrame(app::GameSession& session, int frame) { PlayFrame(session, frame); }

// The enemies and bullets alive, sampled after every measured frame.
struct WaveLoad {
  void Sample() {
    const EnemyManager* enemies = EnemyManager::Instance;
    const BulletsManager* bullets = BulletsManager::Instance;
    ++frames;
    if (enemies != nullptr) {
      enemyFrames += enemies->size();
      if (enemies->size() >= enemies->ScreenLimit()) ++framesAtLimit;
    }
    if (bullets != nullptr) bulletFrames += bullets->size();
  }

  void Report(benchmark::State& state) const {
    const auto perFrame = [this](long long total) {
      return frames > 0 ? static_cast<double>(total) / static_cast<double>(frames) : 0.0;
    };
    state.counters["enemies_avg"] = perFrame(enemyFrames);
    state.counters["enemy_limit"] = EnemyManager::Instance != nullptr ? EnemyManager::Instance->ScreenLimit() : 0;
    state.counters["at_limit_pct"] = 100.0 * perFrame(framesAtLimit);
    state.counters["bullets_avg"] = perFrame(bulletFrames);
  }

  long long frames = 0;
  long long enemyFrames = 0;
  long long framesAtLimit = 0;
  long long bulletFrames = 0;
};

struct FullLoad {
  FullLoad()
      : settings(app::GameSettings(),
                 {"--headless", "--save-dir", save.Path().string(), "--data-dir", SQUADRON_BENCH_DATA_DIR}) {
    SeedFullBoard(save.Path());
    presentation = std::make_unique<app::Presentation>(settings);
    app::RegisterSceneArt(presentation->art());
    PrepareAsTheLoadingScreenDoes();
    session = std::make_unique<app::GameSession>(settings, app::ReadRunOptions(settings));
    if (PlayerData::LevelRound != LateRound) throw std::runtime_error("full load: the saved round was not loaded");
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
      PlayFrame(*session, frame);
      if (frame == 0) SwitchOffDeathLine(session->engine());  // the first frame built the scene
      presentation->Draw(session->engine());
    }
  }
  // A headless run starts straight into the game; a player's run made the art and the room for
  // labels behind the loading screen first, a slice a frame.
  void PrepareAsTheLoadingScreenDoes() {
    const auto start = std::chrono::steady_clock::now();
    while (presentation->PrepareForPlay() < 1.0f) ++preparingFrames;
    ++preparingFrames;
    preparingMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  ~FullLoad() {
    session.reset();  // the engine's objects go before the caches they drew with
    presentation.reset();
  }

  void Frame(int frame) {
    PlayFrame(*session, frame);
    waves.Sample();
  }

  void Report(benchmark::State& state, std::size_t allocations, long long frames) const {
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    waves.Report(state);
  }

  engine::test_support::TestFolder save;
  engine::Settings settings;
  std::unique_ptr<app::Presentation> presentation;
  std::unique_ptr<app::GameSession> session;
  WaveLoad waves;
  int preparingFrames = 0;
  double preparingMilliseconds = 0.0;
};

// Plays on without drawing until the simulation is steady: the art that the warm-up drew and no
// frame draws any more is let go at the game's second clean-up (one every 15 s), and the lists the
// physics and the routines keep reach the sizes this load needs.
void Settle(FullLoad& load) {
  for (int frame = 0; frame < SettleFrames; ++frame) PlayFrame(*load.session, WarmUpFrames + frame);
}

// The time that the given share of the frames stayed within (nearest rank); sorts the times.
double Percentile(std::vector<double>& times, double share) {
  std::sort(times.begin(), times.end());
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(times.size())));
  return times[std::clamp<std::size_t>(rank, 1, times.size()) - 1];
}

// The balances as the save last received them: a frame that changes them wrote to the save.
std::array<double, 4> SavedBalances() {
  return {PlayerData::LastCoinSaved_, static_cast<double>(PlayerData::LastCoinUnitSaved_), PlayerData::LastCocaSaved_,
          static_cast<double>(PlayerData::LastCocaUnitSaved_)};
}

void BM_FullLoadSimulation(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  FullLoad load;
  Settle(load);
  std::vector<double> frameMicroseconds;
  std::vector<double> savingMicroseconds;
  frameMicroseconds.reserve(MeasuredFrames);
  savingMicroseconds.reserve(MeasuredFrames);
  std::size_t allocated = 0;
  std::size_t allocatedSaving = 0;
  int frames = 0;
  for (auto _ : state) {
    const std::array<double, 4> savedBefore = SavedBalances();
    const engine::test_support::AllocationCounter allocations;
    const Clock::time_point start = Clock::now();
    PlayMeasuredFrame(*load.session, frames);
    const double microseconds = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    const std::size_t frameAllocations = allocations.Count();
    frameMicroseconds.push_back(microseconds);
    allocated += frameAllocations;
    if (SavedBalances() != savedBefore) {
      savingMicroseconds.push_back(microseconds);
      allocatedSaving += frameAllocations;
    }
    load.waves.Sample();
    ++frames;
  }
  if (savingMicroseconds.empty()) return state.SkipWithError("no measured frame wrote the balances to the save");
  load.Report(state, allocated, frames);
  state.counters["median_us"] = Percentile(frameMicroseconds, 0.5);
  state.counters["p99_us"] = Percentile(frameMicroseconds, 0.99);
  state.counters["saving_frames"] = static_cast<double>(savingMicroseconds.size());
  state.counters["saving_allocs_per_frame"] =
      static_cast<double>(allocatedSaving) / static_cast<double>(savingMicroseconds.size());
  state.counters["saving_median_us"] = Percentile(savingMicroseconds, 0.5);
}
BENCHMARK(BM_FullLoadSimulation)->Unit(benchmark::kMicrosecond)->Iterations(MeasuredFrames);

// Software drawing of the frame, timed frame by frame: the median and the 99th percentile show
// the usual frame and the slow one (a label re-rendered, a stretch made anew) apart. The art was
// made before play (as behind the loading screen: prepare_frames slices, prepare_ms in all); a
// frame that still generates art (an enemy kind on screen for the first time, or back after the
// clean-up let its art go) would allocate inside the rasteriser: such frames are counted apart
// (art_frames, 0 when the preparation covers all the art), and the other frames' allocations are
// the steady figure, 0 while the label pools made at start hold the busiest frames.
void BM_FullLoadDrawing(benchmark::State& state) {
  FullLoad load;
  long long frames = 0;
  long long artFrames = 0;
  std::size_t allocated = 0;
  std::size_t allocatedMakingArt = 0;
  std::vector<double> draw_micros;
  draw_micros.reserve(1 << 16);
  for (auto _ : state) {
    state.PauseTiming();
    load.Frame(static_cast<int>(frames));
    const int artBefore = load.presentation->art().LiveTextureCount();
    state.ResumeTiming();
    const engine::test_support::AllocationCounter allocations;
    const auto start = std::chrono::steady_clock::now();
    load.presentation->Draw(load.session->engine());
    const auto end = std::chrono::steady_clock::now();
    const std::size_t frameAllocations = allocations.Count();
    state.PauseTiming();
    allocated += frameAllocations;
    if (load.presentation->art().LiveTextureCount() > artBefore) {
      ++artFrames;
      allocatedMakingArt += frameAllocations;
    }
    state.ResumeTiming();
    draw_micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    ++frames;
  }
  load.Report(state, allocated, frames);
  state.counters["prepare_frames"] = load.preparingFrames;
  state.counters["prepare_ms"] = load.preparingMilliseconds;
  state.counters["art_frames"] = static_cast<double>(artFrames);
  state.counters["steady_allocs_per_frame"] =
      frames > artFrames ? static_cast<double>(allocated - allocatedMakingArt) / static_cast<double>(frames - artFrames)
                         : 0.0;
  state.counters["draw_median_us"] = Percentile(draw_micros, 0.5);
  state.counters["draw_p99_us"] = Percentile(draw_micros, 0.99);
}
BENCHMARK(BM_FullLoadDrawing)->Unit(benchmark::kMicrosecond);

// The full board played as `squadron --headless` plays it: each frame moves the fake clock by the
// fixed frame time, then the session plays it (no HUD counters forced, no drawing). Reports how
// many seconds of game time go by in one second of the machine's.
void BM_HeadlessFullBoard(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  FullLoad load;
  Settle(load);
  app::HeadlessRun run(load.session->engine(), *load.session->fakeClock(), {}, FrameSeconds,
                       [&load](float seconds) { load.session->Frame(seconds); });
  double wallSeconds = 0.0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    run.PlayFrames(HeadlessFrames);
    wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  const double gameSeconds = static_cast<double>(state.iterations()) * HeadlessFrames * FrameSeconds;
  state.counters["times_real_time"] = gameSeconds / wallSeconds;
}
BENCHMARK(BM_HeadlessFullBoard)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
