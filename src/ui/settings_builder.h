#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class LanguageIcon;
class SettingManager;
class UILanguageManager;
struct WebPages;

// Builds the settings dialog, hidden, in its dialog frame: the sound, music, notification and battery
// saver switches, the language button, the two fan pages, the rate button and the version line (a
// tap copies it). Its manager goes on managers. pages: the fan pages and whether they open in the
// browser; icons: the languages' icons, which must outlive the dialog. The art comes from
// RegisterDialogArt, RegisterSettingArt and RegisterLanguageArt.
SettingManager& BuildSettingsDialog(engine::Engine& engine, engine::GameObject& managers, const WebPages& pages,
                                    const LanguageIcon& icons);

// Builds the language picker, hidden, in its dialog frame, with a button for every language the
// language service offers (so the language service must be in the scene first).
UILanguageManager& BuildLanguagePicker(engine::Engine& engine, const LanguageIcon& icons);
