/*
 * Plays a script at a fixed frame time. Each frame first applies the steps that are due, then
 * advances the fake clock, then runs the caller's playFrame, so a step's input is fed before the
 * frame it names.
 */
#include "app/headless_run.h"

#include <stdexcept>
#include <string>

#include "engine/clock.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/input.h"

namespace app {

HeadlessRun::HeadlessRun(engine::Engine& engine, engine::FakeClock& clock, std::vector<ScriptStep> script,
                         float frameSeconds, std::function<void(float)> playFrame)
    : engine_(engine),
      clock_(clock),
      script_(std::move(script)),
      frameSeconds_(frameSeconds),
      playFrame_(std::move(playFrame)) {}

void HeadlessRun::PlayFrame() {
  // Frames count from 1. The script must be sorted by frame, since a step placed behind a later
  // one waits for it.
  const long long frame = framesPlayed_ + 1;
  while (nextStep_ < script_.size() && script_[nextStep_].frame <= frame) Apply(script_[nextStep_++]);
  // The fake clock follows the fixed frame time, so timers based on "now" run as in real play.
  clock_.AdvanceSeconds(frameSeconds_);
  playFrame_(frameSeconds_);
  framesPlayed_ = frame;
}

// Continues from the frames already played; a count of zero or less plays none.
void HeadlessRun::PlayFrames(long long count) {
  for (long long i = 0; i < count; ++i) PlayFrame();
}

void HeadlessRun::Apply(const ScriptStep& step) {
  using Kind = ScriptStep::Kind;
  const engine::Vec2 point{step.x, step.y};
  switch (step.kind) {
    case Kind::Press:
      engine::InputOf(engine_).Feed({engine::PointerPhase::Down, point});
      break;
    case Kind::Move:
      engine::InputOf(engine_).Feed({engine::PointerPhase::Move, point});
      break;
    case Kind::Release:
      engine::InputOf(engine_).Feed({engine::PointerPhase::Up, point});
      break;
    case Kind::Back:
      engine::InputOf(engine_).FeedBack();
      break;
    case Kind::AdvanceClock:
      try {
        // This jump comes on top of the frame's own advance.
        clock_.AdvanceSeconds(step.seconds);
      } catch (const std::out_of_range& error) {
        // Rethrown with the step's line, so the caller can tell which jump the clock refused.
        throw ScriptError("script line " + std::to_string(step.line) + ": " + error.what());
      }
      break;
  }
}

}  // namespace app
