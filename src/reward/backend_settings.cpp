#include "reward/backend_settings.h"

#include <algorithm>

#include "engine/callable_client.h"
#include "engine/settings.h"

std::string BackendSettings::Problem() const {
  if (baseUrl.empty()) return "the backend-url setting is empty";
  if (passPhrase.empty()) return "the backend-pass-phrase setting is not set";
  const bool printableAscii =
      std::ranges::all_of(passPhrase, [](char c) { return c >= 0x20 && c <= 0x7e; });
  if (passPhrase.size() != kPassPhraseLength || !printableAscii) {
    return "the backend-pass-phrase setting must be 32 printable ASCII characters";
  }
  return {};
}

BackendSettings ReadBackendSettings(const engine::Settings& settings) {
  return {.baseUrl = settings.GetText("backend-url", kLocalBackendUrl),
          .passPhrase = settings.GetText("backend-pass-phrase", "")};
}

std::unique_ptr<engine::CallableFunctions> MakeBackendClient(const BackendSettings& settings,
                                                             engine::MainThreadQueue& mainThread) {
  return std::make_unique<engine::CallableClient>(engine::CallableClientConfig{.baseUrl = settings.baseUrl},
                                                  mainThread);
}
