#include "engine/user_folders.h"

#include "engine/format.h"
#include "engine/settings.h"

namespace engine {

namespace {

// The XDG base-directory rule: the variable when it holds an absolute path, else a folder under
// HOME; relative values are ignored as the rule asks.
std::filesystem::path XdgFolder(const Settings& settings, const std::string& variable,
                                const std::filesystem::path& underHome) {
  if (const auto base = settings.Environment(variable); base && std::filesystem::path(*base).is_absolute()) {
    return std::filesystem::path(*base) / "squadron";
  }
  if (const auto home = settings.Environment("HOME"); home && std::filesystem::path(*home).is_absolute()) {
    return std::filesystem::path(*home) / underHome / "squadron";
  }
  throw SettingsError(Format("cannot find the user's folder: neither {0} nor HOME is set", variable));
}

constexpr SettingDeclaration kUserFolderSettingList[] = {&kConfigFile, &kSaveDir};

}  // namespace

SettingGroup UserFolderSettingGroup() { return {"Files", kUserFolderSettingList}; }

std::filesystem::path UserConfigFolder(const Settings& settings) {
  return XdgFolder(settings, "XDG_CONFIG_HOME", ".config");
}

std::filesystem::path UserSaveFolder(const Settings& settings) {
  if (settings.Has(kSaveDir)) return settings.Get(kSaveDir);
  return XdgFolder(settings, "XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

}  // namespace engine
