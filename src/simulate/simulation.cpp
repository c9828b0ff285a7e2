/*
 * Plays a strategy through the game, session by session, and turns it into CSV rows and totals.
 * The strategy's schedule gives the spans; each one builds a fresh GameSession over the shared
 * save folder, sets the fake clock, then steps player, game and recorder frame by frame. The
 * recorder and the result live outside the loop, so they gather over all spans, while the session,
 * its runner and its player end with their span.
 */
#include "simulate/simulation.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/game_settings.h"
#include "app/headless_run.h"
#include "app/run_options.h"
#include "engine/clock.h"
#include "engine/settings.h"
#include "simulate/strategy.h"

namespace {

constexpr double ProgressEverySeconds = 600.0;

// The game's settings for a run: headless over the run's save, off the reward backend (its answers
// come whenever the network brings them, which no run could repeat), every video available.
engine::Settings GameSettingsFor(const SimulationDef& def) {
  return engine::Settings(app::GameSettings(),
                          {"--headless", "--save-dir", def.saveDir.string(), "--data-dir", def.dataDir.string(),
                           "--seed", std::to_string(def.seed), "--dt", std::to_string(def.frameSeconds),
                           "--backend-url=", "--backend-pass-phrase=", "--rewarded-ads=on", "--ad-fill-rate", "100"});
}

}  // namespace

SimulationResult Simulation::Run(std::ostream& csv, const std::function<void(double)>& progress) {
  // Wiping the folder once, before the first session, keeps an earlier run's progress out; later
  // spans must find the save that the span before them left.
  std::filesystem::remove_all(def_.saveDir);
  std::filesystem::create_directories(def_.saveDir);
  const engine::Settings settings = GameSettingsFor(def_);
  const app::RunOptions options = app::ReadRunOptions(settings, def_.dataDir.string());

  SimulationResult result;
  RunRecorder recorder(csv, def_.sampleSeconds);
  const auto started = std::chrono::steady_clock::now();
  const auto startOfRun = engine::FakeClock::DefaultStart;
  double play = 0.0;
  double nextProgress = ProgressEverySeconds;
  for (const PlaySpan& span : ScheduleOf(*def_.strategy, def_.seconds)) {
    app::GameSession session(settings, options);
    engine::FakeClock& clock = *session.fakeClock();
    clock.Set(startOfRun + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                               std::chrono::duration<double>(span.start)));
    app::HeadlessRun run(session.engine(), clock, {}, def_.frameSeconds,
                         [&session](float seconds) { session.Frame(seconds); });
    SimulatedPlayer player(session.engine(), *def_.strategy, result.tally);
    recorder.Opened(span.start);
    // Rounding matters because the frame time is a float: 600 s over 1/30 comes to just under
    // 18000, which a plain cast would cut to 17999.
    const auto frames = static_cast<long long>(std::llround((span.end - span.start) / def_.frameSeconds));
    for (long long frame = 1; frame <= frames; ++frame) {
      // Worked out from the frame number rather than summed, so rounding errors do not pile up;
      // now includes the gaps between sessions, play only the time the game was open.
      const double now = span.start + static_cast<double>(frame) * def_.frameSeconds;
      player.Frame(now);
      run.PlayFrame();
      play += def_.frameSeconds;
      recorder.Observe(now, play);
      if (progress && now >= nextProgress) {
        progress(now);
        nextProgress += ProgressEverySeconds;
      }
    }
    player.Leave(span.end);
    result.frames += frames;
    if (result.skippedActions.empty()) result.skippedActions = SimulatedPlayer::SkippedActions(*def_.strategy);
    session.Quit();
    recorder.Closed(span.end);
  }
  result.facts = recorder.facts();
  // The run covers its whole length even when the game was closed at its end.
  result.facts.runSeconds = def_.seconds;
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}
