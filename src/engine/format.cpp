/*
 * Expands numbered placeholders in one left-to-right pass, appending to the caller's string. Each
 * valid placeholder goes to FormatArgument::AppendTo, which converts by the argument's kind.
 * Inserted text is not scanned again, so braces inside an argument come out unchanged.
 */
#include "engine/format.h"

#include <charconv>
#include <system_error>

namespace engine {

namespace {

template <typename T>
void AppendNumber(std::string& out, T value) {
  // The longest results, 20 characters for a 64-bit integer and 24 for a double, fit, so to_chars
  // cannot run out of room.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

}  // namespace

void FormatArgument::AppendTo(std::string& out) const {
  switch (kind_) {
    case Kind::Text: out.append(text_); break;
    case Kind::Character: out.push_back(character_); break;
    case Kind::Bool: out.append(bool_ ? "true" : "false"); break;
    case Kind::Signed: AppendNumber(out, signed_); break;
    case Kind::Unsigned: AppendNumber(out, unsigned_); break;
    case Kind::Float: AppendNumber(out, float_); break;
    case Kind::Double: AppendNumber(out, double_); break;
  }
}

void AppendFormat(std::string& out, std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
    if ((c == '{' || c == '}') && doubled) {
      out.push_back(c);
      i += 2;
      continue;
    }
    if (c == '{') {
      const std::size_t close = pattern.find('}', i + 1);
      std::size_t index = 0;
      const char* first = pattern.data() + i + 1;
      const char* last = pattern.data() + (close == std::string_view::npos ? i + 1 : close);
      const auto parsed = std::from_chars(first, last, index);
      // The whole span must be an index in range: with two arguments, {1} is replaced while {2},
      // {1x} and {} stay literal.
      if (close != std::string_view::npos && first != last && parsed.ec == std::errc() && parsed.ptr == last &&
          index < arguments.size()) {
        arguments.begin()[index].AppendTo(out);
        i = close + 1;
        continue;
      }
    }
    // Only one character is copied, so scanning resumes right after a rejected brace: {a{0} with 7
    // gives {a7.
    out.push_back(c);
    ++i;
  }
}

}  // namespace engine
