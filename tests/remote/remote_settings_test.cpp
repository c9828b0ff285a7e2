/*
 * Tests the settings fetched from the backend: how they are read, saved, and replaced by saved or
 * default values when a fetch fails. Start builds the service over a fake client or over none, and
 * the frames played afterwards let the answer arrive and the completion fire. Completions,
 * preferences and captured log lines are then compared. Tests that need an earlier save write it
 * before Start, because saved values must hold before any answer.
 */
#include "remote/remote_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/callable_fake.h"
#include "engine/callable_result.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "harness/owned_engine.h"

namespace {

using nlohmann::json;
using Completion = std::tuple<bool, bool, int>;

constexpr float kFrame = 1.0f / 60.0f;

// The version is above 2147483647, the largest 32-bit int, so it can only be read as a long.
// "success" is the answer's status and is not kept as a setting.
json Answer() { return {{"success", true}, {"notification_time", 43200}, {"update_version", 3000000000}, {"update_skip", true}}; }

class RemoteSettingsTest : public testing::Test {
 protected:
  // Declared before the engine, so it captures from the engine's construction on and is destroyed
  // after it.
  const engine::LogCapture logs;
  engine::test_support::OwnedEngine engine;
  engine::FakeCallableClient* backend = nullptr;  // owned by the service
  RemoteSettings* settings = nullptr;
  std::vector<Completion> completions;

  // The service over a fake backend answering getRemoteSettings with answer (a CallableResult), or
  // over no backend at all when answer is empty.
  void Start(std::optional<engine::CallableResult> answer) {
    // Stays empty when there is no answer, which is how the service is told that it has no
    // backend.
    RemoteSettings::ClientFactory factory;
    if (answer) {
      // The answer is captured by value, since the factory and the registered handler can be
      // called after Start has returned.
      factory = [this, answer](engine::MainThreadQueue& queue) {
        auto client = std::make_unique<engine::FakeCallableClient>(queue);
        client->Register(std::string(RemoteSettings::FunctionName), [answer](const std::string&) { return *answer; });
        // Taken before the return hands the client over, so that a test can look at the calls
        // made.
        backend = client.get();
        return client;
      };
    }
    settings = &engine::CreateObject(engine, "remote").AddComponent<RemoteSettings>(factory, "no backend in this test");
    // Subscribing after the component is created misses nothing, as no completion comes before the
    // first frame.
    settings->Completed.Add(this, [this](bool fromServer, bool changed, int keys) {
      completions.emplace_back(fromServer, changed, keys);
    });
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Step(engine, kFrame);
  }
  // "none" stands for a save that was never written.
  std::string Saved() { return engine::PreferencesOf(engine).GetString(RemoteSettings::SavedKey, "none"); }
  int Warnings() const {
    int count = 0;
    for (const auto& line : logs.Lines()) count += line.level == engine::LogLevel::Warning ? 1 : 0;
    return count;
  }
};

TEST_F(RemoteSettingsTest, AFetchedAnswerIsReadOnTheMainThreadKeptAndSaved) {
  Start(engine::CallableResult::Success(Answer()));
  EXPECT_TRUE(completions.empty()) << "nothing before the first frame";
  Frames(3);

  // From the server, changed, three keys: the answer has four entries, and "success" isn't
  // counted.
  ASSERT_EQ(completions, (std::vector<Completion>{{true, true, 3}}));
  ASSERT_EQ(backend->calls().size(), 1u);
  EXPECT_EQ(backend->calls()[0].dataText, "") << "the call carries no envelope";
  EXPECT_EQ(settings->GetInt("notification_time", 1), 43200);
  EXPECT_EQ(settings->GetLong("update_version", 1), 3000000000);
  EXPECT_TRUE(settings->GetBool("update_skip", false));
  EXPECT_FALSE(settings->HasKey("success"));
  // Compared as parsed JSON, so the order of the keys in the saved text doesn't matter.
  EXPECT_EQ(json::parse(Saved()), json::parse(R"({"notification_time":43200,"update_version":3000000000,"update_skip":true})"));

  // A getter of another kind, a missing key or a number beyond an int gives the fallback.
  EXPECT_FALSE(settings->GetBool("update_version", false));
  EXPECT_EQ(settings->GetInt("update_skip", 7), 7);
  EXPECT_EQ(settings->GetInt("missing", 7), 7);
  EXPECT_EQ(settings->GetInt("update_version", 7), 7) << "a long beyond an int";
  Frames(5);
  EXPECT_EQ(completions.size(), 1u) << "one fetch per start";
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(RemoteSettingsTest, ALaterStartReadsTheSaveAndAFetchOfTheSameValuesChangesNothing) {
  engine::PreferencesOf(engine).SetString(
      RemoteSettings::SavedKey, R"({"notification_time":43200,"update_version":3000000000,"update_skip":true})");
  Start(engine::CallableResult::Success(Answer()));
  EXPECT_EQ(settings->GetInt("notification_time", 1), 43200) << "the saved values hold before the answer";
  Frames(3);
  // The answer came from the server, but its three values equal the saved ones, so the changed
  // flag is false.
  EXPECT_EQ(completions, (std::vector<Completion>{{true, false, 3}}));
}

// One way for a fetch to fail, with the log text that must tell it.
struct FailedFetch {
  std::string label;
  std::optional<engine::CallableResult> answer;  // none: no backend
  std::string warning;                           // fragment of the one warning; empty: an info line only
};

TEST_F(RemoteSettingsTest, WhateverGoesWrongTheSavedValuesHoldAndTheCompletionStillComes) {
  const std::string saved = R"({"update_version":2019052809,"update_skip":false,"notification_time":3600})";
  json kinds = Answer();
  // A text and a fraction are both kinds that the settings don't take, which leaves the version as
  // the one usable entry.
  kinds["update_skip"] = "yes";
  kinds["notification_time"] = 1.5;
  const std::vector<FailedFetch> cases = {
      {"no backend", std::nullopt, ""},
      {"a failed call", engine::CallableResult::Failure("Call getRemoteSettings: connection refused"), "connection refused"},
      {"an answer that is no map", engine::CallableResult::Success(json::array({1})), "the answer is not a map"},
      {"an answer without success", engine::CallableResult::Success({{"update_version", 5}}), R"(does not say "success": true)"},
      {"a refused answer", engine::CallableResult::Success({{"success", false}}), R"(does not say "success": true)"},
  };
  for (const FailedFetch& row : cases) {
    SCOPED_TRACE(row.label);
    // Written anew for each round, so every case starts from the same saved values and a case that
    // overwrote them would show up below.
    engine::PreferencesOf(engine).SetString(RemoteSettings::SavedKey, saved);
    completions.clear();
    // The log capture spans all rounds, so only the difference from this count belongs to the
    // current case.
    const int warningsBefore = Warnings();
    Start(row.answer);
    Frames(3);
    EXPECT_EQ(completions, (std::vector<Completion>{{false, false, 0}}));
    EXPECT_EQ(settings->GetLong("update_version", 0), 2019052809);
    EXPECT_EQ(settings->GetInt("notification_time", 0), 3600);
    EXPECT_EQ(Saved(), saved);
    EXPECT_EQ(Warnings(), warningsBefore + (row.warning.empty() ? 0 : 1));
    // The closing line has to name both the cause and what holds instead, so nothing may be logged
    // after it. Without a backend the cause is the reason text given to the component.
    const std::string last = logs.Lines().back().text;
    EXPECT_NE(last.find(row.warning.empty() ? "no backend in this test" : row.warning), std::string::npos) << last;
    EXPECT_NE(last.find("the values fetched by an earlier start hold"), std::string::npos) << last;
    // Removes this round's service, and the frame after it lets the removal finish before the next
    // Start adds another.
    engine::Destroy(settings->gameObject());
    Frames(1);
  }

  // Entries of other kinds are skipped one by one; the rest of the answer counts.
  completions.clear();
  Start(engine::CallableResult::Success(kinds));
  Frames(3);
  // One key: the two entries of other kinds are left out of the count, yet the fetch still counts
  // as answered and changed.
  EXPECT_EQ(completions, (std::vector<Completion>{{true, true, 1}}));
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, R"("update_skip" is neither a whole number nor a boolean)"));
  EXPECT_FALSE(settings->GetBool("update_skip", false));
}

TEST_F(RemoteSettingsTest, ADamagedSaveIsReportedAndTheDefaultsHold) {
  // One text that doesn't parse, and two that are valid JSON but not an object; all three must be
  // treated alike.
  for (const char* damaged : {"{not json", "[1, 2]", "17"}) {
    SCOPED_TRACE(damaged);
    engine::PreferencesOf(engine).SetString(RemoteSettings::SavedKey, damaged);
    Start(std::nullopt);
    Frames(2);
    // The fallback passed by the caller comes back, since neither the save nor a backend supplies
    // a value.
    EXPECT_EQ(settings->GetLong("update_version", 4), 4);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, R"(Saved value of "RemoteSettings" is not a JSON object)"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "the defaults hold"));
    engine::Destroy(settings->gameObject());
    Frames(1);
  }
}

}  // namespace
