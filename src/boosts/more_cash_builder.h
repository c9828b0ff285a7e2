#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class MoreCashManager;
class UIGameManager;

// Builds the more-cash dialog, hidden, in its dialog frame: the boost's icon and promise, the time
// left on a bar and the video button. Its manager goes on managers. The art comes from
// RegisterDialogArt, RegisterHudArt and RegisterBoostsArt.
MoreCashManager& BuildMoreCashDialog(engine::Engine& engine, engine::GameObject& managers);

// Builds the more-cash countdown under the HUD's more-cash button. After BuildMoreCashDialog.
void BuildMoreCashHub(engine::Engine& engine, UIGameManager& hud);
