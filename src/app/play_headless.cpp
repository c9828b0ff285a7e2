/*
 * Runs a whole game off-screen, from options to exit code. Frames are played until the count is
 * reached or a quit signal comes, then the session quits, and the screenshot and digest follow. A
 * signal skips both of those, but not the session's quit.
 */
#include <iostream>

#include "app/game_session.h"
#include "app/headless_run.h"
#include "app/play.h"
#include "app/presentation.h"
#include "app/run_options.h"
#include "app/save_digest.h"
#include "app/scenes.h"
#include "engine/data_files.h"
#include "engine/log.h"
#include "engine/quit_signals.h"
#include "engine/sqlite_preferences.h"

namespace app {

int PlayHeadless(const engine::Settings& settings, const RunOptions& options, const FrameObserver& afterFrame) {
  std::vector<ScriptStep> script;
  // Read before anything is built, so a bad script throws before a session exists.
  if (!options.script.empty()) script = ParseInputScript(engine::ReadTextFile(options.script), options.script);
  {
    // Made before the session and so destroyed after it, since the engine's load work calls into
    // the presentation.
    Presentation presentation(settings);
    RegisterSceneArt(presentation.art());
    GameSession session(settings, options);
    presentation.PrepareDuringLoads(session.engine());
    HeadlessRun run(session.engine(), *session.fakeClock(), std::move(script), options.frameSeconds,
                    [&session](float seconds) { session.Frame(seconds); });
    while (run.framesPlayed() < options.frames && engine::QuitSignal() == 0) {
      run.PlayFrame();
      if (afterFrame) afterFrame(session, run.framesPlayed());
    }
    session.Quit();
    if (engine::QuitSignal() != 0) {
      engine::LogInfo("Stopped by signal {0} after {1} frames; the game is saved", engine::QuitSignal(),
                      run.framesPlayed());
    } else if (!options.screenshot.empty()) {
      // The loop never calls Draw, so the last frame is drawn here, just before it is saved.
      presentation.Draw(session.engine());
      presentation.canvas().SaveScreenshot(options.screenshot);
      engine::LogInfo("Saved {0} after {1} frames", options.screenshot, run.framesPlayed());
    }
  }
  // Once the session has gone, so that what it writes on its way out counts too. Alone on standard
  // output (the log goes to standard error), for scripts to compare.
  if (options.digest && engine::QuitSignal() == 0) {
    std::cout << SaveDigest(engine::SqlitePreferences::DefaultFile(settings)) << '\n';
  }
  return engine::QuitExitCode();
}

}  // namespace app
