#include "engine/clock.h"

#include <time.h>

namespace engine {

UtcTime SystemClock::UtcNow() const { return std::chrono::system_clock::now(); }

LocalTime SystemClock::LocalNow() const {
  const UtcTime now = UtcNow();
  const time_t seconds = std::chrono::system_clock::to_time_t(now);
  tm fields{};
  localtime_r(&seconds, &fields);  // the zone's offset at this instant, summer time included
  return LocalTime((now + std::chrono::seconds(fields.tm_gmtoff)).time_since_epoch());
}

void FakeClock::AdvanceSeconds(double seconds) {
  now_ += std::chrono::round<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace engine
