#pragma once

#include "engine/setting_catalog.h"

namespace app {

// Every setting the game accepts, by feature, in the order --help lists them. Each feature
// declares its settings beside the code that reads them and lists them in its own group; a new
// group is one more line here.
engine::SettingCatalog GameSettings();

}  // namespace app
