#pragma once

#include <filesystem>

#include "engine/setting_declaration.h"

namespace engine {

class Settings;

// The settings file to read besides the command line and the environment.
inline constexpr TextSetting kConfigFile{
    .name = "config",
    .help = "settings file of 'name = value' lines; it must exist when named",
    .valueName = "FILE",
    .shownDefault = "settings.ini in ~/.config/squadron (or $XDG_CONFIG_HOME/squadron), if there"};
// The folder of the saved game.
inline constexpr TextSetting kSaveDir{.name = "save-dir",
                                      .help = "folder of the saved game",
                                      .valueName = "DIR",
                                      .shownDefault = "~/.local/share/squadron (or $XDG_DATA_HOME/squadron)"};

// The user-folder settings above, for the program's catalog.
SettingGroup UserFolderSettingGroup();

// Where the user's config lives: XDG_CONFIG_HOME/squadron, else ~/.config/squadron. Throws
// SettingsError when neither XDG_CONFIG_HOME nor HOME is usable.
std::filesystem::path UserConfigFolder(const Settings& settings);

// Where saved state lives: the setting save-dir when given (so tests and profiles never share a
// store), else XDG_DATA_HOME/squadron, else ~/.local/share/squadron. Throws SettingsError when
// none is usable. The folder is not created here.
std::filesystem::path UserSaveFolder(const Settings& settings);

}  // namespace engine
