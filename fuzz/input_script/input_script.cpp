// A headless run's input script: the text is read as a script and, when it reads, played on an
// engine with a fake clock for the frames its steps name, so every press, drag and clock jump
// reaches the input and the clock. A script the reader accepts must play without an error other
// than a clock step the clock cannot hold, which names its line.

#include <algorithm>
#include <memory>

#include "app/headless_run.h"
#include "app/input_script.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/engine_services.h"
#include "fuzz_support.h"

namespace {

// Frames played at most per input: enough for every step of a short script.
constexpr long long kMostFrames = 240;

class Player {
 public:
  Player() : engine_(Services()) { fuzz::SilenceLog(); }

  void Play(std::vector<app::ScriptStep> script) {
    clock_->Set(engine::FakeClock::DefaultStart);
    const long long frames = script.empty() ? 1 : std::min(script.back().frame, kMostFrames);
    app::HeadlessRun run(engine_, *clock_, std::move(script), 1.0f / 60.0f,
                         [this](float seconds) { engine_.Step(seconds); });
    try {
      run.PlayFrames(frames);
    } catch (const app::ScriptError& error) {
      fuzz::Require(std::string_view(error.what()).starts_with("script line "), "a playing error names its line");
    }
  }

 private:
  engine::EngineServices Services() {
    engine::EngineServices services;
    auto clock = std::make_unique<engine::FakeClock>();
    clock_ = clock.get();
    services.clock = std::move(clock);
    return services;
  }

  engine::FakeClock* clock_ = nullptr;
  engine::Engine engine_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Player player;
  std::vector<app::ScriptStep> script;
  try {
    script = app::ParseInputScript(fuzz::AsText(data, size), "fuzzed.txt");
  } catch (const app::ScriptError& error) {
    fuzz::Require(std::string_view(error.what()).starts_with("fuzzed.txt:"), "a reading error names its line");
    return 0;
  }
  fuzz::Require(std::is_sorted(script.begin(), script.end(),
                               [](const app::ScriptStep& a, const app::ScriptStep& b) { return a.frame < b.frame; }),
                "steps come sorted by frame");
  player.Play(std::move(script));
  return 0;
}
