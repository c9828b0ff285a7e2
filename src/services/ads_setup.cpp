/*
 * Creates the object that carries AdManager and marks the manager persistent while the scene is
 * being set up.
 */
#include "services/ads_setup.h"

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "foundation/scene_setup.h"
#include "services/ad_manager.h"

void SetUpAds(SceneSetup& scene) {
  engine::GameObject& ads = engine::CreateObject(scene.engine(), "AdManager");
  ads.AddComponent<AdManager>().SetPersistent(true);
}
