#pragma once

#include <string_view>

#include "foundation/application_tables.h"

class SceneSetup;

// The unit suffix table of the amount texts, a file of the data folder.
inline constexpr std::string_view UnitsFile = "units.json";

// The application's part of the game scene, set up before every other feature's: on the managers,
// the two buses, the clock's per-frame hub (TimeManager), the application controller and the
// language of the data folder. The controller reads the given tables (the board's: player levels,
// planes, box odds, reward icons) and the unit suffixes of UnitsFile, loaded here and kept for the
// session. Throws the loader's error when the suffix table is missing or bad.
void SetUpApplication(SceneSetup& scene, ApplicationTables tables);
