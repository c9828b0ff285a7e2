#pragma once

class SceneSetup;

// The boosts of the game scene: the speed-up with its dialog and its countdown on the HUD, and
// the HUD's button opening the dialog. After the HUD, whose buttons and markers it joins, and whose
// start (where it begins to listen) comes before the boosts say whether they run.
void SetUpBoosts(SceneSetup& scene);
