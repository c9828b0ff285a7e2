#pragma once

namespace engine {

// The frame clock of one engine. The game reads it; only the engine advances it.
struct Time {
  float deltaTime = 0.0f;          // game seconds of the last frame (real time x timeScale)
  float unscaledDeltaTime = 0.0f;  // real seconds of the last frame
  float smoothDeltaTime = 0.0f;    // game seconds, smoothed over recent frames
  float timeScale = 1.0f;          // 1 = normal speed, 0 = paused
  double time = 0.0;               // game seconds since start
  double realtimeSinceStartup = 0.0;
  long long frameCount = 0;        // frames stepped so far
  int targetFrameRate = 60;        // frames per second the window loop aims for (60, or 30)
  float maximumDeltaTime = 1.0f / 3.0f;  // a longer real frame (a stall) counts as this long

  // Moves the clock on by one frame that took realSeconds.
  void Advance(float realSeconds);
};

}  // namespace engine
