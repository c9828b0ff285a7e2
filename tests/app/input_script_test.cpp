/*
 * Fixes the text format of input scripts by example: one test reads a well-formed script and
 * checks the resulting steps, the other feeds in broken ones and checks the error message. Scripts
 * are passed as strings along with a name, which the parser puts in front of its messages.
 */
#include "app/input_script.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(InputScript, ReadsStepsSortedByFrame) {
  const auto steps = ParseInputScript(
      "# drag a plane\n"
      "12 move 300 500.5\n"
      "10 press 270 480\n"
      "\n"
      "14 release 300 500  # let go\n"
      "14 clock 3600\n"
      "15 clock -7258118400\n"
      "16 back\n",
      "drag.txt");
  // Eight lines give six steps, since the comment line and the blank line produce none.
  ASSERT_EQ(steps.size(), 6u);
  // The press on frame 10 is written after the move on frame 12, so finding it first shows the
  // sorting.
  EXPECT_EQ(steps[0].frame, 10);
  EXPECT_EQ(steps[0].kind, ScriptStep::Kind::Press);
  EXPECT_EQ(steps[1].kind, ScriptStep::Kind::Move);
  EXPECT_FLOAT_EQ(steps[1].y, 500.5f);
  EXPECT_EQ(steps[2].kind, ScriptStep::Kind::Release) << "same frame keeps the written order";
  EXPECT_EQ(steps[3].kind, ScriptStep::Kind::AdvanceClock);
  EXPECT_DOUBLE_EQ(steps[3].seconds, 3600.0);
  EXPECT_EQ(steps[3].line, 6) << "a step remembers where it was written";
  EXPECT_DOUBLE_EQ(steps[4].seconds, -7258118400.0) << "the clock's whole range is one step";
  EXPECT_EQ(steps[5].kind, ScriptStep::Kind::Back);
}

TEST(InputScript, NamesTheLineOfABadStep) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // The expected texts are matched as substrings, so entries without "s.txt:" check the wording
  // alone. 1e39 is finite as a double but beyond a float's largest value, about 3.4e38, which is
  // why a screen point cannot hold it.
  const Case cases[] = {
      {"0 press 1 2", "s.txt:1: the frame must be a whole number from 1"},
      {"\nx press 1 2", "s.txt:2: the frame must be a whole number from 1"},
      {"3", "a step needs an action"},
      {"3 tap 1 2", "unknown action \"tap\""},
      {"3 press 1", "press takes a screen point"},
      {"3 move 1 y", "move takes a screen point"},
      {"3 clock", "clock takes one finite number of seconds"},
      {"3 back 1 2", "back takes nothing after it"},
      {"1 press 1 2\n3 move nan 2", "s.txt:2: move takes a screen point of two finite numbers"},
      {"3 release 1 -inf", "release takes a screen point of two finite numbers"},
      {"3 press 1 1e39", "press takes a screen point"},
      {"\n\n3 clock nan", "s.txt:3: clock takes one finite number of seconds"},
      {"3 clock inf", "clock takes one finite number of seconds"},
      {"3 clock -infinity", "clock takes one finite number of seconds"},
      {"4 clock 1e10", "s.txt:1: a clock step of more than 7258118400 seconds"},
      {"4 clock -1e10", "s.txt:1: a clock step of more than 7258118400 seconds"},
  };
  for (const Case& c : cases) {
    try {
      ParseInputScript(c.text, "s.txt");
      // A non-fatal failure lets the loop go on to the remaining cases.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ScriptError& error) {
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace app
