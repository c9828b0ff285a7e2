/*
 * Applies the monkey's steps to a headless run, records them in that order, then copies the frame
 * count, which thus outlives the run.
 */
#include "monkey_run.h"

#include "app/run_options.h"

namespace app {

MonkeyRun::MonkeyRun(const engine::Settings& settings, const RunOptions& options, std::uint64_t monkeySeed,
                     engine::UtcTime now)
    : session_(std::make_unique<GameSession>(settings, options)), monkey_(session_->engine(), monkeySeed) {
  session_->fakeClock()->Set(now);
  run_ = std::make_unique<HeadlessRun>(session_->engine(), *session_->fakeClock(), std::vector<ScriptStep>{},
                                       options.frameSeconds, [this](float seconds) { session_->Frame(seconds); });
  PlayQuietFrame();
}

void MonkeyRun::PlayFrame() {
  // Finished frames plus one: the first call after the constructor's frame asks for frame 2.
  for (const ScriptStep& step : monkey_.StepsFor(framesPlayed_ + 1)) {
    run_->Apply(step);
    played_.push_back(step);
  }
  PlayQuietFrame();
}

void MonkeyRun::PlayQuietFrame() {
  run_->PlayFrame();
  framesPlayed_ = run_->framesPlayed();
}

void MonkeyRun::Close() {
  // Goes first, as its engine, clock and callback all lean on the session.
  run_.reset();
  session_.reset();
}

}  // namespace app
