#pragma once

class SceneSetup;

// The ads of the game scene: AdManager on an object of its own, kept across scene loads (a later
// build's copy destroys itself), which starts the platform's ads (Engine::ads()) the first time.
void SetUpAds(SceneSetup& scene);
