#pragma once

class SceneSetup;

// The Coca exchange: its dialog, opened by the HUD's Coca button.
void SetUpCoca(SceneSetup& scene);
