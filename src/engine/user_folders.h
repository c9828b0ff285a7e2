#pragma once

#include <filesystem>

namespace engine {

class Settings;

// Where the user's config lives: XDG_CONFIG_HOME/squadron, else ~/.config/squadron. Throws
// SettingsError when neither XDG_CONFIG_HOME nor HOME is usable.
std::filesystem::path UserConfigFolder(const Settings& settings);

// Where saved state lives: the setting "save-dir" when given (so tests and profiles never share a
// store), else XDG_DATA_HOME/squadron, else ~/.local/share/squadron. Throws SettingsError when
// none is usable. The folder is not created here.
std::filesystem::path UserSaveFolder(const Settings& settings);

}  // namespace engine
