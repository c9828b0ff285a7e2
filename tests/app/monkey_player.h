#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/input_script.h"
#include "engine/random.h"
#include "engine/vec2.h"

namespace engine {
class Engine;
}

namespace app {

// A monkey for soak runs of the game scene: seeded random taps, drags and long presses, and jumps of
// the clock (forward by seconds to days, now and then back by hours). It aims at what the scene
// shows when it decides (the board's slots, planes and boxes, the delete area, every active
// button) or at any point of the screen and a little beyond it, and never waits for the game to be
// ready. Each frame it hands out that frame's steps as script steps; a run applies them and keeps
// them, so a soak that fails can be written out with ScriptText and replayed by the headless
// executable with the same seed.
class MonkeyPlayer {
 public:
  MonkeyPlayer(engine::Engine& engine, std::uint64_t seed) : engine_(engine), random_(seed) {}

  // The steps for the given frame: a clock jump or a few pointer events, or none.
  std::vector<ScriptStep> StepsFor(long long frame);

  // True while the pointer is down.
  bool Holding() const { return holding_; }
  // Frames since the last pointer event.
  int QuietFrames() const { return quiet_; }

 private:
  struct Planned {
    ScriptStep::Kind kind;
    engine::Vec2 point;
    int after;  // frames after the previous planned step (0: in the same frame)
  };

  void Plan();
  void Tap(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to, int moves, int framesPerMove);
  void LongPress();
  engine::Vec2 Anywhere();
  engine::Vec2 AnySlot();
  engine::Vec2 AnyOccupant();
  std::optional<std::pair<engine::Vec2, engine::Vec2>> AnyPairToMerge();
  engine::Vec2 AnyButton();
  engine::Vec2 DeleteArea();
  engine::Vec2 Jitter(engine::Vec2 point, float radius);
  int Between(int min, int max) { return random_.Range(min, max + 1); }

  engine::Engine& engine_;
  engine::SeededRandom random_;
  std::deque<Planned> planned_;
  int wait_ = 0;
  double clockJump_ = 0.0;  // s, for the coming frame
  bool holding_ = false;
  int quiet_ = 0;
};

// The steps as a script the headless executable reads (--script).
std::string ScriptText(const std::vector<ScriptStep>& steps);

}  // namespace app
