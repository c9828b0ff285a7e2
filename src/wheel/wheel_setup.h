#pragma once

class SceneSetup;

// The lucky wheel of the game scene (BuildWheelDialog) with its slice table, and the HUD's wheel
// button opening it. After the HUD and the missions, which count its spins.
void SetUpWheel(SceneSetup& scene);
