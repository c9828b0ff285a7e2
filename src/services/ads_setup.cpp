#include "services/ads_setup.h"

#include "engine/engine.h"
#include "foundation/scene_setup.h"
#include "services/ad_manager.h"

void SetUpAds(SceneSetup& scene) {
  engine::GameObject& ads = scene.engine().CreateObject("AdManager");
  ads.AddComponent<AdManager>().SetPersistent(true);
}
