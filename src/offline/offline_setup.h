#pragma once

class SceneSetup;

// The welcome-back panel of the game scene with its table (data/offline.json); the board asks it
// for the offer when it starts. After the dialog queue it waits in and the HUD its coins fly to.
void SetUpOffline(SceneSetup& scene);
