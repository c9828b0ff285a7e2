/*
 * Checks how queued pointer events and back key presses turn into the state a game reads on each
 * frame. Events go in through Feed or FeedBack and take effect at BeginFrame, which the tests call
 * themselves except where Engine::Step is under test. The table-driven cases pair the events fed
 * before each frame with the state expected after it, and the remaining tests cover Reset and the
 * back key queue.
 */
#include "engine/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"

namespace engine {
namespace {

constexpr PointerEvent Down(float x, float y, int id = 0) { return {PointerPhase::Down, {x, y}, id}; }
constexpr PointerEvent Move(float x, float y, int id = 0) { return {PointerPhase::Move, {x, y}, id}; }
constexpr PointerEvent Up(float x, float y, int id = 0) { return {PointerPhase::Up, {x, y}, id}; }

// What the game reads on one frame.
struct Seen {
  bool pressed;
  // State at the end of the frame, so a press and release within one frame gives pressed and
  // released but not held.
  bool held;
  bool released;
  Vec2 position;
  bool operator==(const Seen&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failed comparison prints
// readable fields.
void PrintTo(const Seen& s, std::ostream* os) {
  *os << "{pressed " << s.pressed << ", held " << s.held << ", released " << s.released << ", at ("
      << s.position.x << ", " << s.position.y << ")}";
}

struct PointerCase {
  std::string name;
  std::vector<std::vector<PointerEvent>> framesFed;  // events queued before each frame
  std::vector<Seen> expected;                        // what each frame reports
};

void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

class PointerTransitions : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerTransitions, FrameStateFollowsTheQueuedEvents) {
  const PointerCase& c = GetParam();
  Input input;
  // The expected list sets the number of frames. A case may feed fewer, and the frames left over
  // then run with nothing queued.
  for (std::size_t frame = 0; frame < c.expected.size(); ++frame) {
    if (frame < c.framesFed.size()) {
      for (const PointerEvent& event : c.framesFed[frame]) input.Feed(event);
    }
    input.BeginFrame();
    const Seen seen{input.pressedThisFrame(), input.held(), input.releasedThisFrame(), input.pointerPosition()};
    EXPECT_EQ(seen, c.expected[frame]) << "frame " << frame;
  }
}

// In PressAfterReleaseWaitsForTheNextFrame the second frame applies Up(2, 2) and stops at Down(3,
// 3), so the release is not hidden by a new press. The third frame then takes Down(3, 3) and Up(4,
// 4) together, which reads as pressed and released at (4, 4). The names double as test names, so
// they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Input, PointerTransitions,
    ::testing::Values(
        PointerCase{"PressHoldRelease",
                    {{Down(10, 20)}, {}, {Move(30, 40)}, {Up(35, 45)}, {}},
                    {{true, true, false, {10, 20}},
                     {false, true, false, {10, 20}},
                     {false, true, false, {30, 40}},
                     {false, false, true, {35, 45}},
                     {false, false, false, {35, 45}}}},
        PointerCase{"PressAndReleaseInOneFrame",
                    {{Down(5, 5), Up(6, 6)}, {}},
                    {{true, false, true, {6, 6}}, {false, false, false, {6, 6}}}},
        PointerCase{"PressAfterReleaseWaitsForTheNextFrame",
                    {{Down(1, 1)}, {Up(2, 2), Down(3, 3), Up(4, 4)}, {}, {}},
                    {{true, true, false, {1, 1}},
                     {false, false, true, {2, 2}},
                     {true, false, true, {4, 4}},
                     {false, false, false, {4, 4}}}},
        PointerCase{"SecondFingerIsIgnoredWhileTheFirstIsDown",
                    {{Down(1, 1, 0)}, {Down(9, 9, 1), Move(8, 8, 1), Up(7, 7, 1)}, {Up(2, 2, 0)}},
                    {{true, true, false, {1, 1}}, {false, true, false, {1, 1}}, {false, false, true, {2, 2}}}},
        PointerCase{"ReleaseWithoutPressAndRepeatedPressAreIgnored",
                    {{Up(1, 1)}, {Down(2, 2), Down(3, 3)}, {}},
                    {{false, false, false, {0, 0}}, {true, true, false, {2, 2}}, {false, true, false, {2, 2}}}},
        PointerCase{"HoverMovesThePointerWithoutAPress",
                    {{Move(100, 200)}},
                    {{false, false, false, {100, 200}}}}),
    [](const ::testing::TestParamInfo<PointerCase>& param) { return param.param.name; });

TEST(Input, EngineAppliesFedEventsAtTheStartOfTheFrame) {
  struct Reader : Component {
    std::vector<bool> pressed;
    void Update() override { pressed.push_back(engine().input().pressedThisFrame()); }
  };
  Engine engine;
  auto& reader = engine.CreateObject("reader").AddComponent<Reader>();
  // Queued before the first Step, so Update sees the press in that same step. The second step
  // reports false because a press counts as new for one frame.
  engine.input().Feed(Down(1, 1));
  engine.Step(0.016f);
  engine.Step(0.016f);
  EXPECT_EQ(reader.pressed, (std::vector<bool>{true, false}));
}

TEST(Input, ResetDropsAHeldPressAndQueuedEvents) {
  Input input;
  input.Feed(Down(1, 1));
  input.BeginFrame();
  // This release stays in the queue, so Reset has two things to drop: the press already applied
  // and the event still waiting.
  input.Feed(Up(2, 2));
  input.Reset();
  input.BeginFrame();
  EXPECT_FALSE(input.held());
  EXPECT_FALSE(input.releasedThisFrame());
}

TEST(Input, EachBackKeyPressIsSeenOnAFrameOfItsOwnAndResetDropsTheQueuedOnes) {
  Input input;
  input.FeedBack();
  input.FeedBack();
  std::vector<bool> seen;
  // One frame more than there are presses, to show that the queue runs dry.
  for (int frame = 0; frame < 3; ++frame) {
    input.BeginFrame();
    seen.push_back(input.backPressedThisFrame());
  }
  EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));

  input.FeedBack();
  input.FeedBack();
  // Applies the first press and leaves the second queued. The check right after Reset covers the
  // applied one, and the check after the next BeginFrame covers the queued one.
  input.BeginFrame();
  input.Reset();
  EXPECT_FALSE(input.backPressedThisFrame());
  input.BeginFrame();
  EXPECT_FALSE(input.backPressedThisFrame());
}

}  // namespace
}  // namespace engine
