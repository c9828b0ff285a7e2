/*
 * Loads the unit suffixes into its own copy of the tables, then adds five components to the
 * scene's managers object.
 */
#include "foundation/application_setup.h"

#include <nlohmann/json.hpp>

#include "engine/data_files.h"
#include "engine/game_object.h"
#include "foundation/action_event_dispatcher.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/mission_event_dispatcher.h"
#include "foundation/scene_setup.h"
#include "foundation/time_manager.h"
#include "foundation/unit.h"

void SetUpApplication(SceneSetup& scene, ApplicationTables tables) {
  // Has to come before ApplicationManager is added: its constructor takes the tables by value, so
  // a Unit_ set afterwards would not reach it.
  tables.Unit_ = &scene.Keep<Unit>([&scene] { return Unit::FromJson(scene.data().ReadJson(UnitsFile), UnitsFile); });
  engine::GameObject& managers = scene.managers();
  managers.AddComponent<ActionEventDispatcher>();
  managers.AddComponent<MissionEventDispatcher>();
  managers.AddComponent<TimeManager>();
  managers.AddComponent<ApplicationManager>(tables);
  managers.AddComponent<ApplicationLanguage>(scene.data());
}
