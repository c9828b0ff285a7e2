#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "app/input_script.h"

namespace engine {
class Engine;
class FakeClock;
}  // namespace engine

namespace app {

// Plays a game with no window: a fixed frame time, a fake clock and scripted pointer input. Each
// frame first applies the script's steps for that frame (pointer events go to the engine's input,
// clock jumps to the fake clock), then plays the frame itself.
class HeadlessRun {
 public:
  // playFrame plays one frame of the given seconds (usually the session's Frame).
  HeadlessRun(engine::Engine& engine, engine::FakeClock& clock, std::vector<ScriptStep> script, float frameSeconds,
              std::function<void(float seconds)> playFrame);

  // Plays the next frame; frames count from 1.
  void PlayFrame();
  void PlayFrames(long long count);
  long long framesPlayed() const { return framesPlayed_; }

  // Applies a step now, as the script's steps are applied at the start of their frame: for a
  // driver that decides its steps as the game goes (a monkey) and calls it before PlayFrame.
  void Apply(const ScriptStep& step);

 private:

  engine::Engine& engine_;
  engine::FakeClock& clock_;
  std::vector<ScriptStep> script_;
  std::size_t nextStep_ = 0;
  float frameSeconds_;
  std::function<void(float)> playFrame_;
  long long framesPlayed_ = 0;
};

}  // namespace app
