#pragma once

namespace engine {
class Engine;
}

// Keeps the save never far behind the game. Earnings change the balances many times a second, and
// PlayerData writes a balance only when its whole part or unit changes, so every FlushInterval of real
// time the keeper writes whatever changed since, and it retries writes the store had to keep while
// another program held the file. A kill loses at most the last FlushInterval of earnings.
class SaveKeeper {
 public:
  static constexpr float FlushInterval = 1.0f;  // s of real time, so a paused game still writes

  // Call once a frame with the real seconds the frame took (a headless run's fixed frame time).
  void Tick(float realSeconds);

  // The way out of a run (window closed, a quit signal, the end of a headless run): every object
  // hears that the application goes to the background, as a pause would tell it (the controller
  // stamps the last-online time), then the balances are written as they stand.
  static void Quit(engine::Engine& engine);

 private:
  float sinceFlush_ = 0.0f;
};
