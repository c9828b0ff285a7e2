#include "foundation/time_text.h"

#include <algorithm>
#include <cmath>

#include "foundation/rounding.h"
#include "foundation/string_fast.h"

namespace {

constexpr int SecondsPerMinute = 60;
constexpr double SecondsPerHour = 3600.0;

// Built on first use, not at start-up, and kept for the life of the program.
StringFast& TimeBuilder() {
  static StringFast builder(32);
  return builder;
}

template <typename Number>
void AppendField(StringFast& builder, Number field) {
  if (field < 10) builder.Append("0");
  builder.Append(field);
}

}  // namespace

namespace Helper {

const std::string& ConvertToTime(double time) {
  // Rounding the whole time first keeps the fields consistent: rounding each on its own would show
  // 59.6 s as "00:00:60" and 9.6 s as "00:00:010".
  const double t = std::max(0.0, RoundHalfToEven(time));
  const double seconds = std::fmod(t, SecondsPerMinute);
  const double minutes = std::fmod((t - seconds) / SecondsPerMinute, SecondsPerMinute);
  const double hours = ((t - seconds) - minutes * SecondsPerMinute) / SecondsPerHour;
  StringFast& builder = TimeBuilder().Clear();
  AppendField(builder, hours);
  builder.Append(":");
  AppendField(builder, minutes);
  builder.Append(":");
  AppendField(builder, seconds);
  return builder.ToString();
}

const std::string& ConvertToTime(int time) {
  const int t = std::max(0, time);
  StringFast& builder = TimeBuilder().Clear();
  AppendField(builder, t / SecondsPerMinute);
  builder.Append(":");
  AppendField(builder, t % SecondsPerMinute);
  return builder.ToString();
}

}  // namespace Helper
