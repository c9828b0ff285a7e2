#pragma once

class SceneSetup;

// The missions of the game scene: the mission manager on the managers (counting from the first
// frame), the mission dialog (BuildMissionDialog), the HUD's mission button opening it and the
// HUD's badge following the missions waiting to be claimed. After the HUD and the board.
void SetUpMissions(SceneSetup& scene);
