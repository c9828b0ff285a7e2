#pragma once

class SceneSetup;

// The reward program of the game scene: the account (RobuxManager) and its calls
// (RobuxConverterManager) on an object of their own with the earned-coins banner, all kept across
// scene loads (a later build keeps the first ones), then the reward panel with its pages, opened by
// the HUD's reward button, which shows once a login has succeeded. The backend's door
// (FirebaseManager) must exist before; without a backend the button stays hidden.
void SetUpRewardProgram(SceneSetup& scene);
