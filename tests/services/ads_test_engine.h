#pragma once
// An engine whose ads only record what is asked of them, whose random draws are the test's own,
// and which holds an AdManager; the two game events are emptied around every test.

#include <gtest/gtest.h>

#include <memory>

#include "engine/engine_calls.h"
#include "engine/engine_services.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/recording_ads.h"
#include "harness/owned_engine.h"
#include "services/ad_manager.h"

namespace ads_test {

// The scripted draw that makes Random::Range(0, 100) come out as r.
inline float DrawFor(int r) { return (static_cast<float>(r) + 0.5f) / 100.0f; }

class AdsTestEngine : public testing::Test {
 public:
  AdsTestEngine() : engine_(MakeServices()) {
    AdManager::OnCompleteRewardedAd.Clear();
    AdManager::OnSkipRewardedAd.Clear();
  }
  ~AdsTestEngine() override {
    AdManager::OnCompleteRewardedAd.Clear();
    AdManager::OnSkipRewardedAd.Clear();
  }

  AdManager& AddAdManager() {
    engine::GameObject& object = engine::CreateObject(engine_, "AdManager");
    AdManager& manager = object.AddComponent<AdManager>();
    manager.SetPersistent(true);
    return manager;
  }

  engine::RecordingAds* ads_ = nullptr;
  engine::ScriptedRandom* random_ = nullptr;
  engine::test_support::OwnedEngine engine_;
  AdManager& manager_ = AddAdManager();

 private:
  engine::EngineServices MakeServices() {
    engine::EngineServices services;
    auto ads = std::make_unique<engine::RecordingAds>();
    auto random = std::make_unique<engine::ScriptedRandom>();
    ads_ = ads.get();
    random_ = random.get();
    services.ads = std::move(ads);
    services.random = std::move(random);
    return services;
  }
};

}  // namespace ads_test
