#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/setting_declaration.h"

namespace engine {
class CallableFunctions;
class MainThreadQueue;
class Settings;
}  // namespace engine

// Where the reward backend lives and the pass phrase its request envelopes are sealed with.
struct BackendSettings {
  std::string baseUrl;     // setting "backend-url": the functions' base URL, without a function name
  std::string passPhrase;  // setting "backend-pass-phrase": shared with the backend, never logged

  // Why these settings cannot reach the backend, or empty when they are complete: a base URL that
  // BackendUrlProblem accepts and a pass phrase of exactly 32 printable ASCII characters (the rule
  // the backend applies to its own).
  std::string Problem() const;
};

// The local functions emulator that tools/backend starts: the default base URL.
inline constexpr std::string_view kLocalBackendUrl = "http://127.0.0.1:5001/demo-squadron/us-central1";
inline constexpr std::size_t kPassPhraseLength = 32;  // characters

// The settings backend-url (default kLocalBackendUrl) and backend-pass-phrase (no default: the
// phrase comes from a settings file, the environment or the command line), for the game's catalog.
engine::SettingGroup BackendSettingGroup();

// Why url may not carry the access token and balances: empty when it is empty (offline) or https,
// or plain http to this machine (the local emulators); otherwise the reason, naming the setting.
std::string BackendUrlProblem(std::string_view url);

// Reads the two settings above; throws engine::SettingsError when BackendUrlProblem refuses the URL.
BackendSettings ReadBackendSettings(const engine::Settings& settings);

// The real transport (libcurl on a worker thread, or the browser's fetch in a web page), answers
// delivered through mainThread, which must outlive the client.
std::unique_ptr<engine::CallableFunctions> MakeBackendClient(const BackendSettings& settings,
                                                             engine::MainThreadQueue& mainThread);
