#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/civil_time.h"

// The UTC time texts the timed features save. One fixed, locale-independent form:
// "MM/dd/yyyy HH:mm:ss" (12/18/2026 10:55:02), or the date alone ("12/18/2026", midnight of that day)
// for the daily quest and for the default "01/01/2000". "Now" is the engine's clock.
namespace Helper {

// The stamp of a timer that never ran: midnight, January 1 2000.
inline constexpr std::string_view DefaultUtcTimeText = "01/01/2000";

// The current instant (the engine's clock).
engine::UtcTime GetUtcTime();
// The current UTC date and time as a time text.
std::string GetUtcTimeString();
// The current UTC date as a date text.
std::string GetUtcTimeStringNonHours();
// "01/01/2000".
std::string GetDefaultUTCTimeString();

// An instant as a time text (fractions of a second are dropped).
std::string ToUtcTimeString(engine::UtcTime time);
// Writes the time text of an instant over `text`, in the room it already has: a saved stamp that is
// renewed while the game plays (a boost's count, the bonus balloon's wait) does not reach the heap.
void WriteUtcTimeString(std::string& text, engine::UtcTime time);
// Writes the current UTC date and time over `text`, as WriteUtcTimeString.
void StampUtcTimeString(std::string& text);
// The UTC date of an instant as a date text.
std::string ToUtcDateString(engine::UtcTime time);

// The instant of a time or date text; nullopt for anything else (another layout, a date that does not
// exist, an hour above 23, a year outside 1970-2199, which the game never writes and whose distance
// to now the clock could not count).
std::optional<engine::UtcTime> TryParseUtcTime(std::string_view text);
// The instant of a time or date text; a text that does not parse counts as the default
// (January 1 2000) and is logged once.
engine::UtcTime ParseUtcTime(std::string_view text);

}  // namespace Helper
