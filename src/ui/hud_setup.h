#pragma once

class SceneSetup;

// The main HUD of the game scene (BuildHud) over the item tables; the main camera must be in place,
// as the HUD places its world counters through it. A panel set up later hands the HUD its opener
// (UIGameManager::SetPanelOpener); until then its button shows "soon".
void SetUpHud(SceneSetup& scene);
