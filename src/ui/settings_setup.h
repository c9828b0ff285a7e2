#pragma once

class SceneSetup;

// The settings dialog and the language picker of the game scene (BuildSettingsDialog,
// BuildLanguagePicker) with the run's fan pages, and the HUD's settings button opening the dialog.
// After the HUD, and after the platform services, whose store review the rate button asks.
void SetUpSettings(SceneSetup& scene);
