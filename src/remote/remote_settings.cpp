/*
 * Holds the remote settings in one map that the getters read, filled first from the save and then
 * from the backend. Awake loads the saved values before Start begins the fetch, so the getters
 * have something to answer with while it runs. Update pumps the queue, and there the answer either
 * replaces the whole map or, on failure, leaves it alone. Both outcomes end in Complete, so
 * listeners hear of a failed fetch as well.
 */
#include "remote/remote_settings.h"

#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/callable_functions.h"
#include "engine/callable_result.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "foundation/saved_value.h"

namespace {

// Whole numbers a double holds exactly: a JSON "120.0" is still 120.
constexpr double kLargestExactWhole = 9007199254740991.0;  // 2^53 - 1

std::optional<std::int64_t> WholeNumber(const nlohmann::json& value) {
  // The library counts unsigned numbers as integers too, so they are tested first; a value above
  // the signed 64-bit maximum is refused here instead of wrapping to a negative one.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(number);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number_float()) {
    const auto number = value.get<double>();
    // 120.0 becomes 120, while 2.5 is refused because truncating changes it.
    if (std::trunc(number) == number && std::abs(number) <= kLargestExactWhole) return static_cast<std::int64_t>(number);
  }
  return std::nullopt;
}

}  // namespace

RemoteSettings::Values RemoteSettings::ScalarEntries(const nlohmann::json& object, std::vector<std::string>& skipped) {
  Values values;
  for (const auto& [key, value] : object.items()) {
    if (value.is_boolean()) {
      values.emplace(key, Value(value.get<bool>()));
    } else if (const std::optional<std::int64_t> number = WholeNumber(value)) {
      values.emplace(key, Value(*number));
    } else {
      skipped.push_back(key);
    }
  }
  return values;
}

// The queue is declared before the client and so is built first, which the factory relies on when
// it takes the queue by reference. An empty factory leaves the client null, and Fetch takes that
// as having no backend.
RemoteSettings::RemoteSettings(ClientFactory makeClient, std::string offlineReason)
    : Answers_([](std::string_view warning) { engine::LogWarning("{0}", warning); }),
      Client_(makeClient ? makeClient(Answers_) : nullptr),
      OfflineReason_(std::move(offlineReason)) {}

// Defined here because the header only forward-declares CallableFunctions, and unique_ptr needs
// the full type to delete it.
RemoteSettings::~RemoteSettings() = default;

void RemoteSettings::Awake() { ReadSaved(); }

void RemoteSettings::Start() { Fetch(); }

void RemoteSettings::Update() { Answers_.Pump(); }

int RemoteSettings::GetInt(std::string_view key, int fallback) const {
  const long long value = GetLong(key, fallback);
  // A stored 3000000000 does not fit an int, so GetInt returns the fallback and not a cut-off
  // number.
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max() ? static_cast<int>(value)
                                                                                              : fallback;
}

long long RemoteSettings::GetLong(std::string_view key, long long fallback) const {
  const auto found = Values_.find(key);
  if (found == Values_.end()) return fallback;
  // The kinds are not converted into each other: a key holding true gives GetLong its fallback,
  // just as a key holding 1 does for GetBool.
  const auto* number = std::get_if<std::int64_t>(&found->second);
  return number != nullptr ? *number : fallback;
}

bool RemoteSettings::GetBool(std::string_view key, bool fallback) const {
  const auto found = Values_.find(key);
  if (found == Values_.end()) return fallback;
  const auto* flag = std::get_if<bool>(&found->second);
  return flag != nullptr ? *flag : fallback;
}

void RemoteSettings::ReadSaved() {
  const std::string saved = SavedValue::ReadText(SavedKey, "");
  if (saved.empty()) return;
  // With exceptions turned off, malformed text parses to a discarded value, which is not an object
  // and so ends in the warning below.
  const nlohmann::json object = nlohmann::json::parse(saved, nullptr, false);
  if (!object.is_object()) {
    engine::LogWarning("Saved value of \"{0}\" is not a JSON object: the remote settings start from their defaults",
                       SavedKey);
    return;
  }
  // Required by ScalarEntries but not reported: entries of another kind are dropped silently when
  // they come from the save.
  std::vector<std::string> skipped;
  Values_ = ScalarEntries(object, skipped);
}

void RemoteSettings::Fetch() {
  if (Client_ == nullptr) {
    // Raised from Update, as a fetched answer is, so that every listener made with the scene hears it.
    Answers_.Post([this] { Fail(OfflineReason_.empty() ? "there is no backend" : OfflineReason_, true); });
    return;
  }
  // The call is made only after the dependency check reports that the backend can be used;
  // otherwise its reason goes to the log as an expected failure.
  Client_->CheckDependencies([this](const engine::DependencyReport& report) {
    if (!report.available()) return Fail(report.reason, true);
    Client_->Call(FunctionName, "", [this](const engine::CallableResult& result) { ReadAnswer(result); });
  });
}

void RemoteSettings::ReadAnswer(const engine::CallableResult& result) {
  if (!result.succeeded()) return Fail(result.error(), false);
  const nlohmann::json& answer = result.data();
  if (!answer.is_object()) return Fail("the answer is not a map", false);
  const auto success = answer.find("success");
  // All three tests are needed in this order: the key must exist before it is looked at, and
  // get<bool> throws on a value that is not a boolean.
  if (success == answer.end() || !success->is_boolean() || !success->get<bool>()) {
    return Fail("the answer does not say \"success\": true", false);
  }
  nlohmann::json entries = answer;
  // The success flag is itself a boolean, so left in place it would be stored and counted as a
  // setting.
  entries.erase("success");
  std::vector<std::string> skipped;
  Values fetched = ScalarEntries(entries, skipped);
  for (const std::string& key : skipped) {
    engine::LogWarning("RemoteSettings: \"{0}\" is neither a whole number nor a boolean; it is skipped", key);
  }
  // Compared before the move below overwrites the held values. A fetch that matches the save gives
  // false and writes nothing.
  const bool changed = fetched != Values_;
  const int serverKeys = static_cast<int>(fetched.size());
  // The map is replaced, not merged, so a key the backend no longer sends goes back to its
  // getter's fallback.
  Values_ = std::move(fetched);
  if (changed) {
    nlohmann::json saved = nlohmann::json::object();
    // Numbers and booleans are written as their own JSON kinds, so ReadSaved gets them back
    // through ScalarEntries unchanged.
    for (const auto& entry : Values_) std::visit([&](auto v) { saved[entry.first] = v; }, entry.second);
    engine::PreferencesOf(engine()).SetString(SavedKey, saved.dump());
  }
  engine::LogInfo("RemoteSettings: {0} values fetched from the backend", serverKeys);
  Complete(true, changed, serverKeys);
}

// An expected failure, such as having no backend, is logged as information; a call that went wrong
// is a warning. Values_ is not touched in either case.
void RemoteSettings::Fail(std::string_view why, bool expected) {
  const std::string_view held = Values_.empty() ? "the defaults hold" : "the values fetched by an earlier start hold";
  if (expected) {
    engine::LogInfo("RemoteSettings: not fetched ({0}); {1}", why, held);
  } else {
    engine::LogWarning("RemoteSettings: could not fetch the remote settings ({0}); {1}", why, held);
  }
  Complete(false, false, 0);
}

void RemoteSettings::Complete(bool fromServer, bool changed, int serverKeys) {
  // Set before the event, so a listener that asks IsFetched already gets true. It means that the
  // fetch is over, not that it succeeded.
  IsFetched_ = true;
  Completed.Raise(fromServer, changed, serverKeys);
}
