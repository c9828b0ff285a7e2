/*
 * Routes log lines to one process-wide sink, or to stderr while none is installed. The minimum
 * level is an atomic read before the lock, so dropped lines never wait. One mutex covers both
 * replacing the sink and calling it, so a sink that logs would lock it twice. LogCapture installs
 * itself as the sink and reads its lines under that same mutex.
 */
#include "engine/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {

namespace {

// The logger is the one process-wide service below the Engine context: the backend's worker
// thread and code that runs before the context exists must be able to log.
std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

LogSink& CurrentSink() {
  static LogSink sink;
  return sink;
}

std::atomic<LogLevel>& Minimum() {
  static std::atomic<LogLevel> level{LogLevel::Info};
  return level;
}

void WriteToStandardError(LogLevel level, std::string_view text) {
  std::string line;
  // Brackets, space and newline take 4 characters and the longest name, "warning", takes 7: 11 in
  // all, so the line fits without growing.
  line.reserve(text.size() + 12);
  line.append("[").append(LogLevelName(level)).append("] ").append(text).push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "unknown";
}

LogSink SetLogSink(LogSink sink) {
  const std::lock_guard lock(SinkMutex());
  return std::exchange(CurrentSink(), std::move(sink));
}

void SetMinimumLogLevel(LogLevel level) { Minimum().store(level); }

LogLevel MinimumLogLevel() { return Minimum().load(); }

void Log(LogLevel level, std::string_view text) {
  if (level < MinimumLogLevel()) return;
  const std::lock_guard lock(SinkMutex());
  if (CurrentSink()) {
    CurrentSink()(level, text);
  } else {
    WriteToStandardError(level, text);
  }
}

// The sink keeps this object's address and may be called at once, so lines_ must stay declared,
// and thus built, before previousSink_.
LogCapture::LogCapture()
    : previousSink_(SetLogSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
      })),
      previousLevel_(MinimumLogLevel()) {
  SetMinimumLogLevel(LogLevel::Debug);
}

// Captures that overlap must end in reverse order, or the later one puts back a sink that points
// at a destroyed capture.
LogCapture::~LogCapture() {
  SetMinimumLogLevel(previousLevel_);
  SetLogSink(std::move(previousSink_));
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
  const std::lock_guard lock(SinkMutex());
  return lines_;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  const std::lock_guard lock(SinkMutex());
  for (const Line& line : lines_) {
    if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine
