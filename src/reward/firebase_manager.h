#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/callable_functions.h"
#include "engine/event.h"
#include "foundation/singleton.h"
#include "reward/backend_settings.h"
#include "reward/fire_base_request.h"

namespace engine {
class DeviceInfo;
}

// The game's only door to the reward backend: issues the five callable functions by name with the
// sealed device record, picks the fields out of each answer on the main thread and raises one
// event per function. Persistent across scene loads; a second copy destroys itself.
//
// Start-up (Start, once): when the settings are complete and the transport reports available, it
// sends "login"; once the login answer has stored the access token it sends "getReward" and then
// "getMessions" for the current wave, so both carry the token. A failed check, a failed call or a
// malformed answer logs one line and raises nothing: the game plays on without backend data.
class FirebaseManager : public Singleton<FirebaseManager> {
 public:
  using Text = const std::string&;

  // settings: base URL and pass phrase (see ReadBackendSettings). client: the transport, usually
  // MakeBackendClient(settings, queue); its answers arrive inside that queue's Pump, which the app
  // runs once per frame. device: read once here. currentWave: the wave the start-up's mission list
  // is asked for (the saved round's text); when empty, "0" is sent.
  FirebaseManager(BackendSettings settings, std::unique_ptr<engine::CallableFunctions> client,
                  const engine::DeviceInfo& device, std::function<std::string()> currentWave);
  ~FirebaseManager() override;

  // Coin amounts arrive as whole numbers from 0 to the largest int, in decimal digits alone; an
  // answer with a number outside its range raises nothing.

  // A successful "login": token, coins, exchangeRate, homeLink, invitationLink, interstitialAdChance
  // (percent, 0 to 100).
  engine::Event<Text, Text, Text, Text, Text, Text> OnLogin;
  // Every "updateCurrency" answer, whatever its "success": totalCoins.
  engine::Event<Text> OnRewardPlayerByWave;
  // A successful "getReward": dailyReward, nextRewardDate (seconds until the next paid video, 0 to
  // a week).
  engine::Event<Text, Text> OnGetReward;
  // A successful "rewardPlayer": currency (the balance), nextRewardDate (seconds of cool-down, 0 to
  // a week).
  engine::Event<Text, Text> OnRewardPlayer;
  // A successful "getMessions": the list of missions as received, every entry a map of "title",
  // "amount" (the goal wave, a whole number from 1) and "reward".
  engine::Event<const nlohmann::json&> OnGetMissions;

  // "login" with the record as it stands.
  void Login();
  // "updateCurrency" for wave (decimal text), which the record keeps.
  void RewardPlayerByWave(std::string_view wave);
  // "getReward".
  void GetReward();
  // "rewardPlayer": one reward video watched.
  void RewardPlayer();
  // "getMessions" for wave (decimal text), which the record keeps.
  void GetMissions(std::string_view wave);

  // The result of the start-up check; UnavailableOther until it reports.
  engine::DependencyStatus dependencyStatus() const { return dependencyStatus_; }
  // The record the next call will carry.
  const FireBaseRequest& request() const { return request_; }

  // One log line "FirebaseManager > <methodName>(), log: <output>".
  static void Log(std::string_view methodName, std::string_view output);

  void Awake() override;
  void Start() override;

 private:
  using ResponseHandler = void (FirebaseManager::*)(const nlohmann::json& answer);

  void ReportDependencies(const engine::DependencyReport& report);
  void InitializeFirebase();
  // Seals the record and hands it to FunctionHandler.
  void Send(std::string_view functionName, ResponseHandler callBack);
  void FunctionHandler(std::string_view functionName, std::string data, ResponseHandler callBack);
  void FunctionCompleted(const std::string& functionName, const engine::CallableResult& result,
                         ResponseHandler callBack);
  // Runs method; an exception is logged under name and goes no further, so neither the calling
  // game step nor the main-thread queue sees it. False when it caught one.
  static bool ErrorCatcher(std::string_view name, const std::function<void()>& method);

  void LoginHandler(const nlohmann::json& answer);
  void RewardPlayerByWaveHandler(const nlohmann::json& answer);
  void GetRewardHandler(const nlohmann::json& answer);
  void RewardPlayerHandler(const nlohmann::json& answer);
  void GetMissionsHandler(const nlohmann::json& answer);

  BackendSettings settings_;
  std::unique_ptr<engine::CallableFunctions> client_;  // its destruction drops the answers not yet handled
  std::function<std::string()> currentWave_;
  engine::DependencyStatus dependencyStatus_ = engine::DependencyStatus::UnavailableOther;
  engine::CallableFunctions* functions_ = nullptr;  // set once the check reported available
  FireBaseRequest request_;
  bool awaitingStartUpLogin_ = false;  // the start-up's remaining calls wait for the login's token
};
