#pragma once

class SceneSetup;

// The boosts of the game scene: the speed-up and the more-cash boost with their dialogs and their
// countdowns on the HUD, the booster panel of time jumps, the floating bonus over the field, and the
// HUD's buttons opening the three panels. After the HUD, whose buttons and markers it joins, and whose
// start (where it begins to listen) comes before the boosts say whether they run.
void SetUpBoosts(SceneSetup& scene);
