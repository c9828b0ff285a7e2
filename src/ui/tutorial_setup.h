#pragma once

class SceneSetup;

// The guided first game of the game scene, after the combat and the HUD it points at. The guide is
// not in the game yet, so this stands in for it: deleting a plane waits for the first guide to be
// done, and without it a new player could never delete, so it counts as done for this run only,
// unsaved, so that a later version with the guide still shows it to players who never had it; and
// the waves, which the guide would start for a new player, start at once.
void SetUpTutorial(SceneSetup& scene);
