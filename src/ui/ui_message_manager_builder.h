#pragma once

#include "ui/ui_message_manager.h"

namespace engine {
class Engine;
}  // namespace engine
class MessageManager;

// How the game scene wants its message overlays. The rate prompt's button opens the store page
// through the application controller (ApplicationManager::OpenUrlStore).
struct MessageOverlayOptions {
  int sortOrder = 1000;  // above the HUD and every panel
};

// Adds the message overlays to the scene being built: a canvas holding the manager, its view, the
// message line, the notice, the force message, the rate prompt (all hidden) and the toast. The art
// comes from RegisterMessageArt. Returns the manager (also MessageManager::Instance).
MessageManager& AddMessageOverlays(engine::Engine& engine, const MessageOverlayOptions& options = {});
