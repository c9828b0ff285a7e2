#pragma once

class SceneSetup;

// The platform services of the game scene, on the managers: the store-review prompt (StoreReview),
// with the store page of the run's settings (ui/web_pages.h), and the same page handed to the
// application controller for its OpenUrlStore (the rate prompt, the forced update).
void SetUpPlatformServices(SceneSetup& scene);
