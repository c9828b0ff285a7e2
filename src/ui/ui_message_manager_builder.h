#pragma once

#include <string>

#include "ui/ui_message_manager.h"

namespace engine {
class Engine;
class Settings;
}  // namespace engine
class MessageManager;

// Where the game's page in the store is, which the rate prompt's button and the forced update send
// the player to through the application controller (ApplicationManager::OpenUrlStore).
struct StorePage {
  std::string url;             // the game's page in the store
  bool openInBrowser = false;  // false only logs the address (tests, headless runs)
};

// How the game scene wants its message overlays.
struct MessageOverlayOptions {
  StorePage store{.url = "https://play.google.com/store/apps/details?id=com.squadron.merge"};
  int sortOrder = 1000;  // above the HUD and every panel
};

// The options from the settings "store-url" and "open-urls" (pages open in the browser unless the
// run is headless or the setting says otherwise).
MessageOverlayOptions MessageOverlayOptionsFrom(const engine::Settings& settings, bool headless);

// Adds the message overlays to the scene being built: a canvas holding the manager, its view, the
// message line, the notice, the force message, the rate prompt (all hidden) and the toast. The art
// comes from RegisterMessageArt. Returns the manager (also MessageManager::Instance).
MessageManager& AddMessageOverlays(engine::Engine& engine, const MessageOverlayOptions& options = {});
