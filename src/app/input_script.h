#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One scripted step of a headless run, applied at the start of its frame.
struct ScriptStep {
  enum class Kind { Press, Move, Release, Back, AdvanceClock };
  long long frame = 0;  // 1 = the first frame
  Kind kind = Kind::Press;
  float x = 0.0f;  // screen point in logical pixels, origin top-left
  float y = 0.0f;
  double seconds = 0.0;  // AdvanceClock: how far the fake clock jumps
  int line = 0;          // where the step was written, for errors found while it is played
};

// A script that names its line and what was wrong with it.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a headless-run script: one step per line, "<frame> press|move|release <x> <y>", "<frame> back"
// (the back key, Esc) or "<frame> clock <seconds>", with blank lines and "#" comments. Numbers must be finite, and a clock
// step at most engine::FakeClock::LongestStepSeconds either way. Steps come back sorted by frame,
// keeping the written order within a frame. The source name is used in error messages.
std::vector<ScriptStep> ParseInputScript(std::string_view text, std::string_view sourceName);

}  // namespace app
