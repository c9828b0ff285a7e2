#include "reward/backend_settings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/settings.h"

namespace {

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

  const BackendSettings offline = ReadBackendSettings(
      engine::Settings(Catalog(), {"--backend-url="}, EnvironmentOf({{"SQUADRON_BACKEND_URL", "https://example.com/fn"}})));
  EXPECT_EQ(offline.baseUrl, "") << "an empty --backend-url plays offline";
  EXPECT_EQ(offline.Problem(), "the backend-url setting is empty");
}

}  // namespace
