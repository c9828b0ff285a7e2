#pragma once

class SceneSetup;

// The level-up panel with its reward table (RewardLevelup, also handed to GameData) and the unlock
// panel of the game scene. After the HUD, whose counters the rewards fly to, and after the dialog
// queue they wait in.
void SetUpLevelUp(SceneSetup& scene);
