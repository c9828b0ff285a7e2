// The balance simulator: plays a strategy for a stretch of game time headless and writes its CSV and
// its summary (tools/simulate runs the three strategies and plots them).
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/log.h"
#include "engine/setting_declaration.h"
#include "engine/settings.h"
#include "simulate/run_summary.h"
#include "simulate/simulation.h"
#include "simulate/strategy.h"

namespace {

constexpr engine::TextSetting kStrategy{
    .name = "strategy", .help = "how to play: active, casual or idle", .fallback = "active", .valueName = "NAME"};
// The ceiling of 1440 hours is 60 days of game time. Zero would leave no run to play, which
// aboveMinimum is there to exclude.
constexpr engine::NumberSetting kHours{.name = "hours",
                                       .help = "game time to simulate",
                                       .fallback = 1.0f,
                                       .minimum = 0.0f,
                                       .maximum = 24.0f * 60.0f,
                                       .aboveMinimum = true,
                                       .valueName = "H"};
constexpr engine::WholeNumberSetting kSeed{.name = "seed", .help = "seed of the game's random source", .fallback = 1};
// The run divides each span by this to count its frames, so it has to be greater than zero. The
// same value is passed on to the game as its own --dt.
constexpr engine::NumberSetting kFrameSeconds{.name = "dt",
                                              .help = "game seconds per frame",
                                              .fallback = 1.0f / 30.0f,
                                              .minimum = 0.0f,
                                              .maximum = 0.1f,
                                              .aboveMinimum = true,
                                              .valueName = "S"};
constexpr engine::NumberSetting kSampleSeconds{.name = "sample-seconds",
                                               .help = "game seconds between rows of the CSV",
                                               .fallback = 60.0f,
                                               .minimum = 0.0f,
                                               .maximum = 86400.0f,
                                               .aboveMinimum = true,
                                               .valueName = "S"};
constexpr engine::TextSetting kOut{.name = "out",
                                   .help = "folder for <strategy>.csv, <strategy>-summary.txt and the run's save",
                                   .fallback = "simulation",
                                   .valueName = "DIR"};
// shownDefault is only the wording for the help text, and there is no fallback; main tests Has and
// takes SQUADRON_DATA_DIR when the option was not given.
constexpr engine::TextSetting kDataDir{.name = "data-dir",
                                       .help = "folder of the game's tables",
                                       .valueName = "DIR",
                                       .shownDefault = "the data folder of the game's sources"};
// main builds its catalog from this list, so an option declared above must also be entered here to
// be part of the command line.
constexpr engine::SettingDeclaration kSimulateSettings[] = {&kStrategy, &kHours,          &kSeed,   &kFrameSeconds,
                                                            &kSampleSeconds, &kOut, &kDataDir};

}  // namespace

// Returns 0 after a finished run or a help request and 1 when a standard exception ends it, with
// the message on stderr; the summary goes to stdout, so the two can be redirected apart.
int main(int argc, char** argv) {
  try {
    // Only the command line: a player's settings file is for playing, not for a repeatable run.
    const engine::Settings settings(engine::SettingCatalog({{"Simulation", kSimulateSettings}}),
                                    std::vector<std::string>(argv + 1, argv + argc));
    if (settings.HelpRequested()) {
      std::cout << settings.Help("squadron-simulate");
      return 0;
    }
    const Strategy* strategy = FindStrategy(settings.Get(kStrategy));
    if (strategy == nullptr) throw engine::SettingsError("--strategy must be active, casual or idle");
    const std::filesystem::path out = settings.Get(kOut);
    // Hours become seconds here, 1.5 giving 5400. The save folder carries the strategy's name, so
    // runs of different strategies can share an output folder although each wipes its own save at
    // the start.
    SimulationDef def{.strategy = strategy,
                      .seconds = static_cast<double>(settings.Get(kHours)) * 3600.0,
                      .seed = static_cast<std::uint64_t>(settings.Get(kSeed)),
                      .frameSeconds = settings.Get(kFrameSeconds),
                      .sampleSeconds = settings.Get(kSampleSeconds),
                      .saveDir = out / (std::string(strategy->name) + "-save"),
                      .dataDir = settings.Has(kDataDir) ? settings.Get(kDataDir) : SQUADRON_DATA_DIR};
    // Opening a file does not create its folder, so this comes first. Opening the CSV before the
    // run makes an unwritable path fail at once instead of after the simulation.
    std::filesystem::create_directories(out);
    const std::filesystem::path csvPath = out / (std::string(strategy->name) + ".csv");
    std::ofstream csv(csvPath);
    if (!csv) throw std::runtime_error("cannot write " + csvPath.string());
    // The game's own log lines would drown the progress: warnings and worse only.
    engine::SetMinimumLogLevel(engine::LogLevel::Warning);
    // A line a simulated hour, so that runs side by side stay readable.
    const SimulationResult result = Simulation(def).Run(csv, [&](double seconds) {
      // While reports come every 600 s, one per hour passes: 3600 leaves 0 and prints 1 h, 4200
      // leaves 600 and is dropped.
      if (static_cast<long long>(seconds) % 3600 < 600) {
        std::cerr << strategy->name << ": " << static_cast<long long>(seconds / 3600.0) << " of "
                  << settings.Get(kHours) << " h\n";
      }
    });
    // Opened only after Run returns, so a run that throws leaves a CSV but no new summary.
    std::ofstream summary(out / (std::string(strategy->name) + "-summary.txt"));
    WriteSummary(summary, def, result);
    WriteSummary(std::cout, def, result);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "squadron-simulate: " << error.what() << '\n';
    return 1;
  }
}
