#pragma once

namespace engine {
class Engine;
}
class NotificationController;

// Builds the earned-coins banner on a canvas of its own (above the dialogs, under the message
// overlays), kept across scene loads: a plate with a coin over the HUD's top strip, hidden.
// The art comes from RegisterHudArt.
NotificationController& BuildNotificationBanner(engine::Engine& engine);
