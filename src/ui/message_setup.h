#pragma once

class SceneSetup;

// The message overlays of the game scene (AddMessageOverlays with the run's store page): the message
// line, the notice, the force message, the rate prompt and the toast, above the HUD and every panel.
void SetUpMessages(SceneSetup& scene);
