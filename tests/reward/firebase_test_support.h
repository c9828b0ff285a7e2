#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/crypto_envelope.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "reward/firebase_manager.h"

namespace reward_test {

// A made-up phrase for the in-process tests; the backend's own comes from the settings.
inline constexpr std::string_view kTestPhrase = "unit-test-pass-phrase-32-chars!!";
inline constexpr std::string_view kTestUrl = "http://127.0.0.1:1/demo-test/us-central1";

// One raised event: its name and its arguments as texts (the missions list as compact JSON).
struct RaisedEvent {
  std::string name;
  std::vector<std::string> arguments;
  bool operator==(const RaisedEvent&) const = default;
};

// Records every event of a manager, in the order they are raised.
class EventRecorder {
 public:
  void Listen(FirebaseManager& manager) {
    manager.OnLogin.Add(this, [this](const std::string& token, const std::string& coins, const std::string& rate,
                                     const std::string& home, const std::string& invitation, const std::string& chance) {
      raised.push_back({"OnLogin", {token, coins, rate, home, invitation, chance}});
    });
    manager.OnRewardPlayerByWave.Add(this, [this](const std::string& total) {
      raised.push_back({"OnRewardPlayerByWave", {total}});
    });
    manager.OnGetReward.Add(this, [this](const std::string& daily, const std::string& next) {
      raised.push_back({"OnGetReward", {daily, next}});
    });
    manager.OnRewardPlayer.Add(this, [this](const std::string& currency, const std::string& next) {
      raised.push_back({"OnRewardPlayer", {currency, next}});
    });
    manager.OnGetMissions.Add(this, [this](const nlohmann::json& missions) {
      raised.push_back({"OnGetMissions", {missions.dump()}});
    });
  }

  // The events raised under name, oldest first.
  std::vector<RaisedEvent> Named(std::string_view name) const {
    std::vector<RaisedEvent> found;
    for (const RaisedEvent& event : raised) {
      if (event.name == name) found.push_back(event);
    }
    return found;
  }

  std::vector<RaisedEvent> raised;
};

// The device record inside an envelope.
inline nlohmann::json RecordOf(const std::string& envelope, std::string_view passPhrase) {
  return nlohmann::json::parse(engine::DecryptString(envelope, passPhrase));
}

// The captured lines at a level that contain fragment.
inline std::vector<std::string> LinesWith(const engine::LogCapture& capture, engine::LogLevel level,
                                          std::string_view fragment = {}) {
  std::vector<std::string> found;
  for (const engine::LogCapture::Line& line : capture.Lines()) {
    if (line.level == level && line.text.find(fragment) != std::string::npos) found.push_back(line.text);
  }
  return found;
}

// Pumps like a frame loop until done says so; false after the deadline.
inline bool PumpUntil(engine::MainThreadQueue& queue, const std::function<bool()>& done,
                      std::chrono::milliseconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    queue.Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace reward_test
