/*
 * Checks what a single plane pays for a tap and which rows earn by laps. The tap cases initialise
 * a plane from hand-made table data and read its reward as a value and a unit, each unit standing
 * for a factor of 1000. The row test uses planes placed by the board, where row 0 is the weapon
 * row.
 */
#include "board/base_plane_component.h"

#include <gtest/gtest.h>

#include "board/item_node_data.h"
#include "board_scene.h"
#include "foundation/player_data.h"

namespace {

TEST(BasePlaneComponent, ATapPaysATenthOfALapWithItsUpgradesAndAtLeastOneCoin) {
  struct Case {
    float profitPerSec;
    int unit;
    int upgrades;
    double value;
    int valueUnit;
  };
  const Case cases[] = {
      {1.0f, 0, 0, 1.0, 0},                 // 0.3 coins: at least one
      {10.0f, 0, 0, 3.0, 0},                // 10 a second for a 3 s lap, a tenth of it
      {10.0f, 0, 2, 3.0 * 1.1f * 1.1f, 0},  // two upgrades of 10 %
      {2.0f, 2, 0, 600000.0, 0},            // 0.6 at unit 2 is written at unit 0
  };
  for (const Case& c : cases) {
    BoardScene scene;
    // Saved for level 1, the level in the data below: two upgrades turn 3 coins into 3 * 1.21 =
    // 3.63.
    PlayerData::SaveItemUpgradeProfitCoefficient(1, c.upgrades);
    const ItemNodeData data{.ItemPoolId = PoolEnums::PoolId::Item_1,
                            .Level = 1,
                            .PerCircleTime = 3.0f,
                            .ProfitPerSec = c.profitPerSec,
                            .ProfitPerSecUnit = c.unit,
                            .ProfitPerUpgradeCoefficient = 1.1f};
    auto& plane = engine::CreateObject(scene.engine, "plane").AddComponent<BasePlaneComponent>();
    plane.Init(&data);
    double value = 0.0;
    // Starts at a value no case expects, so GetTapReward has to write the unit itself.
    int unit = -1;
    plane.GetTapReward(value, unit);
    // The lap share is a single-precision product, as the table values are.
    EXPECT_NEAR(value, c.value, c.value * 1e-6) << c.profitPerSec << " at unit " << c.unit;
    EXPECT_EQ(unit, c.valueUnit);
  }
}

TEST(BasePlaneComponent, OnlyTheWeaponRowDoesNotEarnLaps) {
  BoardScene scene;
  scene.PlacePlane(3, 1, 0);
  scene.PlacePlane(3, 1, 2);
  EXPECT_FALSE(dynamic_cast<const BasePlaneComponent&>(*scene.board->GetNodeInGrid(1, 0)).IsEarningRow());
  EXPECT_TRUE(dynamic_cast<const BasePlaneComponent&>(*scene.board->GetNodeInGrid(1, 2)).IsEarningRow());
  EXPECT_FALSE(scene.board->GetNodeInGrid(1, 0)->IsBusy()) << "planes the board places can be dragged";
}

}  // namespace
