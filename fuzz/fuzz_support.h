#pragma once

// Shared pieces of the fuzz targets: each target is one LLVMFuzzerTestOneInput that feeds the bytes
// through the game's own reading code, with the sanitizers watching. A target aborts (a finding)
// when the code crashes, trips a sanitizer, lets an unexpected exception out, or breaks one of the
// promises the target checks with Require.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "engine/log.h"

namespace fuzz {

// The input as text; the bytes need not be UTF-8.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The game logs every refusal; a fuzz run would spend its time writing them. Every line is still
// formatted, as fuzzed texts reach the log too.
inline void SilenceLog() {
  engine::SetMinimumLogLevel(engine::LogLevel::Debug);
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});
}

// Stops the run as a finding when a promise of the code under test does not hold.
inline void Require(bool holds, std::string_view promise) {
  if (holds) return;
  std::cerr << "broken promise: " << promise << "\n";
  std::abort();
}

}  // namespace fuzz
