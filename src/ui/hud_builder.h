#pragma once

namespace engine {
class Engine;
}
struct HudTables;
class UIGameManager;

// Builds the main HUD of the game scene (see hud_layout.h for where its pieces sit) with its
// generated art (RegisterHudArt), and returns its manager, wired to every piece. The coin counter
// and the profit line are world objects placed through the main camera, so the camera must be in
// place first. The reward-box timer runs on the scene's TimeManager, which the scene provides. The
// panel buttons show "soon" until each panel hands the HUD its opener (UIGameManager::SetPanelOpener).
UIGameManager& BuildHud(engine::Engine& engine, const HudTables& tables);
