// FirebaseManager against a real transport: the local emulators when SQUADRON_BACKEND_URL and
// SQUADRON_BACKEND_PASS_PHRASE name a running one (tools/test starts one and sets both), and a
// closed port always.

#include "reward/firebase_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <random>
#include <string>

#include "engine/callable_test_server.h"
#include "engine/device_info_fixed.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/settings.h"
#include "harness/owned_engine.h"
#include "firebase_test_support.h"

namespace {

using namespace std::chrono_literals;
using reward_test::LinesWith;
using reward_test::PumpUntil;
using reward_test::RaisedEvent;

// A functions URL on 127.0.0.1 whose port nothing listens on any more.
std::string ClosedUrl() {
  // The server is destroyed on return, which closes its port and leaves the URL pointing at
  // nothing.
  const engine::test::CallableTestServer server({});
  return server.baseUrl();
}

// A device no earlier run has logged in with, so every test starts with a fresh account.
engine::FixedDeviceInfo FreshDevice() {
  std::random_device entropy;
  // Two random draws make a clash with an account left in the emulator by an earlier run very
  // unlikely.
  const std::string suffix = std::to_string(entropy()) + "-" + std::to_string(entropy());
  return engine::FixedDeviceInfo({.identifier = "e2e-device-" + suffix,
                                  .model = "Desktop PC",
                                  .name = "e2e-host",
                                  .kind = engine::DeviceKind::Desktop,
                                  .interfaces = {{.name = "eth0", .hardwareAddress = {0x02, 0, 0, 0, 0, 0x2a}}}});
}

// Drives one FirebaseManager over a real client. Answers arrive through the main thread queue, so
// nothing is seen until a test pumps it; progress is read from the log and results from the
// recorded events. Tests that need the emulator begin with StartUp and must return when it skipped
// or failed.
class FirebaseManagerBackendTest : public testing::Test {
 protected:
  // Declared first so that the capture is already running when the manager writes its first line.
  const engine::LogCapture logs;
  reward_test::EventRecorder events;
  // Members are destroyed in reverse order, so the queue outlives the engine and the manager's
  // client that was given it.
  engine::MainThreadQueue queue;
  engine::test_support::OwnedEngine engine;
  // Owned by the engine object it was added to; null until AddManager.
  FirebaseManager* manager = nullptr;

  // The emulator named by the environment; empty (with the reason in skipReason) when none is.
  static std::optional<BackendSettings> EmulatorFromEnvironment(std::string& skipReason) {
    const engine::EnvironmentLookup environment = engine::ProcessEnvironment();
    // Asked of the environment directly, because the setting itself defaults to the local emulator
    // URL and would hide that none was named.
    if (!environment("SQUADRON_BACKEND_URL")) {
      skipReason = "SQUADRON_BACKEND_URL is not set: point it (and SQUADRON_BACKEND_PASS_PHRASE) at a running "
                   "functions emulator, as tools/test does, to run the end-to-end tests";
      return std::nullopt;
    }
    BackendSettings backend =
        ReadBackendSettings(engine::Settings(engine::SettingCatalog({BackendSettingGroup()}), {}, environment));
    // A URL without a pass phrase ends up here and skips the test instead of failing it.
    if (const std::string problem = backend.Problem(); !problem.empty()) {
      skipReason = "the emulator's settings are incomplete: " + problem;
      return std::nullopt;
    }
    return backend;
  }

  void AddManager(const BackendSettings& backend, std::string wave) {
    const engine::FixedDeviceInfo device = FreshDevice();
    manager = &engine::CreateObject(engine, "firebase").AddComponent<FirebaseManager>(
        backend, MakeBackendClient(backend, queue), device, [wave] { return wave; });
    // Listening begins before the queue is pumped, so the answer to the login cannot be missed.
    events.Listen(*manager);
    engine::Step(engine, 1.0f / 60.0f);
  }

  // How many calls of function have come back, answered or failed.
  std::size_t Completed(const std::string& function) const {
    // Failures are logged as warnings in another form, so both are added up; waiting for the first
    // form alone would run into the timeout when a call fails.
    return LinesWith(logs, engine::LogLevel::Info, "Got response from " + function).size() +
           LinesWith(logs, engine::LogLevel::Warning, "Call " + function + ":").size();
  }

  // Pumps until count calls of function have come back.
  void AwaitCompleted(const std::string& function, std::size_t count) {
    // The count is a total since the fixture was made, not since this call. A failed assertion
    // leaves just this helper, and the caller carries on unless it checks.
    ASSERT_TRUE(PumpUntil(queue, [&] { return Completed(function) >= count; }, 60s))
        << "no answer to " << function << " in time";
  }

  // The start-up against the emulator, with its answers in.
  void StartUp(std::string wave = "3") {
    std::string skipReason;
    const std::optional<BackendSettings> backend = EmulatorFromEnvironment(skipReason);
    // Returns from StartUp but not from the test that called it, which is why the tests look at
    // IsSkipped and HasFatalFailure right afterwards.
    if (!backend) GTEST_SKIP() << skipReason;
    AddManager(*backend, std::move(wave));
    AwaitCompleted("login", 1);
    // The rest of the start-up follows a login that stored a token; a failed one ends it.
    ASSERT_FALSE(manager->request().accessToken.empty())
        << "the login failed: " << (Warnings().empty() ? "" : Warnings().front());
    // The last call that a successful start-up makes, after login and getReward.
    AwaitCompleted("getMessions", 1);
  }

  std::vector<std::string> Warnings() const { return LinesWith(logs, engine::LogLevel::Warning); }
};

TEST_F(FirebaseManagerBackendTest, AFreshStartLogsInAndGetsTheRewardAndTheMissionsWithTheToken) {
  StartUp("3");
  if (IsSkipped() || HasFatalFailure()) return;

  const std::vector<std::string> called = LinesWith(logs, engine::LogLevel::Info, "Function ");
  // An exact list, so an extra or repeated call fails as much as one out of order.
  EXPECT_EQ(called, (std::vector<std::string>{"Function login called!", "Function getReward called!",
                                              "Function getMessions called!"}));
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
  const auto login = events.Named("OnLogin");
  ASSERT_EQ(login.size(), 1u);
  const std::string& token = login[0].arguments[0];
  EXPECT_FALSE(token.empty());
  // The token that listeners receive is the one that later requests carry.
  EXPECT_EQ(manager->request().accessToken, token);
  EXPECT_EQ(login[0].arguments[1], "0") << "a fresh account holds no coins";
  EXPECT_NE(login[0].arguments[3].find("/redeem"), std::string::npos);
  // getReward needs the token: its answer shows the envelope carried it.
  const auto reward = events.Named("OnGetReward");
  ASSERT_EQ(reward.size(), 1u);
  EXPECT_EQ(reward[0].arguments[1], "0") << "no reward video has been paid yet";
  const auto missions = events.Named("OnGetMissions");
  ASSERT_EQ(missions.size(), 1u);
  const nlohmann::json list = nlohmann::json::parse(missions[0].arguments[0]);
  ASSERT_FALSE(list.empty());
  // The start-up reported wave 3, so a mission for wave 3 or lower would already be fulfilled.
  for (const auto& mission : list) EXPECT_GT(mission.at("amount").get<int>(), 3) << "missions lie above the wave";
  // Searches the whole captured log, at every level, for the token: it must not be written out
  // even when calls succeed.
  for (const auto& line : logs.Lines()) EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
}

TEST_F(FirebaseManagerBackendTest, AWaveIsRewardedOnce) {
  StartUp("3");
  if (IsSkipped() || HasFatalFailure()) return;

  // All three are sent without waiting for answers in between, and the repeated wave comes second
  // so that its total can be compared with the first.
  manager->RewardPlayerByWave("4");
  manager->RewardPlayerByWave("4");
  manager->RewardPlayerByWave("5");
  AwaitCompleted("updateCurrency", 3);

  const auto totals = events.Named("OnRewardPlayerByWave");
  ASSERT_EQ(totals.size(), 3u) << (Warnings().empty() ? "" : Warnings().front());
  // The event reports the account's total and not the amount just paid, so an unchanged total
  // means that nothing was added. A fresh account starts at 0, which makes the first total the
  // first payment.
  const long first = std::stol(totals[0].arguments[0]);
  EXPECT_GT(first, 0) << "a new best wave pays";
  EXPECT_EQ(std::stol(totals[1].arguments[0]), first) << "the same wave again pays nothing";
  EXPECT_GT(std::stol(totals[2].arguments[0]), first) << "the next wave pays again";
}

TEST_F(FirebaseManagerBackendTest, ASecondRewardVideoInsideTheCoolDownIsRefused) {
  StartUp("3");
  if (IsSkipped() || HasFatalFailure()) return;

  manager->RewardPlayer();
  manager->RewardPlayer();
  manager->GetReward();
  // Waits for two because the start-up already made one getReward call; waiting for one would
  // return at once.
  AwaitCompleted("getReward", 2);

  const auto paid = events.Named("OnRewardPlayer");
  ASSERT_EQ(paid.size(), 1u) << "the refused second video raises nothing";
  EXPECT_GT(std::stol(paid[0].arguments[0]), 0) << "the video paid coins";
  EXPECT_GT(std::stof(paid[0].arguments[1]), 0.0f) << "and started the cool-down";
  // Both calls came back though one event was raised. Together with the absence of warnings below,
  // this shows the refusal to be an ordinary answer and not a failed call.
  EXPECT_EQ(Completed("rewardPlayer"), 2u);
  const auto reward = events.Named("OnGetReward");
  ASSERT_EQ(reward.size(), 2u);
  // Index 1 is the entry for the call made after the video; the one from the start-up comes first.
  EXPECT_GT(std::stof(reward[1].arguments[1]), 0.0f) << "getReward reports the cool-down";
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

TEST_F(FirebaseManagerBackendTest, ABackendThatIsDownLeavesTheGameSilentWithOneLogLine) {
  // The pass phrase is filled in so that the connection is what fails, not the settings. This test
  // needs no emulator and so does not use StartUp.
  const BackendSettings closed{ClosedUrl(), std::string(reward_test::kTestPhrase)};
  AddManager(closed, "3");
  AwaitCompleted("login", 1);
  // Gives the manager time to make further calls or raise late events, which the checks below
  // would then catch.
  for (int frame = 0; frame < 10; ++frame) {
    queue.Pump();
    engine::Step(engine, 1.0f / 60.0f);
  }

  EXPECT_TRUE(events.raised.empty());
  const std::vector<std::string> warnings = Warnings();
  // Asserted before indexing, since an empty list would make the next check read past its end.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("FirebaseManager > FunctionCompleted(), log: Task is faulted! Call login: no answer"),
            std::string::npos)
      << warnings[0];
  EXPECT_EQ(LinesWith(logs, engine::LogLevel::Info, "Function ").size(), 1u) << "the start-up stops after the login";
}

}  // namespace
