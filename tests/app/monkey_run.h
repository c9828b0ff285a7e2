#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/game_session.h"
#include "app/headless_run.h"
#include "engine/clock.h"
#include "monkey_player.h"

namespace engine {
class Settings;
}

namespace app {

struct RunOptions;

// A headless game driven by a MonkeyPlayer, as the headless executable plays a script: the
// monkey's steps are applied at the start of their frame and kept, so that ScriptText(played())
// with the run's seed and frame time replays the run.
class MonkeyRun {
 public:
  // Opens the game over the settings' save with the fake clock at now and plays the first frame,
  // untouched, so that the scene is built and the board started.
  MonkeyRun(const engine::Settings& settings, const RunOptions& options, std::uint64_t monkeySeed,
            engine::UtcTime now = engine::FakeClock::DefaultStart);

  // Plays one frame with the monkey's steps for it.
  void PlayFrame();
  // Plays one frame without input.
  void PlayQuietFrame();
  // Ends the game: the session goes (so that another can open the save), what was played stays.
  void Close();

  GameSession& session() { return *session_; }
  const MonkeyPlayer& monkey() const { return monkey_; }
  long long framesPlayed() const { return framesPlayed_; }
  const std::vector<ScriptStep>& played() const { return played_; }

 private:
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<HeadlessRun> run_;
  MonkeyPlayer monkey_;
  std::vector<ScriptStep> played_;
  long long framesPlayed_ = 0;
};

}  // namespace app
