/*
 * Starts real child programs through RunProgram and checks the outcome for a non-zero exit, a
 * success, a failed start, a death by signal and a long error output.
 */
#include "engine/program_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RunProgram, PassesEachArgumentAsItIsAndReportsHowTheProgramEnded) {
  // The shell here is only the program under test: the text after the script reaches it as one
  // argument, never read as commands.
  const engine::ProgramOutcome echoed =
      engine::RunProgram({"sh", "-c", "printf '%s' \"$1\" >&2; exit 3", "sh", "a; rm -rf / `x` $HOME \"q\""});
  // Exiting with 3 is not a success, yet it leaves the failure text empty; that text is filled
  // below for a failed start and for a signal.
  EXPECT_TRUE(echoed.started);
  EXPECT_EQ(echoed.exitCode, 3);
  EXPECT_FALSE(echoed.succeeded());
  EXPECT_EQ(echoed.errorOutput, "a; rm -rf / `x` $HOME \"q\"");
  EXPECT_EQ(echoed.failure, "");

  EXPECT_TRUE(engine::RunProgram({"true"}).succeeded());

  const engine::ProgramOutcome missing = engine::RunProgram({"squadron-no-such-program", "x"});
  EXPECT_FALSE(missing.started);
  EXPECT_EQ(missing.failure, "cannot start squadron-no-such-program: No such file or directory");

  const engine::ProgramOutcome killed = engine::RunProgram({"sh", "-c", "kill -TERM $$"});
  // The shell signals itself, so there is no exit code to report and -1 stands in.
  EXPECT_EQ(killed.exitCode, -1);
  EXPECT_EQ(killed.failure, "sh was ended by signal 15");

  const engine::ProgramOutcome talkative = engine::RunProgram({"sh", "-c", "head -c 100000 /dev/zero >&2"});
  EXPECT_TRUE(talkative.succeeded()) << "a long error output never blocks the program";
  // Of the 100000 bytes written, only 4096 are kept.
  EXPECT_EQ(talkative.errorOutput.size(), 4096u);
}

}  // namespace
