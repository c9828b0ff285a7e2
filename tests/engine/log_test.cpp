/*
 * Checks message formatting, the minimum level, and the capture that tests use to read log output.
 * A LogCapture collects lines from its construction on and puts the previous sink and level back
 * when it goes out of scope. That makes the sink and the level shared state, which the tests have
 * to leave as they found it.
 */
#include "engine/log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(Log, CaptureSeesFormattedLinesWithTheirLevel) {
  const LogCapture capture;
  LogInfo("Interstitial Ad called!");
  LogWarning("{0} > {1}(), log: {2}", "AdManager", "Show", "not ready");
  LogError("plain {0} kept when no arguments");
  const std::vector<LogCapture::Line> lines = capture.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].level, LogLevel::Info);
  EXPECT_EQ(lines[0].text, "Interstitial Ad called!");
  EXPECT_EQ(lines[1].text, "AdManager > Show(), log: not ready");
  EXPECT_EQ(lines[2].text, "plain {0} kept when no arguments");
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not ready"));
  EXPECT_FALSE(capture.Contains(LogLevel::Error, "not ready"));
}

TEST(Log, LinesBelowTheMinimumAreDropped) {
  const LogCapture capture;
  // The capture's destructor restores the earlier level, so this change ends with the test.
  SetMinimumLogLevel(LogLevel::Warning);
  LogDebug("d");
  LogInfo("i");
  LogWarning("w");
  LogError("e");
  const std::vector<LogCapture::Line> lines = capture.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "w");
  EXPECT_EQ(lines[1].text, "e");
}

TEST(Log, CaptureRestoresThePreviousSinkAndLevel) {
  std::vector<std::string> outer;
  const LogSink before = SetLogSink([&](LogLevel, std::string_view text) { outer.emplace_back(text); });
  SetMinimumLogLevel(LogLevel::Error);
  {
    const LogCapture capture;
    LogDebug("inner");
  }
  EXPECT_EQ(MinimumLogLevel(), LogLevel::Error);
  // Passes the restored Error level and lands in the outer sink, which shows that both came back.
  LogError("outer");
  SetLogSink(before);
  SetMinimumLogLevel(LogLevel::Info);
  EXPECT_EQ(outer, std::vector<std::string>{"outer"});
}

TEST(Log, LinesFromSeveralThreadsStayWhole) {
  const LogCapture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // t is copied because the loop goes on changing it while the thread runs.
    threads.emplace_back([t] {
      for (int i = 0; i < 100; ++i) LogInfo("thread {0} line {1}", t, i);
    });
  }
  // All 4 x 100 lines are written only once every thread has been joined.
  for (std::thread& thread : threads) thread.join();
  const std::vector<LogCapture::Line> lines = capture.Lines();
  ASSERT_EQ(lines.size(), 400u);
  // rfind with position 0 tests for a prefix, so a result of 0 means that the line starts with
  // "thread ".
  for (const LogCapture::Line& line : lines) EXPECT_EQ(line.text.rfind("thread ", 0), 0u) << line.text;
}

}  // namespace
}  // namespace engine
