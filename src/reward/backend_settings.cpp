#include "reward/backend_settings.h"

#include <algorithm>
#include <cctype>

#include "engine/callable_client.h"
#include "engine/format.h"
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
constexpr engine::SettingDeclaration kBackendSettingList[] = {&kBackendUrl, &kBackendPassPhrase};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// The host of a URL's authority ("host:port"), lower case, an IPv6 one with brackets; empty when
// the authority carries user information or a backslash, which URL parsers read differently.
std::string HostOf(std::string_view afterScheme) {
  const std::string_view authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
  if (authority.find_first_of("@\\") != std::string_view::npos) return {};
  const auto end = authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':');
  std::string host(authority.substr(0, end));
  std::ranges::transform(host, host.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return host;
}

// 127.0.0.0/8 in dotted digits, [::1] or localhost: the machine itself.
bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "[::1]") return true;
  if (!host.starts_with("127.")) return false;
  int dots = 0;
  int digits = 0;
  for (const char c : host) {
    if (c == '.') {
      if (digits == 0) return false;
      ++dots;
      digits = 0;
    } else if (c >= '0' && c <= '9' && digits < 3) {
      ++digits;
    } else {
      return false;
    }
  }
  return dots == 3 && digits > 0;
}

}  // namespace

engine::SettingGroup BackendSettingGroup() { return {"Reward backend", kBackendSettingList}; }

std::string BackendUrlProblem(std::string_view url) {
  if (url.empty() || StartsWithNoCase(url, "https://")) return {};
  constexpr std::string_view kHttp = "http://";
  if (StartsWithNoCase(url, kHttp) && IsLoopbackHost(HostOf(url.substr(kHttp.size())))) return {};
  return engine::Format("the backend-url setting must be an https URL (plain http only to this machine: "
                        "127.x.x.x, [::1], localhost), got \"{0}\"",
                        url);
}

std::string BackendSettings::Problem() const {
  if (baseUrl.empty()) return "the backend-url setting is empty";
  if (std::string problem = BackendUrlProblem(baseUrl); !problem.empty()) return problem;
  if (passPhrase.empty()) return "the backend-pass-phrase setting is not set";
  const bool printableAscii =
      std::ranges::all_of(passPhrase, [](char c) { return c >= 0x20 && c <= 0x7e; });
  if (passPhrase.size() != kPassPhraseLength || !printableAscii) {
    return "the backend-pass-phrase setting must be 32 printable ASCII characters";
  }
  return {};
}

BackendSettings ReadBackendSettings(const engine::Settings& settings) {
  BackendSettings backend{.baseUrl = settings.Get(kBackendUrl), .passPhrase = settings.Get(kBackendPassPhrase)};
  if (std::string problem = BackendUrlProblem(backend.baseUrl); !problem.empty()) {
    throw engine::SettingsError(problem);
  }
  return backend;
}

std::unique_ptr<engine::CallableFunctions> MakeBackendClient(const BackendSettings& settings,
                                                             engine::MainThreadQueue& mainThread) {
  return std::make_unique<engine::CallableClient>(engine::CallableClientConfig{.baseUrl = settings.baseUrl},
                                                  mainThread);
}
