/*
 * Declares the two backend settings, checks them and builds the client from them. The checks have
 * two levels: ReadBackendSettings throws on a URL that is present but refused, while Problem also
 * reports missing values and an unusable pass phrase as text, which lets a caller go on offline.
 * Both use BackendUrlProblem, so they agree on which URLs are acceptable.
 */
#include "reward/backend_settings.h"

#include <algorithm>

#include "engine/callable_client.h"
#include "engine/format.h"
#include "engine/secure_url.h"
#include "engine/settings.h"
#include "engine/settings_error.h"

namespace {

constexpr engine::TextSetting kBackendUrl{
    .name = "backend-url",
    .help = "base URL of the reward backend's functions: https, or plain http only to this machine\n"
            "(127.x.x.x, [::1], localhost); empty plays offline",
    .fallback = kLocalBackendUrl,
    .valueName = "URL"};
constexpr engine::TextSetting kBackendPassPhrase{
    .name = "backend-pass-phrase",
    .help = "pass phrase the backend's request envelopes are sealed with: 32 printable ASCII characters,\n"
            "the backend's own (never logged); empty plays offline",
    .valueName = "TEXT"};
// Holds pointers to the declarations above; a new setting joins the group only when it is listed
// here.
constexpr engine::SettingDeclaration kBackendSettingList[] = {&kBackendUrl, &kBackendPassPhrase};

}  // namespace

engine::SettingGroup BackendSettingGroup() { return {"Reward backend", kBackendSettingList}; }

std::string BackendUrlProblem(std::string_view url) {
  if (url.empty() || engine::IsSecureUrl(url)) return {};
  return engine::Format("the backend-url setting must be an https URL (plain http only to this machine: "
                        "127.x.x.x, [::1], localhost), got \"{0}\"",
                        url);
}

std::string BackendSettings::Problem() const {
  // Tested separately because BackendUrlProblem accepts an empty URL.
  if (baseUrl.empty()) return "the backend-url setting is empty";
  if (std::string problem = BackendUrlProblem(baseUrl); !problem.empty()) return problem;
  if (passPhrase.empty()) return "the backend-pass-phrase setting is not set";
  // A byte of a non-ASCII character fails on either kind of char: it is negative when char is
  // signed and above 0x7e when it is unsigned.
  const bool printableAscii =
      std::ranges::all_of(passPhrase, [](char c) { return c >= 0x20 && c <= 0x7e; });
  if (passPhrase.size() != kPassPhraseLength || !printableAscii) {
    return "the backend-pass-phrase setting must be 32 printable ASCII characters";
  }
  return {};
}

BackendSettings ReadBackendSettings(const engine::Settings& settings) {
  BackendSettings backend{.baseUrl = settings.Get(kBackendUrl), .passPhrase = settings.Get(kBackendPassPhrase)};
  // Plain http to another machine throws here, whereas a pass phrase of 31 characters is returned
  // as it is and left for Problem to report.
  if (std::string problem = BackendUrlProblem(backend.baseUrl); !problem.empty()) {
    throw engine::SettingsError(problem);
  }
  return backend;
}

std::unique_ptr<engine::CallableFunctions> MakeBackendClient(const BackendSettings& settings,
                                                             engine::MainThreadQueue& mainThread) {
  // The client gets only the base URL; the pass phrase is used earlier, when the request is
  // sealed.
  return std::make_unique<engine::CallableClient>(engine::CallableClientConfig{.baseUrl = settings.baseUrl},
                                                  mainThread);
}
