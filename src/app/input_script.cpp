/*
 * Turns script text into steps in playing order. Each line loses its comment, is split into words
 * and is read as a frame number, an action and the action's arguments. The first bad line ends the
 * whole parse with a ScriptError, so a caller gets either every step or none. The sort at the end
 * lets a script list its frames in any order.
 */
#include "app/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/clock.h"

namespace app {
namespace {

// The words are views into the caller's text, so they are good only while that text lives. A run
// of blanks counts as one gap, and a carriage return counts as a blank, so files with Windows line
// endings read the same.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') ++at;
    if (at > start) words.push_back(line.substr(start, at - start));
  }
  return words;
}

template <class Number>
bool ParseNumber(std::string_view word, Number& out) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  // The whole word must be used up: "12x" stops at the x and is refused, and so is "1.5" as a
  // whole-number frame.
  return error == std::errc{} && end == word.data() + word.size();
}

// from_chars also reads "nan" and "inf", which no step can use.
template <class Number>
bool ParseFinite(std::string_view word, Number& out) {
  return ParseNumber(word, out) && std::isfinite(out);
}

}  // namespace

std::vector<ScriptStep> ParseInputScript(std::string_view text, std::string_view sourceName) {
  std::vector<ScriptStep> steps;
  int lineNumber = 0;
  std::size_t at = 0;
  // With <=, a text that ends in a newline gives one more, empty line, which is skipped. After the
  // last line "at" is size + 1, which ends the loop.
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const auto words = SplitWords(line);
    if (words.empty()) continue;

    // Always throws, so code after a failed size check never indexes a missing word. The line it
    // quotes has already lost its comment.
    auto fail = [&](const std::string& why) {
      std::ostringstream message;
      message << sourceName << ":" << lineNumber << ": " << why << " in \"" << line << "\"";
      throw ScriptError(message.str());
    };
    ScriptStep step;
    step.line = lineNumber;
    if (!ParseNumber(words[0], step.frame) || step.frame < 1) fail("the frame must be a whole number from 1");
    if (words.size() < 2) fail("a step needs an action after its frame");
    const std::string_view action = words[1];
    if (action == "clock") {
      step.kind = ScriptStep::Kind::AdvanceClock;
      if (words.size() != 3 || !ParseFinite(words[2], step.seconds)) fail("clock takes one finite number of seconds");
      if (std::abs(step.seconds) > engine::FakeClock::LongestStepSeconds) {
        fail("a clock step of more than " + std::to_string(static_cast<long long>(engine::FakeClock::LongestStepSeconds)) +
             " seconds either way cannot be held by the fake clock");
      }
    } else if (action == "back") {
      step.kind = ScriptStep::Kind::Back;
      if (words.size() != 2) fail("back takes nothing after it");
    } else {
      if (action == "press") {
        step.kind = ScriptStep::Kind::Press;
      } else if (action == "move") {
        step.kind = ScriptStep::Kind::Move;
      } else if (action == "release") {
        step.kind = ScriptStep::Kind::Release;
      } else {
        fail("unknown action \"" + std::string(action) + "\" (press, move, release, back or clock)");
      }
      if (words.size() != 4 || !ParseFinite(words[2], step.x) || !ParseFinite(words[3], step.y)) {
        fail(std::string(action) + " takes a screen point of two finite numbers: x y");
      }
    }
    steps.push_back(step);
  }
  // Stable, because a press and a release both written for frame 5 must stay in that order.
  std::stable_sort(steps.begin(), steps.end(),
                   [](const ScriptStep& a, const ScriptStep& b) { return a.frame < b.frame; });
  return steps;
}

}  // namespace app
