#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class OfflineData;
class OfflineManager;

// Builds the welcome-back panel, hidden, in its dialog frame, reading data (which must outlive
// it); its manager goes on managers. The art comes from RegisterDialogArt and RegisterHudArt.
OfflineManager& BuildOfflinePanel(engine::Engine& engine, engine::GameObject& managers, const OfflineData& data);
