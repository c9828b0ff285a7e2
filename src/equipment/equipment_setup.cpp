/*
 * Hands the picture tables to GameData, if there is one, and creates the pool of equipment rows,
 * sized by the combat's equipment table.
 */
#include "equipment/equipment_setup.h"

#include <vector>

#include "combat/combat_tables.h"
#include "combat/game_data.h"
#include "combat/pool_register.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "equipment/equipment_images.h"
#include "equipment/equipment_row_builder.h"
#include "foundation/scene_setup.h"

void SetUpEquipment(SceneSetup& scene) {
  const EquipmentPictureTables& pictures = scene.Tables<EquipmentPictureTables>();
  if (GameData* data = GameData::InstanceAwake()) {
    // GameData gets plain pointers, so the scene's tables must outlive their use there.
    data->EquipmentImage = &pictures.Images;
    data->EquipmentIconData = &pictures.Icons;
  }
  const int rows = scene.Tables<CombatTables>().Equipment.GetSize();
  engine::CreateObject(scene.engine(), "Equipment Rows").AddComponent<PoolRegister>(std::vector<PoolRegister::PoolData>{
      {.poolID = PoolEnums::PoolId::InteractEquipmentView, .poolPrefab = equipment_row::RowPrefab(), .quantity = rows,
       .IsExpand = true},
  });
}
