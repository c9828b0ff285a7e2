#pragma once

class SceneSetup;

// What every dialog of the game scene shares, on the managers: the queue where the panels that must
// not interrupt one another wait their turn (DialogQueue). Before the first dialog.
void SetUpDialogs(SceneSetup& scene);
