#pragma once

class SceneSetup;

// The diamond shop with its free pack: its dialog, opened by the HUD's diamond button.
void SetUpDiamonds(SceneSetup& scene);
