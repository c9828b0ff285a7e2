/*
 * Reads the offline table through the scene's table store and hands it to the builder of the
 * offline panel, along with the scene's engine and managers.
 */
#include "offline/offline_setup.h"

#include <string_view>

#include "foundation/load_table.h"
#include "foundation/scene_setup.h"
#include "offline/offline_builder.h"
#include "offline/offline_data.h"

namespace {

// The offline table, read once a session.
struct OfflineTables {
  static constexpr std::string_view OfflineFile = "offline.json";
  OfflineData Offline;
  // Scene.Tables is given this type to get the table from the data files.
  static OfflineTables Load(const engine::DataFiles& files) {
    return {.Offline = LoadTable<OfflineData>(files, OfflineFile)};
  }
};

}  // namespace

void SetUpOffline(SceneSetup& scene) {
  BuildOfflinePanel(scene.engine(), scene.managers(), scene.Tables<OfflineTables>().Offline);
}
