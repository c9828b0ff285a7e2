#include "boosts/boost_timer.h"

#include <algorithm>
#include <chrono>

#include "foundation/utc_time.h"

int BoostTimer::Count() {
  // Whole seconds of the clock, as the stamp keeps them, so that no fraction is counted twice.
  const auto now = std::chrono::floor<std::chrono::seconds>(Helper::GetUtcTime());
  const auto stamp = std::chrono::floor<std::chrono::seconds>(Helper::ParseUtcTime(*Saved_.stamp));
  const int before = *Saved_.seconds;
  if (before <= 0) return 0;
  // A clock set back restarts the count from where it reads now, taking nothing off: waiting for it
  // to catch up with the stamp would stop the boost for as long.
  const long long elapsed = now > stamp ? (now - stamp).count() : 0;
  const int left = static_cast<int>(std::clamp<long long>(before - elapsed, 0, Cap_));
  if (left == before && now == stamp) return left;
  *Saved_.seconds = left;
  *Saved_.stamp = Helper::ToUtcTimeString(now);
  if (*Saved_.seconds != before) Saved_.saveSeconds();
  Saved_.saveStamp();
  return *Saved_.seconds;
}

int BoostTimer::Add(int seconds) {
  Count();
  *Saved_.seconds = std::clamp(*Saved_.seconds + seconds, 0, Cap_);
  *Saved_.stamp = Helper::GetUtcTimeString();
  Saved_.saveSeconds();
  Saved_.saveStamp();
  return *Saved_.seconds;
}
