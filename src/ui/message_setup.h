#pragma once

class SceneSetup;

// The message overlays of the game scene (AddMessageOverlays with the options of the settings): the
// message line, the notice, the force message, the rate prompt and the toast, above the HUD and
// every panel; and the store page ("store-url", opened unless "open-urls" is off or the run is
// headless) handed to the application controller, which the rate prompt opens it through.
void SetUpMessages(SceneSetup& scene);
