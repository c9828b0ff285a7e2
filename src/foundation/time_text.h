#pragma once

#include <string>

// Countdown texts. Both come from one builder shared by the game: the reference is valid until the next
// ConvertToTime call, so copy it before asking for another. Negative times show as zero.
namespace Helper {

// Seconds as hours:minutes:seconds, each field with a leading 0 below 10; hours are not limited
// (3725 gives "01:02:05", 360000 gives "100:00:00"). Fractions round to whole seconds, halves to even.
const std::string& ConvertToTime(double time);
// Whole seconds as minutes:seconds, each with a leading 0 below 10; minutes are not limited
// (65 gives "01:05", 3600 gives "60:00").
const std::string& ConvertToTime(int time);

}  // namespace Helper
