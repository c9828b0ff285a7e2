/*
 * Runs HeadlessRun over a real engine with a fake clock and short inline scripts. The run applies
 * the script's steps and calls back into engine::Step, and a probe component records the pointer
 * from inside Update, where game code would read it. The tests then compare the probe's notes and
 * the clock with what the script asked for.
 */
#include "app/headless_run.h"
#include "engine/clock.h"
#include "engine/engine_services.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/time.h"
#include "harness/owned_engine.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/engine_calls.h"

namespace app {
namespace {

// Notes what the pointer did on each frame, as a component would see it.
struct PointerProbe : engine::Component {
  std::vector<std::string> seen;
  void Update() override {
    const auto& input = engine::InputOf(engine());
    const auto at = input.pointerPosition();
    const auto frame = std::to_string(engine::TimeOf(engine()).frameCount);
    // Only the press and release edges are noted, so the move on frame 3 of the script leaves no
    // entry.
    if (input.pressedThisFrame())
      seen.push_back(frame + " press " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
    if (input.releasedThisFrame())
      seen.push_back(frame + " release " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
  }
};

TEST(HeadlessRun, AppliesScriptStepsAtTheStartOfTheirFrames) {
  auto clock = std::make_unique<engine::FakeClock>();
  // The reference is taken before the unique_ptr is moved into the engine; the clock object stays
  // at the same address, so it remains valid while the engine lives.
  engine::FakeClock& fakeClock = *clock;
  engine::test_support::OwnedEngine engine({.clock = std::move(clock)});
  auto& probe = engine::CreateObject(engine, "probe").AddComponent<PointerProbe>();
  const auto start = fakeClock.UtcNow();

  HeadlessRun run(engine, fakeClock,
                  ParseInputScript("2 press 10 20\n3 move 30 40\n4 release 30 40\n5 clock 3600\n", "test"), 0.5f,
                  [&](float seconds) { engine::Step(engine, seconds); });
  run.PlayFrames(3);
  // Frame 3 has played by now too, and the list still has one entry because the pointer merely
  // moved.
  EXPECT_EQ(probe.seen, (std::vector<std::string>{"2 press 10,20"}));
  run.PlayFrames(2);
  EXPECT_EQ(probe.seen, (std::vector<std::string>{"2 press 10,20", "4 release 30,40"}));
  EXPECT_EQ(run.framesPlayed(), 5);
  // Five frames of half a second, plus the scripted hour.
  EXPECT_EQ(fakeClock.UtcNow() - start, std::chrono::seconds(3600) + std::chrono::milliseconds(2500));
}

TEST(HeadlessRun, AClockStepTheClockCannotHoldNamesItsLine) {
  auto clock = std::make_unique<engine::FakeClock>();
  engine::FakeClock& fakeClock = *clock;
  engine::test_support::OwnedEngine engine({.clock = std::move(clock)});
  // Each step is short enough on its own; together they pass the clock's latest instant.
  HeadlessRun run(engine, fakeClock, ParseInputScript("1 clock 4e9\n# later\n2 clock 4e9\n", "test"), 0.5f,
                  [&](float seconds) { engine::Step(engine, seconds); });
  run.PlayFrame();
  const auto before = fakeClock.UtcNow();
  try {
    run.PlayFrame();
    ADD_FAILURE() << "the clock moved past what it can show";
  } catch (const ScriptError& error) {
    EXPECT_NE(std::string(error.what()).find("script line 3: the fake clock cannot move by 4000000000 s"),
              std::string::npos)
        << error.what();
  }
  // The refused step leaves the clock wholly untouched: neither the jump nor the frame's own half
  // second has been added.
  EXPECT_EQ(fakeClock.UtcNow(), before);
}

}  // namespace
}  // namespace app
