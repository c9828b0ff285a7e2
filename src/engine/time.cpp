#include "engine/time.h"

#include <algorithm>

namespace engine {

void Time::Advance(float realSeconds) {
  unscaledDeltaTime = std::clamp(realSeconds, 0.0f, maximumDeltaTime);
  deltaTime = unscaledDeltaTime * std::max(timeScale, 0.0f);
  // An exponential average reacts within a few frames yet ignores single hiccups.
  constexpr float kSmoothing = 0.2f;
  smoothDeltaTime = frameCount == 0 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * kSmoothing;
  time += deltaTime;
  realtimeSinceStartup += unscaledDeltaTime;
  ++frameCount;
}

}  // namespace engine
