#pragma once

class SceneSetup;

// The pools and the effects front of the game scene, set up before anything takes from them: on the
// managers the PoolManager and the GameActionManager, and one pool object holding the board's
// planes and boxes (BoardPools) and the effects the board and the effects front show: the rising
// amounts, the flying coins and experience stars, and the bursts of a merge, a tap, a box opening
// and a trap. The combat's own pools (enemies, bullets, hits) come with the combat (SetUpCombat);
// a later feature adds a PoolRegister of its own in its set-up.
void SetUpPools(SceneSetup& scene);
