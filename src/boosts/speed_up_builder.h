#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class SpeedUpManager;
class UIGameManager;

// Builds the speed-up dialog, hidden, in its dialog frame: the boost's icon and promise, the time
// left on a bar, what one more purchase adds, and the video and diamond buttons. Its manager goes on
// managers. The art comes from RegisterDialogArt, RegisterHudArt and RegisterBoostsArt.
SpeedUpManager& BuildSpeedUpDialog(engine::Engine& engine, engine::GameObject& managers);

// Builds the speed-up's countdown on the HUD's speed-up button, in place of its caption while a
// boost runs. After BuildSpeedUpDialog.
void BuildSpeedUpHub(engine::Engine& engine, UIGameManager& hud);
