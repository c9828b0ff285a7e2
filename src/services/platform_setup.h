#pragma once

class SceneSetup;

// The platform services of the game scene, on the managers: the store-review prompt (StoreReview),
// with the store page of the run's settings (ui/web_pages.h).
void SetUpPlatformServices(SceneSetup& scene);
