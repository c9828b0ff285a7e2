#pragma once

#include "engine/setting_declaration.h"
#include "services/house_ads.h"

namespace engine {
class Settings;
}

// The house ads' settings, for the game's catalog: rewarded-ads and interstitial-ads (whether each
// can ever be ready), ad-fill-rate and ad-video-seconds.
engine::SettingGroup AdSettingGroup();

// The house ads' options from those settings. Interstitials come on by themselves, so a headless
// run (a test, a soak run) has them off unless the setting says otherwise.
HouseAdOptions ReadHouseAdOptions(const engine::Settings& settings, bool headless);
