#pragma once

#include <memory>

#include "engine/main_thread_queue.h"
#include "foundation/save_keeper.h"

namespace engine {
class AudioDevice;
class FakeClock;
class Settings;
}  // namespace engine

namespace app {

struct RunOptions;

// One running game: the engine with the services this run uses (a fake clock and a seeded random
// source when headless, the saved-game store of the save folder), the audio output with the sound
// service and its synthesised clips (on SDL's dummy driver when headless), the objects that live
// across scenes (the UI pointer, the reward backend's door), the registered scenes, and what one
// frame does. The first scene is the setting "scene" (by default the loading screen in a window,
// the game when headless: FirstScene).
class GameSession {
 public:
  GameSession(const engine::Settings& settings, const RunOptions& options);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  engine::Engine& engine() { return *engine_; }
  // The clock a headless run moves; nullptr in a window run.
  engine::FakeClock* fakeClock() { return fakeClock_; }
  // The audio output the sound service plays on.
  engine::AudioDevice& audio() { return *audio_; }

  // Plays one frame that took the given seconds, hands the backend's answers to the game, and keeps
  // the save up to date (SaveKeeper).
  void Frame(float seconds);
  // The way out of the run, whichever it is: saves what the game holds and stamps the last-online
  // time (SaveKeeper::Quit). Call it once, when no more frames will be played.
  void Quit();

 private:
  // Answers of the backend client's worker thread wait here for the main thread; it outlives the
  // engine, whose objects own the client.
  engine::MainThreadQueue mainThread_;
  engine::FakeClock* fakeClock_ = nullptr;      // owned by the engine
  std::unique_ptr<engine::AudioDevice> audio_;  // before the engine, so it outlives the objects that play on it
  std::unique_ptr<engine::Engine> engine_;
  SaveKeeper saveKeeper_;
};

}  // namespace app
