#pragma once

// A weapon that fires on its own cadence once active.
class IShooter {
 public:
  virtual ~IShooter() = default;
  // Starts the firing routine (once).
  virtual void Active() = 0;
  // Stops it.
  virtual void DeActive() = 0;
  // Skips volleys while paused; the cadence keeps running.
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  // Fires one volley now.
  virtual void Fire() = 0;
};
