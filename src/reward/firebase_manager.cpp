#include "reward/firebase_manager.h"

#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/callable_result.h"
#include "engine/format.h"
#include "engine/log.h"
#include "reward/response_fields.h"

namespace {

// The bounds of the numbers the reward account reads from the answers. A value outside them is a
// broken or hostile answer: it is refused whole, so no panel shows it and no sum overflows on it.
// Balances and goals are kept as int by the reward account.
constexpr std::int64_t kMostCoins = std::numeric_limits<int>::max();
constexpr std::int64_t kMostWave = std::numeric_limits<int>::max();
constexpr double kMostAdChancePercent = 100.0;
// The longest cool-down the backend can be configured with: a week.
constexpr double kMostRewardWaitSeconds = 7 * 24 * 3600;

std::string CoinsField(const nlohmann::json& answer, std::string_view field) {
  return FieldWholeNumber(answer, field, 0, kMostCoins);
}

std::string RewardWait(const nlohmann::json& answer) {
  return FieldNumberIn(answer, "nextRewardDate", 0.0, kMostRewardWaitSeconds);
}

// Each entry must be a mission row the panel can show: a title, a goal wave and a reward text.
const nlohmann::json& Missions(const nlohmann::json& answer) {
  const nlohmann::json& missions = FieldList(answer, "missions");
  for (std::size_t index = 0; index < missions.size(); ++index) {
    const std::string entry = "missions[" + std::to_string(index) + "]";
    const nlohmann::json& mission = missions[index];
    if (!mission.is_object()) throw ResponseError(entry + " is not a map");
    try {
      FieldText(mission, "title");
      FieldWholeNumber(mission, "amount", 1, kMostWave);
      FieldText(mission, "reward");
    } catch (const ResponseError& error) {
      throw ResponseError(entry + ": " + error.what());
    }
  }
  return missions;
}

}  // namespace

FirebaseManager::FirebaseManager(BackendSettings settings, std::unique_ptr<engine::CallableFunctions> client,
                                 const engine::DeviceInfo& device, std::function<std::string()> currentWave)
    : settings_(std::move(settings)),
      client_(std::move(client)),
      currentWave_(std::move(currentWave)),
      request_(device) {}

FirebaseManager::~FirebaseManager() = default;

void FirebaseManager::Awake() {
  IsPersistent_ = true;
  Singleton::Awake();
}

void FirebaseManager::Start() {
  if (!IsInstance()) return;
  if (std::string problem = settings_.Problem(); !problem.empty()) {
    return ReportDependencies({.status = engine::DependencyStatus::UnavailableInvalid, .reason = std::move(problem)});
  }
  if (client_ == nullptr) {
    return ReportDependencies({.status = engine::DependencyStatus::UnavailableOther, .reason = "no backend client was set up"});
  }
  client_->CheckDependencies([this](const engine::DependencyReport& report) { ReportDependencies(report); });
}

void FirebaseManager::ReportDependencies(const engine::DependencyReport& report) {
  dependencyStatus_ = report.status;
  if (!report.available()) {
    Log("Start", engine::Format("Could not resolve all backend dependencies: {0} ({1})",
                                engine::DependencyStatusName(report.status), report.reason));
    return;
  }
  InitializeFirebase();
  awaitingStartUpLogin_ = true;
  Login();
}

void FirebaseManager::InitializeFirebase() { functions_ = client_.get(); }

void FirebaseManager::Login() { Send("login", &FirebaseManager::LoginHandler); }

void FirebaseManager::RewardPlayerByWave(std::string_view wave) {
  request_.wave = wave;
  Send("updateCurrency", &FirebaseManager::RewardPlayerByWaveHandler);
}

void FirebaseManager::GetReward() { Send("getReward", &FirebaseManager::GetRewardHandler); }

void FirebaseManager::RewardPlayer() { Send("rewardPlayer", &FirebaseManager::RewardPlayerHandler); }

void FirebaseManager::GetMissions(std::string_view wave) {
  request_.wave = wave;
  Send("getMessions", &FirebaseManager::GetMissionsHandler);
}

void FirebaseManager::Log(std::string_view methodName, std::string_view output) {
  engine::LogWarning("{0} > {1}(), log: {2}", "FirebaseManager", methodName, output);
}

void FirebaseManager::Send(std::string_view functionName, ResponseHandler callBack) {
  std::string data;
  if (!ErrorCatcher(functionName, [&] { data = request_.EncryptedJson(settings_.passPhrase); })) return;
  FunctionHandler(functionName, std::move(data), callBack);
}

void FirebaseManager::FunctionHandler(std::string_view functionName, std::string data, ResponseHandler callBack) {
  engine::LogInfo("Function {0} called!", functionName);
  ErrorCatcher("FunctionHandler", [&] {
    if (functions_ == nullptr) {
      throw std::runtime_error(engine::Format("the backend is not available, so {0} is not sent", functionName));
    }
    // The client owns the pending answers and drops them when it goes, so `this` outlives them.
    functions_->Call(functionName, std::move(data),
                     [this, name = std::string(functionName), callBack](const engine::CallableResult& result) {
                       FunctionCompleted(name, result, callBack);
                     });
  });
}

void FirebaseManager::FunctionCompleted(const std::string& functionName, const engine::CallableResult& result,
                                        ResponseHandler callBack) {
  if (!result.succeeded()) {
    Log("FunctionCompleted", "Task is faulted! " + result.error());
    return;
  }
  ErrorCatcher(functionName, [&] {
    engine::LogInfo("Got response from {0}", functionName);
    const nlohmann::json& answer = result.data();
    // An absent result goes on to the handler, whose first field read reports it.
    if (!answer.is_object() && !answer.is_null()) throw ResponseError("the result is not a map");
    (this->*callBack)(answer);
  });
}

bool FirebaseManager::ErrorCatcher(std::string_view name, const std::function<void()>& method) {
  try {
    method();
    return true;
  } catch (const std::exception& error) {
    Log(name, error.what());
    return false;
  }
}

void FirebaseManager::LoginHandler(const nlohmann::json& answer) {
  if (!FieldFlag(answer, "success")) return;
  // Every field is read before anything changes, so a malformed answer leaves the record as it was.
  const std::string token = FieldText(answer, "accessToken");
  const std::string coins = CoinsField(answer, "coins");
  const std::string exchangeRate = FieldText(answer, "exchangeRate");
  // The redeem page is opened with the token in its address, so neither link may cross a network in
  // the clear.
  const std::string homeLink = FieldSecureUrl(answer, "homeLink");
  const std::string invitationLink = FieldSecureUrl(answer, "invitationLink");
  const std::string interstitialAdChance = FieldNumberIn(answer, "interstitialAdChance", 0.0, kMostAdChancePercent);
  request_.accessToken = token;
  if (awaitingStartUpLogin_) {
    awaitingStartUpLogin_ = false;
    GetReward();
    GetMissions(currentWave_ ? currentWave_() : "0");
  }
  OnLogin.Raise(token, coins, exchangeRate, homeLink, invitationLink, interstitialAdChance);
}

void FirebaseManager::RewardPlayerByWaveHandler(const nlohmann::json& answer) {
  OnRewardPlayerByWave.Raise(CoinsField(answer, "totalCoins"));
}

void FirebaseManager::GetRewardHandler(const nlohmann::json& answer) {
  if (!FieldFlag(answer, "success")) return;
  const std::string dailyReward = CoinsField(answer, "dailyReward");
  const std::string nextRewardDate = RewardWait(answer);
  OnGetReward.Raise(dailyReward, nextRewardDate);
}

void FirebaseManager::RewardPlayerHandler(const nlohmann::json& answer) {
  if (!FieldFlag(answer, "success")) return;
  const std::string currency = CoinsField(answer, "currency");
  const std::string nextRewardDate = RewardWait(answer);
  OnRewardPlayer.Raise(currency, nextRewardDate);
}

void FirebaseManager::GetMissionsHandler(const nlohmann::json& answer) {
  if (!FieldFlag(answer, "success")) return;
  OnGetMissions.Raise(Missions(answer));
}
