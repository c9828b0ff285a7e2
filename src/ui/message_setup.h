#pragma once

class SceneSetup;

// The message overlays of the game scene (AddMessageOverlays with its default options): the message
// line, the notice, the force message, the rate prompt and the toast, above the HUD and every panel.
// The rate prompt opens the store page through the application controller (SetUpPlatformServices
// hands it the page).
void SetUpMessages(SceneSetup& scene);
