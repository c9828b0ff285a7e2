/*
 * Drives a FirebaseManager against a fake backend in the same process and checks which calls go
 * out, which events come back and what reaches the log. A test registers canned answers by
 * function name, triggers a call, then pumps the main-thread queue so that the answer reaches the
 * manager's handler. Requests are checked by decrypting the recorded envelopes, results through
 * the event recorder and captured log lines. AddManager has to run before Answer, CallNames or
 * Record, because these go through the backend pointer it sets.
 */
#include "engine/game_object.h"
#include "harness/owned_engine.h"
#include "reward/firebase_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/callable_fake.h"
#include "engine/callable_result.h"
#include "engine/device_info_fixed.h"
#include "engine/engine_calls.h"
#include "firebase_test_support.h"

namespace {

using nlohmann::json;
using reward_test::kTestPhrase;
using reward_test::kTestUrl;
using reward_test::LinesWith;
using reward_test::RaisedEvent;
using reward_test::RecordOf;

// The log test searches every captured line for this text, so it must stay distinctive enough
// never to turn up in ordinary log wording.
constexpr std::string_view kToken = "token-1f0c9a7e-secret";

// A complete, sound login answer; tests break one field at a time. Passing another token lets a
// later login be told apart from the start-up one. Both http and https links are present on
// purpose: the loopback homeLink is accepted over plain http.
json LoginAnswer(std::string_view token = kToken) {
  return {{"success", true},
          {"accessToken", token},
          {"coins", 120},
          {"exchangeRate", "1000 COINS = 1 CREDIT"},
          {"homeLink", "http://127.0.0.1:5001/demo/us-central1/redeem"},
          {"invitationLink", "https://example.com/invite?invite=AB12"},
          {"interstitialAdChance", 12.5}};
}

// A backend that answers every function the way the real one does on a fresh account.
std::map<std::string, json> DefaultAnswers() {
  return {{"login", LoginAnswer()},
          {"getReward", {{"success", true}, {"dailyReward", 50}, {"nextRewardDate", 0}}},
          {"getMessions",
           {{"success", true}, {"missions", json::array({{{"title", "Reach wave 10"}, {"amount", 10}, {"reward", "100 COINS"}}})}}},
          {"updateCurrency", {{"success", true}, {"totalCoins", 130}, {"rewardedCoins", 10}}},
          {"rewardPlayer", {{"success", true}, {"currency", 180}, {"nextRewardDate", 300}}}};
}

// Declaration order matters here. Members are destroyed in reverse, so the engine and the manager
// inside it go before the queue that delivers the answers and the recorder whose address the event
// listeners hold.
class FirebaseManagerTest : public testing::Test {
 protected:
  // Captures from the fixture's construction to its end, so counts taken from it run across the
  // whole test and have to be compared with an earlier count.
  const engine::LogCapture logs;
  reward_test::EventRecorder events;
  engine::MainThreadQueue queue;
  std::unique_ptr<engine::test_support::OwnedEngine> engine = std::make_unique<engine::test_support::OwnedEngine>();
  engine::FixedDeviceInfo device;
  engine::FakeCallableClient* backend = nullptr;  // owned by the manager
  // Owned by the engine through its game object, so it dangles once the engine is reset; Restart
  // clears it for that reason.
  FirebaseManager* manager = nullptr;

  // Builds the fake client with the given dependency report, gives it the default answers and
  // hands it to a new manager. Nothing is sent yet: the start-up calls wait for the first frame,
  // so a test can still replace an answer between AddManager and StartUp.
  FirebaseManager& AddManager(BackendSettings settings = {std::string(kTestUrl), std::string(kTestPhrase)},
                              engine::DependencyReport report = {.status = engine::DependencyStatus::Available,
                                                                 .reason = {}}) {
    auto fake = std::make_unique<engine::FakeCallableClient>(queue, std::move(report));
    // Taken before the move below, which leaves the unique_ptr empty.
    backend = fake.get();
    for (const auto& [name, answer] : DefaultAnswers()) Answer(name, answer);
    // The last argument supplies the current wave. Its "7" is what the start-up getMessions call
    // must carry.
    manager = &engine::CreateObject(*engine, "firebase").AddComponent<FirebaseManager>(
        std::move(settings), std::move(fake), device, [] { return std::string("7"); });
    // Listening before the first frame is what lets the recorder see the start-up events.
    events.Listen(*manager);
    return *manager;
  }

  // A new engine with no manager, for the next case of a table.
  void Restart() {
    // The queue and the fixture's log capture survive a restart, which is why the table tests open
    // a LogCapture of their own for each row.
    manager = nullptr;
    backend = nullptr;
    // Reset first, so that the old engine is gone before the new one is built. Assigning alone
    // would construct the new engine while the old one, with its manager, still exists.
    engine.reset();
    engine = std::make_unique<engine::test_support::OwnedEngine>();
    events.raised.clear();
  }

  // The handler keeps its own copy of the answer and returns it for every later call to that
  // function, until another handler is registered under the name.
  void Answer(const std::string& function, json answer) {
    backend->Register(function, [answer](const std::string&) { return engine::CallableResult::Success(answer); });
  }

  // Runs every answer that is waiting, and the calls those answers make.
  void Settle() {
    // An answer can make further calls, as the first login does with getReward and getMessions, so
    // one pump may not be enough. The limit of 20 rounds ends the loop even if calls keep causing
    // calls.
    for (int round = 0; round < 20 && queue.pendingCount() > 0; ++round) queue.Pump();
  }

  // The first frame: the manager starts and the start-up calls are answered.
  void StartUp() {
    engine::Step(*engine, 1.0f / 60.0f);
    Settle();
  }

  std::vector<std::string> CallNames() const {
    std::vector<std::string> names;
    for (const auto& call : backend->calls()) names.push_back(call.name);
    return names;
  }

  // Decrypts with kTestPhrase, so it only suits a manager built with that phrase. An index past
  // the recorded calls makes at() throw, which fails the test instead of reading out of bounds.
  json Record(std::size_t call) const { return RecordOf(backend->calls().at(call).dataText, kTestPhrase); }

  // The empty default fragment is found in any text, so without an argument this returns every
  // warning.
  std::vector<std::string> Warnings(std::string_view fragment = {}) const {
    return LinesWith(logs, engine::LogLevel::Warning, fragment);
  }
};

// Login goes out with an empty token because none has been received yet; the two calls after it
// must carry the one from its answer.
TEST_F(FirebaseManagerTest, StartUpLogsInThenAsksForTheRewardAndTheMissionsCarryingTheToken) {
  AddManager();
  StartUp();

  EXPECT_EQ(manager->dependencyStatus(), engine::DependencyStatus::Available);
  ASSERT_EQ(CallNames(), (std::vector<std::string>{"login", "getReward", "getMessions"}));
  // The whole record is compared, so an additional field fails the test just as a missing one
  // does.
  const json login = Record(0);
  EXPECT_EQ(login, json({{"deviceId", "fixed-device"},
                         {"deviceModel", "Desktop PC"},
                         {"deviceName", "test-host"},
                         {"deviceType", "Desktop"},
                         {"wave", ""},
                         {"accessToken", ""},
                         {"macAddress", "02-00-00-00-00-00"}}));
  EXPECT_EQ(Record(1)["accessToken"], kToken);
  EXPECT_EQ(Record(1)["wave"], "");
  EXPECT_EQ(Record(2)["accessToken"], kToken);
  EXPECT_EQ(Record(2)["wave"], "7") << "the missions are asked for the current wave";

  // The login fields arrive as texts whatever their JSON type, such as 120 as "120" and 12.5 as
  // "12.5". The mission's keys are in alphabetical order because nlohmann::json sorts object keys
  // by default.
  const std::vector<RaisedEvent> expected = {
      {"OnLogin",
       {std::string(kToken), "120", "1000 COINS = 1 CREDIT", "http://127.0.0.1:5001/demo/us-central1/redeem",
        "https://example.com/invite?invite=AB12", "12.5"}},
      {"OnGetReward", {"50", "0"}},
      {"OnGetMissions", {R"([{"amount":10,"reward":"100 COINS","title":"Reach wave 10"}])"}},
  };
  EXPECT_EQ(events.raised, expected);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(FirebaseManagerTest, EveryLaterCallCarriesTheTokenAndTheLastWaveWritten) {
  AddManager();
  StartUp();
  events.raised.clear();

  // All five calls are made before any answer is pumped. The first two records must still say wave
  // 8 although GetMissions has moved it to 9 by then, so each request is fixed at the moment of
  // its call.
  manager->RewardPlayerByWave("8");
  manager->RewardPlayer();
  manager->GetMissions("9");
  manager->GetReward();
  manager->Login();
  Settle();

  ASSERT_EQ(CallNames(), (std::vector<std::string>{"login", "getReward", "getMessions", "updateCurrency",
                                                   "rewardPlayer", "getMessions", "getReward", "login"}));
  // Entry i belongs to Record(3 + i), as the first three records are the start-up calls.
  // RewardPlayerByWave writes "8" and RewardPlayer repeats it; GetMissions writes "9", which
  // GetReward and Login repeat.
  const std::vector<std::string> waves = {"8", "8", "9", "9", "9"};
  for (std::size_t i = 0; i < waves.size(); ++i) {
    const json record = Record(3 + i);
    EXPECT_EQ(record["accessToken"], kToken) << CallNames()[3 + i];
    EXPECT_EQ(record["wave"], waves[i]) << CallNames()[3 + i];
  }
  EXPECT_EQ(events.Named("OnRewardPlayerByWave"), (std::vector<RaisedEvent>{{"OnRewardPlayerByWave", {"130"}}}));
  EXPECT_EQ(events.Named("OnRewardPlayer"), (std::vector<RaisedEvent>{{"OnRewardPlayer", {"180", "300"}}}));
  EXPECT_EQ(CallNames().size(), 8u) << "a later login does not repeat the start-up calls";
}

// One row of the answer table: the function that is called, the answer it gets, and the only
// visible effects allowed. No events together with an empty warning means the answer is dropped
// without a warning.
struct AnswerCase {
  std::string label;
  std::string function;
  json answer;
  std::vector<RaisedEvent> events;  // what the answer raises
  std::string warning;              // fragment of the one warning it logs; empty for none
};

// All rows share one manager, so the token and the number of warnings are compared with their
// values just before the row rather than with fixed ones.
TEST_F(FirebaseManagerTest, EachAnswerIsCheckedBeforeItsEventIsRaised) {
  json missingCoins = LoginAnswer("token-2");
  missingCoins.erase("coins");
  json textSuccess = LoginAnswer("token-2");
  textSuccess["success"] = "  TRUE ";
  json mapChance = LoginAnswer("token-2");
  mapChance["interstitialAdChance"] = json::object();
  json plainRedeemPage = LoginAnswer("token-2");
  plainRedeemPage["homeLink"] = "http://example.com/redeem";
  json plainInvitation = LoginAnswer("token-2");
  plainInvitation["invitationLink"] = "http://127.0.0.1.example.com/invite";
  json negativeCoins = LoginAnswer("token-2");
  negativeCoins["coins"] = -5;
  json endlessChance = LoginAnswer("token-2");
  // The value never passes through JSON text, so the infinity reaches the range check as a real
  // double.
  endlessChance["interstitialAdChance"] = std::numeric_limits<double>::infinity();
  // The first entry is sound and only the second takes the amount under test, so a warning has to
  // name missions[1] and one bad entry must hold back the whole list.
  const auto missions = [](json amount) {
    return json{{"success", true},
                {"missions", json::array({{{"title", "Reach wave 5"}, {"amount", 5}, {"reward", "50 COINS"}},
                                          {{"title", "Reach wave ?"}, {"amount", amount}, {"reward", "100 COINS"}}})}};
  };
  json missionNoMap = missions(10);
  missionNoMap["missions"][1] = "Reach wave 10";
  const std::vector<std::string> secondLogin = {"token-2", "120", "1000 COINS = 1 CREDIT",
                                                "http://127.0.0.1:5001/demo/us-central1/redeem",
                                                "https://example.com/invite?invite=AB12", "12.5"};
  // A refusal (success false) is a normal answer and logs no warning, while a malformed answer
  // logs exactly one. updateCurrency is the exception: its total counts even when success is false
  // or absent. Numbers may come as texts, so totalCoins "150" raises the same event as 150, but
  // "1e300" fails the range check.
  const std::vector<AnswerCase> cases = {
      {"login with success as text", "login", textSuccess, {{"OnLogin", secondLogin}}, ""},
      {"login refused", "login", {{"success", false}}, {}, ""},
      {"login without coins", "login", missingCoins, {}, R"(login(), log: the answer has no field "coins")"},
      {"login with a success that is no boolean", "login", {{"success", "yes"}}, {}, "does not read as true or false"},
      {"login with a map as a field", "login", mapChance, {}, "is not a text, number or boolean"},
      {"login with a redeem page in the clear", "login", plainRedeemPage, {},
       R"(login(), log: the field "homeLink" is not an https URL)"},
      {"login with an invitation in the clear", "login", plainInvitation, {},
       R"(the field "invitationLink" is not an https URL)"},
      {"login with negative coins", "login", negativeCoins, {},
       R"(login(), log: the field "coins" is not a whole number from 0 to 2147483647)"},
      {"login with an endless ad chance", "login", endlessChance, {},
       R"(the field "interstitialAdChance" is not a number from 0 to 100)"},
      {"login answering a list", "login", json::array({1, 2}), {}, "login(), log: the result is not a map"},
      {"login answering nothing", "login", nullptr, {}, R"(the answer is not a map, so it has no field "success")"},
      {"updateCurrency refused still counts", "updateCurrency", {{"success", false}, {"totalCoins", 150}},
       {{"OnRewardPlayerByWave", {"150"}}}, ""},
      {"updateCurrency without success", "updateCurrency", {{"totalCoins", "150"}}, {{"OnRewardPlayerByWave", {"150"}}}, ""},
      {"updateCurrency with an empty total", "updateCurrency", {{"success", true}, {"totalCoins", nullptr}}, {},
       R"(the field "totalCoins" holds no value)"},
      {"updateCurrency with a negative total", "updateCurrency", {{"success", true}, {"totalCoins", -1}}, {},
       R"(the field "totalCoins" is not a whole number from 0)"},
      {"updateCurrency with a total past any balance", "updateCurrency", {{"totalCoins", "1e300"}}, {},
       R"(the field "totalCoins" is not a whole number from 0)"},
      {"getReward refused", "getReward", {{"success", false}, {"dailyReward", 50}, {"nextRewardDate", 0}}, {}, ""},
      {"getReward without a date", "getReward", {{"success", true}, {"dailyReward", 50}}, {}, "nextRewardDate"},
      {"rewardPlayer inside the cool-down", "rewardPlayer",
       {{"success", false}, {"currency", 180}, {"nextRewardDate", 120.5}, {"message", "not yet"}}, {}, ""},
      {"getReward with a negative wait", "getReward", {{"success", true}, {"dailyReward", 50}, {"nextRewardDate", -1}},
       {}, R"(the field "nextRewardDate" is not a number from 0 to 604800)"},
      {"rewardPlayer with a century of cool-down", "rewardPlayer",
       {{"success", true}, {"currency", 230}, {"nextRewardDate", 3.2e9}}, {}, R"(the field "nextRewardDate")"},
      {"rewardPlayer with a fraction of a coin", "rewardPlayer",
       {{"success", true}, {"currency", "230.5"}, {"nextRewardDate", 300}}, {}, R"(the field "currency")"},
      {"rewardPlayer with a fractional cool-down", "rewardPlayer",
       {{"success", true}, {"currency", 230}, {"nextRewardDate", 299.5}}, {{"OnRewardPlayer", {"230", "299.5"}}}, ""},
      {"getMessions with a text for the list", "getMessions", {{"success", true}, {"missions", "none"}}, {},
       R"(the field "missions" is not a list)"},
      {"getMessions with a negative goal", "getMessions", missions(-5), {},
       R"(getMessions(), log: missions[1]: the field "amount" is not a whole number from 1 to 2147483647)"},
      {"getMessions with a goal of a fraction", "getMessions", missions(7.5), {}, R"(missions[1]: the field "amount")"},
      {"getMessions with an entry that is no map", "getMessions", missionNoMap, {}, "missions[1] is not a map"},
      {"getMessions with an empty list", "getMessions", {{"success", true}, {"missions", json::array()}},
       {{"OnGetMissions", {"[]"}}}, ""},
  };
  // Maps each function name to the manager method that sends it. The lookup uses at(), so a
  // misspelled name in a row throws instead of quietly testing nothing.
  const std::map<std::string, std::function<void(FirebaseManager&)>> calls = {
      {"login", [](FirebaseManager& m) { m.Login(); }},
      {"updateCurrency", [](FirebaseManager& m) { m.RewardPlayerByWave("3"); }},
      {"getReward", [](FirebaseManager& m) { m.GetReward(); }},
      {"rewardPlayer", [](FirebaseManager& m) { m.RewardPlayer(); }},
      {"getMessions", [](FirebaseManager& m) { m.GetMissions("3"); }},
  };

  AddManager();
  StartUp();
  for (const AnswerCase& row : cases) {
    SCOPED_TRACE(row.label);
    const std::string tokenBefore = manager->request().accessToken;
    const std::size_t warningsBefore = Warnings().size();
    events.raised.clear();
    // Start-up is over by now, so a login row causes no getReward or getMessions call that would
    // add events of its own.
    Answer(row.function, row.answer);

    calls.at(row.function)(*manager);
    Settle();

    EXPECT_EQ(events.raised, row.events);
    const std::vector<std::string> warnings = Warnings();
    // An assertion that stops the test, because warnings.back() below needs at least one warning.
    ASSERT_EQ(warnings.size(), warningsBefore + (row.warning.empty() ? 0 : 1));
    if (!row.warning.empty()) {
      EXPECT_NE(warnings.back().find(row.warning), std::string::npos) << warnings.back();
    }
    // Taken from the row's expectation, not from what was recorded, so a wrongly accepted login
    // cannot make the token check agree with it.
    const bool loggedIn = !row.events.empty() && row.events[0].name == "OnLogin";
    EXPECT_EQ(manager->request().accessToken, loggedIn ? "token-2" : tokenBefore)
        << "only a sound, successful login replaces the token";
    // The OnLogin event this raises is cleared at the top of the next row. Other functions keep
    // the row's answer, which does no harm because every row registers its own.
    Answer("login", LoginAnswer());
    manager->Login();  // back to the first token for the next row
    Settle();
  }
}

// Covers three ways a login can fail: the call throws, the backend refuses, or the answer lacks
// fields. Each must leave the token empty and keep getReward and getMessions from being sent.
TEST_F(FirebaseManagerTest, AStartUpWhoseLoginFailsStopsThere) {
  struct Case {
    std::string label;
    // A handler instead of a JSON answer, so that a row can also throw the way a failed call does.
    engine::FakeCallableClient::Handler login;
    std::string warning;  // fragment of the one warning; empty for none
  };
  const Case cases[] = {
      {"backend unreachable",
       [](const std::string&) -> engine::CallableResult { throw std::runtime_error("no answer"); },
       "FirebaseManager > FunctionCompleted(), log: Task is faulted! Call login: no answer"},
      {"login refused", [](const std::string&) { return engine::CallableResult::Success({{"success", false}}); }, ""},
      {"login malformed", [](const std::string&) { return engine::CallableResult::Success({{"success", true}}); },
       R"(FirebaseManager > login(), log: the answer has no field "accessToken")"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.label);
    Restart();
    const engine::LogCapture capture;
    AddManager();
    // Has to come after AddManager, which registers the default login answer, and before StartUp,
    // which uses it.
    backend->Register("login", row.login);
    StartUp();

    EXPECT_EQ(CallNames(), std::vector<std::string>{"login"});
    EXPECT_TRUE(events.raised.empty());
    EXPECT_EQ(manager->request().accessToken, "");
    const auto warnings = LinesWith(capture, engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), row.warning.empty() ? 0u : 1u);
    if (!row.warning.empty()) {
      EXPECT_NE(warnings[0].find(row.warning), std::string::npos) << warnings[0];
    }
  }
}

// The status has two sources: bad settings give UnavailableInvalid with a reason naming the
// setting, while a client that cannot work passes on its own status and reason.
TEST_F(FirebaseManagerTest, AnUnavailableBackendMakesNoCallAndSaysWhyOnce) {
  struct Case {
    std::string label;
    BackendSettings settings;
    engine::DependencyReport report;
    engine::DependencyStatus status;
    std::string reason;
  };
  const engine::DependencyReport available{.status = engine::DependencyStatus::Available, .reason = {}};
  const engine::DependencyReport noTransport{.status = engine::DependencyStatus::UnavailableOther,
                                             .reason = "libcurl could not start"};
  const std::string url(kTestUrl);
  // One character short of the required 32.
  const std::string shortPhrase(31, 'p');
  // The accented letter takes two bytes, so a check of the byte length alone would accept this
  // phrase; only the ASCII rule refuses it.
  const std::string accentedPhrase = std::string(30, 'p') + "\xC3\xA9";  // 32 bytes, 31 characters
  const Case cases[] = {
      {"no base URL", {"", std::string(kTestPhrase)}, available, engine::DependencyStatus::UnavailableInvalid,
       "the backend-url setting is empty"},
      {"no pass phrase", {url, ""}, available, engine::DependencyStatus::UnavailableInvalid,
       "the backend-pass-phrase setting is not set"},
      {"a short pass phrase", {url, shortPhrase}, available, engine::DependencyStatus::UnavailableInvalid,
       "the backend-pass-phrase setting must be 32 printable ASCII characters"},
      {"a pass phrase beyond ASCII", {url, accentedPhrase}, available, engine::DependencyStatus::UnavailableInvalid,
       "the backend-pass-phrase setting must be 32 printable ASCII characters"},
      {"no transport", {url, std::string(kTestPhrase)}, noTransport, engine::DependencyStatus::UnavailableOther,
       "libcurl could not start"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.label);
    Restart();
    const engine::LogCapture capture;
    AddManager(row.settings, row.report);
    StartUp();

    EXPECT_EQ(manager->dependencyStatus(), row.status);
    EXPECT_TRUE(backend->calls().empty());
    const auto warnings = LinesWith(capture, engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "FirebaseManager > Start(), log: Could not resolve all backend dependencies: " +
                               std::string(engine::DependencyStatusName(row.status)) + " (" + row.reason + ")");

    manager->RewardPlayerByWave("3");  // a game step that asks anyway carries on
    Settle();
    EXPECT_TRUE(backend->calls().empty());
    EXPECT_EQ(LinesWith(capture, engine::LogLevel::Warning, "the backend is not available, so updateCurrency is not sent").size(), 1u);
    EXPECT_TRUE(events.raised.empty());
    // An empty phrase has to be skipped: find("") returns 0 for any line, so the check would fail
    // without anything having leaked.
    if (!row.settings.passPhrase.empty()) {
      for (const auto& line : capture.Lines()) EXPECT_EQ(line.text.find(row.settings.passPhrase), std::string::npos);
    }
  }
}

// Runs successful calls, a call that throws and a malformed answer, since an error path could
// quote its input just as an ordinary log line could.
TEST_F(FirebaseManagerTest, NeitherTheTokenNorThePassPhraseReachesTheLog) {
  AddManager();
  StartUp();
  manager->RewardPlayerByWave("8");
  manager->RewardPlayer();
  backend->Register("getReward", [](const std::string&) -> engine::CallableResult {
    throw std::runtime_error("refused");
  });
  manager->GetReward();
  // The answer still holds the real token next to the broken coins field, so a warning that
  // printed the whole answer would be caught below.
  json malformed = LoginAnswer();
  malformed["coins"] = json::array();
  Answer("login", malformed);
  manager->Login();
  Settle();

  // These checks keep the loop below from passing merely because nothing was captured.
  EXPECT_FALSE(logs.Lines().empty());
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "Function login called!"));
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "Got response from login"));
  for (const auto& line : logs.Lines()) {
    EXPECT_EQ(line.text.find(kToken), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(kTestPhrase), std::string::npos) << line.text;
  }
}

TEST_F(FirebaseManagerTest, OneManagerServesTheGameAndOutlivesSceneLoads) {
  FirebaseManager& first = AddManager();
  engine::FakeCallableClient& firstBackend = *backend;
  engine::RegisterScene(*engine, "next", [](engine::Engine&) {});
  engine::GameObject& second = engine::CreateObject(*engine, "second firebase");
  // Added directly instead of through AddManager, so that the fixture's pointers and the recorder
  // stay with the first manager.
  second.AddComponent<FirebaseManager>(BackendSettings{std::string(kTestUrl), std::string(kTestPhrase)},
                                       std::make_unique<engine::FakeCallableClient>(queue), device, nullptr);
  EXPECT_TRUE(second.isDestroying()) << "a second copy destroys itself";

  engine::LoadScene(*engine, "next");
  StartUp();
  // One more frame, so that a start-up repeated after the scene load would push the call count
  // past 3.
  engine::Step(*engine, 1.0f / 60.0f);

  EXPECT_EQ(FirebaseManager::Instance, &first);
  EXPECT_NE(engine::Find(*engine, "firebase"), nullptr) << "the manager survives the scene load";
  EXPECT_EQ(firstBackend.calls().size(), 3u);
}

}  // namespace
