#pragma once

#include <memory>

#include "engine/ads_facade.h"
#include "engine/clock.h"
#include "engine/native_services.h"
#include "engine/preferences.h"
#include "engine/random.h"

namespace engine {

// The replaceable services an engine hands to the game. Any left empty gets its default:
// the system clock, a random source seeded with 1, an in-memory preferences store and the
// platform's own native services and ads that only record what is asked of them (RecordingAds:
// nothing is ever ready).
struct EngineServices {
  std::unique_ptr<Clock> clock = nullptr;
  std::unique_ptr<Random> random = nullptr;
  std::unique_ptr<Preferences> preferences = nullptr;
  std::unique_ptr<NativeServices> native = nullptr;
  std::unique_ptr<AdsFacade> ads = nullptr;
};

}  // namespace engine
