/*
 * Fetches the level-up, board, shop and combat tables from the scene and builds the level-up and
 * unlock panels on its managers object. The reward table reaches GameData by pointer, and the
 * unlock panel gets pointers to five tables.
 */
#include "levelup/levelup_setup.h"

#include <string_view>

#include "board/game_tables.h"
#include "combat/combat_tables.h"
#include "combat/game_data.h"
#include "foundation/load_table.h"
#include "foundation/scene_setup.h"
#include "levelup/levelup_builder.h"
#include "levelup/reward_levelup.h"
#include "levelup/unlock_manager.h"
#include "shop/shop_tables.h"

namespace {

// The level-up rewards, read once a session.
struct LevelUpTables {
  static constexpr std::string_view RewardLevelupFile = "reward_levelup.json";
  ::RewardLevelup RewardLevelup;
  static LevelUpTables Load(const engine::DataFiles& files) {
    // Inside this struct the plain name means the member, so the leading :: picks the type.
    return {.RewardLevelup = LoadTable<::RewardLevelup>(files, RewardLevelupFile)};
  }
};

}  // namespace

void SetUpLevelUp(SceneSetup& scene) {
  const LevelUpTables& rewards = scene.Tables<LevelUpTables>();
  const GameTables& board = scene.Tables<GameTables>();
  const ShopTables& shop = scene.Tables<ShopTables>();
  const CombatTables& combat = scene.Tables<CombatTables>();
  // GameData is given the address, not a copy, so the table has to outlive its use there. Without
  // a GameData the panels are still built.
  if (GameData* data = GameData::InstanceAwake()) data->RewardLevelup = &rewards.RewardLevelup;
  BuildLevelUpPanel(scene.engine(), scene.managers());
  BuildUnlockPanel(scene.engine(), scene.managers(),
                   {.ItemNodeGroup = &board.ItemNodes,
                    .ItemNodeImages = &board.ItemImages,
                    .ItemShopDetail = &shop.ItemShopDetail,
                    .ShareData = &board.UnlockRewards,
                    .Bullets = &combat.Bullets});
}
