#pragma once

#include "engine/setting_declaration.h"
#include "ui/ui_message_manager.h"

namespace engine {
class Engine;
class Settings;
}  // namespace engine
class MessageManager;

// The game's page in the store, which the rate prompt opens.
inline constexpr engine::TextSetting kStoreUrl{
    .name = "store-url",
    .help = "the game's page in the store, which the rate prompt opens",
    .fallback = "https://play.google.com/store/apps/details?id=com.squadron.merge",
    .valueName = "URL"};
// Whether pages open in the browser; off, their address is only logged (tests).
inline constexpr engine::SwitchSetting kOpenUrls{.name = "open-urls",
                                                 .help = "open pages in the browser (off: only log their address)",
                                                 .shownDefault = "on in a window, off headless"};

// How the game scene wants its message overlays.
struct MessageOverlayOptions {
  StorePage store{.url = std::string(kStoreUrl.fallback)};
  int sortOrder = 1000;  // above the HUD and every panel
};

// The settings of the pages the overlays open, for the game's catalog.
engine::SettingGroup MessageOverlaySettingGroup();

// The options from the settings store-url and open-urls (pages open in the browser unless the run
// is headless or the setting says otherwise).
MessageOverlayOptions MessageOverlayOptionsFrom(const engine::Settings& settings, bool headless);

// Adds the message overlays to the scene being built: a canvas holding the manager, its view, the
// message line, the notice, the force message, the rate prompt (all hidden) and the toast. The art
// comes from RegisterMessageArt. Returns the manager (also MessageManager::Instance).
MessageManager& AddMessageOverlays(engine::Engine& engine, const MessageOverlayOptions& options = {});
