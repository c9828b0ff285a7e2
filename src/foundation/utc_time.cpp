/*
 * Converts between instants and fixed-position time texts. Writing goes through engine::ToCivil
 * and pads each field with zeros; reading checks length, separators, digits and ranges before
 * engine::UtcFromCivil builds the instant. TryParseUtcTime reports a bad text as nullopt, while
 * ParseUtcTime logs it and falls back to a default.
 */
#include "foundation/utc_time.h"

#include "engine/clock.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace {

constexpr std::size_t DateLength = 10;  // MM/dd/yyyy
constexpr std::size_t TimeLength = 19;  // MM/dd/yyyy HH:mm:ss
// Any two instants of these years, or one of them and now, are less than the 292 years apart that
// the clock's count of nanoseconds can hold, so the timers' differences never overflow.
constexpr int FirstYear = 1970;
constexpr int LastYear = 2199;

// Pads but never cuts: 7 at width 2 gives "07", and a value wider than the field is written whole.
void AppendDigits(std::string& out, int value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(static_cast<std::size_t>(width) - digits.size(), '0');
  out += digits;
}

void AppendDate(std::string& out, const engine::CivilTime& civil) {
  AppendDigits(out, civil.month, 2);
  out += '/';
  AppendDigits(out, civil.day, 2);
  out += '/';
  AppendDigits(out, civil.year, 4);
}

// The number written in text[at, at + width), all digits; -1 otherwise.
int ReadDigits(std::string_view text, std::size_t at, std::size_t width) {
  // There is no bounds check here: the caller must know that at + width lies within text. Signs
  // and spaces count as non-digits.
  int value = 0;
  for (std::size_t i = at; i < at + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Must stay the same day as DefaultUtcTimeText, which ParseUtcTime logs as the value it used.
engine::UtcTime DefaultInstant() { return engine::UtcFromCivil(engine::CivilTime{.year = 2000, .month = 1, .day = 1}); }

}  // namespace

namespace Helper {

engine::UtcTime GetUtcTime() { return engine::ClockOf(engine::LiveEngine()).UtcNow(); }

std::string GetUtcTimeString() { return ToUtcTimeString(GetUtcTime()); }

std::string GetUtcTimeStringNonHours() { return ToUtcDateString(GetUtcTime()); }

std::string GetDefaultUTCTimeString() { return std::string(DefaultUtcTimeText); }

std::string ToUtcTimeString(engine::UtcTime time) {
  std::string text;
  WriteUtcTimeString(text, time);
  return text;
}

void WriteUtcTimeString(std::string& text, engine::UtcTime time) {
  const engine::CivilTime civil = engine::ToCivil(time);
  // The old text's storage is reused; reserve matters only for a string with room for fewer than
  // 19 characters.
  text.clear();
  text.reserve(TimeLength);
  AppendDate(text, civil);
  text += ' ';
  AppendDigits(text, civil.hour, 2);
  text += ':';
  AppendDigits(text, civil.minute, 2);
  text += ':';
  AppendDigits(text, civil.second, 2);
}

void StampUtcTimeString(std::string& text) { WriteUtcTimeString(text, GetUtcTime()); }

std::string ToUtcDateString(engine::UtcTime time) {
  std::string text;
  text.reserve(DateLength);
  AppendDate(text, engine::ToCivil(time));
  return text;
}

std::optional<engine::UtcTime> TryParseUtcTime(std::string_view text) {
  // The length comes first because everything below reads fixed positions: a date has indexes 0 to
  // 9, and only the 19-character form reaches index 18.
  if (text.size() != DateLength && text.size() != TimeLength) return std::nullopt;
  if (text[2] != '/' || text[5] != '/') return std::nullopt;
  // A date alone leaves the hour, minute and second at their CivilTime defaults.
  engine::CivilTime civil{
      .year = ReadDigits(text, 6, 4), .month = ReadDigits(text, 0, 2), .day = ReadDigits(text, 3, 2)};
  if (text.size() == TimeLength) {
    if (text[10] != ' ' || text[13] != ':' || text[16] != ':') return std::nullopt;
    civil.hour = ReadDigits(text, 11, 2);
    civil.minute = ReadDigits(text, 14, 2);
    civil.second = ReadDigits(text, 17, 2);
  }
  // A field with a non-digit reads as -1: the year is checked here, the others by IsValid.
  if (civil.year < FirstYear || civil.year > LastYear || !engine::IsValid(civil)) return std::nullopt;
  return engine::UtcFromCivil(civil);
}

engine::UtcTime ParseUtcTime(std::string_view text) {
  // An optional holding a value tests true whatever the instant is, so 01/01/1970 is returned as
  // read and not taken for a failure.
  if (const std::optional<engine::UtcTime> time = TryParseUtcTime(text)) return *time;
  engine::LogWarning("Unreadable time \"{0}\": counted as {1}", text, DefaultUtcTimeText);
  return DefaultInstant();
}

}  // namespace Helper
