/*
 * Reads the settings, then plays the game headless or in a window and returns that run's result as
 * the exit code. A help request prints the usage and ends with 0 before the run options are read;
 * a standard exception on the way is logged and ends with 1.
 */
#include <exception>
#include <iostream>

#include "app/game_settings.h"
#include "app/play.h"
#include "app/run_options.h"
#include "engine/log.h"
#include "engine/quit_signals.h"
#include "engine/render/presentation_warnings.h"
#include "engine/settings.h"

int main(int argc, char** argv) {
  try {
    const engine::Settings settings = engine::Settings::FromProcess(app::GameSettings(), argc, argv);
    if (settings.HelpRequested()) {
      std::cout << settings.Help("squadron");
      return 0;
    }
    const app::RunOptions options = app::ReadRunOptions(settings, SQUADRON_DATA_DIR);
    // Both hooks are in place before either play mode starts.
    engine::SetPresentationWarningHandler([](std::string_view warning) { engine::LogWarning("{0}", warning); });
    engine::CatchQuitSignals();
    return options.headless ? app::PlayHeadless(settings, options) : app::PlayInWindow(settings, options);
  } catch (const std::exception& error) {
    engine::LogError("squadron: {0}", error.what());
    return 1;
  }
}
