// What a broken or hostile reward backend can send: the body of an HTTP answer goes through the
// protocol reader, and its result through each of the five response handlers, as the client's
// answers reach them in the game. The events a handler raises must carry numbers in the ranges
// the reward client promises.

#include <charconv>
#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/callable_functions.h"
#include "engine/callable_protocol.h"
#include "engine/callable_result.h"
#include "engine/device_info_fixed.h"
#include "engine/engine.h"
#include "engine/engine_services.h"
#include "engine/game_object.h"
#include "engine/main_thread_queue.h"
#include "fuzz_support.h"
#include "reward/firebase_manager.h"
#include "reward/response_fields.h"

namespace {

bool WholeCount(const std::string& text, long long least) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && text.front() != '-' && error == std::errc() && end == text.data() + text.size() &&
         value >= least && value <= 2147483647LL;
}

bool NumberIn(const std::string& text, double least, double most) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= least && value <= most;
}

// A backend whose every function answers with the result at hand. Unlike the tests' fake it keeps
// no record of the calls, so a long run does not grow.
class AnsweringBackend final : public engine::CallableFunctions {
 public:
  AnsweringBackend(engine::MainThreadQueue& queue, const engine::CallableResult& answer)
      : queue_(queue), answer_(answer) {}

  void CheckDependencies(DependencyCallback callback) override {
    queue_.Post([callback = std::move(callback)] { callback({.status = engine::DependencyStatus::Available, .reason = {}}); });
  }
  void Call(std::string_view, std::string, ResultCallback callback) override {
    queue_.Post([callback = std::move(callback), result = answer_] { callback(result); });
  }

 private:
  engine::MainThreadQueue& queue_;
  const engine::CallableResult& answer_;
};

// One reward client for the whole run, with every function answering whatever the input made.
class Backend {
 public:
  Backend() {
    fuzz::SilenceLog();
    auto client = std::make_unique<AnsweringBackend>(queue_, answer_);
    manager_ = &engine_.CreateObject("firebase").AddComponent<FirebaseManager>(
        BackendSettings{"http://127.0.0.1:1/fuzz/us-central1", "fuzz-pass-phrase-32-characters!!"},
        std::move(client), device_, [] { return std::string("7"); });
    Listen();
    engine_.Step(1.0f / 60.0f);  // starts the manager, whose start-up login fails
    queue_.Pump();
    queue_.Pump();
  }

  void Answer(engine::CallableResult result) {
    answer_ = std::move(result);
    manager_->Login();
    manager_->RewardPlayerByWave("3");
    manager_->GetReward();
    manager_->RewardPlayer();
    manager_->GetMissions("3");
    // The first successful login also sends the start-up's remaining calls, whose answers come a
    // round later; nothing asks for more after that.
    queue_.Pump();
    queue_.Pump();
    fuzz::Require(queue_.pendingCount() == 0, "every answer is handled within two rounds");
  }

 private:
  void Listen() {
    manager_->OnLogin.Add(this, [](const std::string& token, const std::string& coins, const std::string&,
                                   const std::string&, const std::string&, const std::string& chance) {
      fuzz::Require(FirebaseManager::Instance->request().accessToken == token, "a login stores its token");
      fuzz::Require(WholeCount(coins, 0), "login coins are a whole count");
      fuzz::Require(NumberIn(chance, 0.0, 100.0), "the ad chance is a percentage");
    });
    manager_->OnRewardPlayerByWave.Add(this, [](const std::string& total) {
      fuzz::Require(WholeCount(total, 0), "the wave reward's total is a whole count");
    });
    const auto rewardWait = [](const std::string& coins, const std::string& wait) {
      fuzz::Require(WholeCount(coins, 0), "reward coins are a whole count");
      fuzz::Require(NumberIn(wait, 0.0, 7 * 24 * 3600.0), "the reward wait is at most a week");
    };
    manager_->OnGetReward.Add(this, rewardWait);
    manager_->OnRewardPlayer.Add(this, rewardWait);
    manager_->OnGetMissions.Add(this, [](const nlohmann::json& missions) {
      fuzz::Require(missions.is_array(), "missions come as a list");
      for (const nlohmann::json& mission : missions) {
        fuzz::Require(mission.is_object() && mission.contains("title") && mission.contains("reward"),
                      "every mission has a title and a reward");
        fuzz::Require(WholeCount(ValueText(mission.at("amount"), "amount"), 1), "a mission goal is a wave from 1");
      }
      // A panel copies and writes the list: both recurse through it.
      const nlohmann::json copy = missions;
      fuzz::Require(copy.dump() == missions.dump(), "a copy of the list writes the same");
    });
  }

  engine::CallableResult answer_ = engine::CallableResult::Failure("not answered yet");
  engine::MainThreadQueue queue_;
  engine::Engine engine_;
  engine::FixedDeviceInfo device_;
  FirebaseManager* manager_ = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Backend backend;
  const std::string_view body = fuzz::AsText(data, size);
  // An error status takes the path that describes the answer's error object.
  const engine::CallableResult refused = engine::ReadCallableResponse(500, body);
  fuzz::Require(!refused.succeeded(), "an error status never succeeds");
  backend.Answer(engine::ReadCallableResponse(200, body));
  return 0;
}
