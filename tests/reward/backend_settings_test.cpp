/*
 * Covers where the backend settings come from and which URLs they accept. Settings are built from
 * an argument list and a fake environment, read into BackendSettings and then checked for values
 * and problems. A URL can be refused at two points, when the settings are read and when Problem is
 * asked about a hand-built struct, and both must give the same text.
 */
#include "reward/backend_settings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/settings.h"
#include "engine/settings_error.h"

namespace {

// The map is moved into the returned function, so the lookup stays valid after this call returns.
engine::EnvironmentLookup EnvironmentOf(std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    return found == variables.end() ? std::nullopt : std::optional(found->second);
  };
}

engine::SettingCatalog Catalog() { return engine::SettingCatalog({BackendSettingGroup()}); }

TEST(BackendSettings, ComeFromTheCommandLineOrTheEnvironmentAndDefaultToTheLocalEmulator) {
  const BackendSettings defaults = ReadBackendSettings(engine::Settings(Catalog(), {}, EnvironmentOf({})));
  EXPECT_EQ(defaults.baseUrl, kLocalBackendUrl);
  EXPECT_EQ(defaults.passPhrase, "") << "the pass phrase has no built-in value";

  const BackendSettings fromEnvironment = ReadBackendSettings(engine::Settings(
      Catalog(), {}, EnvironmentOf({{"SQUADRON_BACKEND_URL", "https://example.com/fn"},
                         {"SQUADRON_BACKEND_PASS_PHRASE", "from-the-environment-32-chars!!!"}})));
  EXPECT_EQ(fromEnvironment.baseUrl, "https://example.com/fn");
  EXPECT_EQ(fromEnvironment.passPhrase, "from-the-environment-32-chars!!!");
  EXPECT_EQ(fromEnvironment.Problem(), "");

  // The command line wins over the environment even when its value is empty; otherwise the URL
  // from the environment would be used.
  const BackendSettings offline = ReadBackendSettings(
      engine::Settings(Catalog(), {"--backend-url="}, EnvironmentOf({{"SQUADRON_BACKEND_URL", "https://example.com/fn"}})));
  EXPECT_EQ(offline.baseUrl, "") << "an empty --backend-url plays offline";
  EXPECT_EQ(offline.Problem(), "the backend-url setting is empty");
}

TEST(BackendSettings, AnUrlThatWouldCarryTheTokenInTheClearIsASettingError) {
  // Any host may be used over https, while plain http is limited to this machine: 127.x.x.x,
  // localhost or [::1]. Scheme and host are compared without regard to case. An empty URL passes
  // here because it means playing offline.
  const std::string accepted[] = {
      "https://europe-west1-example.cloudfunctions.net",
      "HTTPS://example.com/fn",
      "http://127.0.0.1:5001/demo-squadron/us-central1",
      "http://127.10.20.30/fn",
      "HTTP://LocalHost:5001/fn",
      "http://[::1]:5001/fn",
      "",
  };
  for (const std::string& url : accepted) {
    EXPECT_EQ(BackendUrlProblem(url), "") << url;
    EXPECT_EQ(ReadBackendSettings(engine::Settings(Catalog(), {"--backend-url=" + url})).baseUrl, url);
  }

  // Several of these merely look local. In 127.0.0.1.example.com the address is just a prefix of
  // the name, before an @ it is user information, and 1270.0.0.1 starts with the right digits but
  // is another host. The last two have a wrong scheme and none.
  const std::string refused[] = {
      "http://example.com/fn",
      "http://10.0.0.1:5001/fn",
      "http://127.0.0.1.example.com/fn",
      "http://127.0.0.1@example.com/fn",
      "http://example.com\\@127.0.0.1/fn",
      "http://[::2]/fn",
      "http://1270.0.0.1/fn",
      "ftp://127.0.0.1/fn",
      "127.0.0.1:5001/fn",
  };
  for (const std::string& url : refused) {
    const std::string problem = BackendUrlProblem(url);
    EXPECT_NE(problem.find("the backend-url setting must be an https URL"), std::string::npos) << url << ": " << problem;
    EXPECT_NE(problem.find(url), std::string::npos) << "the error shows the value: " << problem;
    EXPECT_THROW(ReadBackendSettings(engine::Settings(Catalog(), {"--backend-url=" + url})), engine::SettingsError) << url;
    // The pass phrase is filled in so that the URL is the sole thing left to complain about.
    EXPECT_EQ((BackendSettings{url, "from-the-environment-32-chars!!!"}.Problem()), problem)
        << "settings built by hand are refused the same way";
  }
}

}  // namespace
