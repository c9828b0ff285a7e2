#pragma once

class SceneSetup;

// The guided first game of the game scene, after the combat, the board and the HUD it points at
// and the panels it points into. The board starts it on a new player's first start; until it ends,
// the waves come but none can be lost.
void SetUpTutorial(SceneSetup& scene);
