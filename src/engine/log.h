#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/format.h"

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// "debug", "info", "warning" or "error".
std::string_view LogLevelName(LogLevel level);

// Receives every line at or above the minimum level. Called under a lock, so lines from the
// backend's worker thread never interleave; a sink must not log itself.
using LogSink = std::function<void(LogLevel level, std::string_view text)>;

// Replaces the sink and returns the previous one; an empty sink restores the default, which
// writes "[level] text" lines to stderr.
LogSink SetLogSink(LogSink sink);

// Lines below this level are dropped before they are formatted (default Info).
void SetMinimumLogLevel(LogLevel level);
LogLevel MinimumLogLevel();

// Hands one plain text line to the sink.
void Log(LogLevel level, std::string_view text);

// Log(level, Format(pattern, args...)); with no arguments the text is logged as written.
template <typename... Arguments>
void LogFormat(LogLevel level, std::string_view pattern, const Arguments&... arguments) {
  if (level < MinimumLogLevel()) return;
  if constexpr (sizeof...(Arguments) == 0) {
    Log(level, pattern);
  } else {
    Log(level, Format(pattern, arguments...));
  }
}

template <typename... Arguments>
void LogDebug(std::string_view pattern, const Arguments&... arguments) {
  LogFormat(LogLevel::Debug, pattern, arguments...);
}
template <typename... Arguments>
void LogInfo(std::string_view pattern, const Arguments&... arguments) {
  LogFormat(LogLevel::Info, pattern, arguments...);
}
template <typename... Arguments>
void LogWarning(std::string_view pattern, const Arguments&... arguments) {
  LogFormat(LogLevel::Warning, pattern, arguments...);
}
template <typename... Arguments>
void LogError(std::string_view pattern, const Arguments&... arguments) {
  LogFormat(LogLevel::Error, pattern, arguments...);
}

// Collects every line logged while it lives (all levels) instead of printing it; restores the
// previous sink and level when destroyed. Meant for tests.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // A copy of the lines so far, oldest first.
  std::vector<Line> Lines() const;
  // True when a line at the level contains the fragment.
  bool Contains(LogLevel level, std::string_view fragment) const;

 private:
  std::vector<Line> lines_;
  LogSink previousSink_;
  LogLevel previousLevel_;
};

}  // namespace engine
