#pragma once

#include "ui/ui_message_manager.h"
#include "ui/web_pages.h"

namespace engine {
class Engine;
class Settings;
}  // namespace engine
class MessageManager;

// How the game scene wants its message overlays.
struct MessageOverlayOptions {
  StorePage store{.url = std::string(kStoreUrl.fallback)};
  int sortOrder = 1000;  // above the HUD and every panel
};

// The options from the run's web pages (WebPagesFrom): the store page, and whether it opens in the
// browser.
MessageOverlayOptions MessageOverlayOptionsFrom(const engine::Settings& settings, bool headless);

// Adds the message overlays to the scene being built: a canvas holding the manager, its view, the
// message line, the notice, the force message, the rate prompt (all hidden) and the toast. The art
// comes from RegisterMessageArt. Returns the manager (also MessageManager::Instance).
MessageManager& AddMessageOverlays(engine::Engine& engine, const MessageOverlayOptions& options = {});
