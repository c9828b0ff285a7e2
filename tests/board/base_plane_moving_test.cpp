/*
 * Checks the moving copy of a plane, which earns beside the plane on the board while it is out.
 * Register adds the copy's level to the total, and Stop or UnRegister takes it out again. A tap on
 * the linked plane calls the copy back, and the board is not ready until it has arrived.
 */
#include "combat/base_plane_moving.h"

#include <gtest/gtest.h>

#include "board/base_plane_component.h"
#include "board_scene.h"
#include "combat/earning_manager.h"
#include "combat/game_data.h"
#include "combat/weapon_data.h"
#include "engine/game_object.h"

namespace {

// The board scene with the earnings, and a plane of level 2 (2 a second) in slot (1, 2) whose moving
// copy is out.
class PlaneMovingTest : public testing::Test {
 protected:
  PlaneMovingTest() {
    engine::GameObject& managers = engine::CreateObject(scene.engine, "Combat");
    managers.AddComponent<GameData>().WeaponData = &weapons;
    earnings = &managers.AddComponent<EarningManager>();
    scene.PlacePlane(2, 1, 2);
    scene.Settle();
    plane = &dynamic_cast<BasePlaneComponent&>(*scene.board->GetNodeInGrid(1, 2));
    moving = &engine::CreateObject(scene.engine, "Moving Copy").AddComponent<BasePlaneMoving>();
    // The copy takes the plane's own data, so it too is worth 2 a second.
    moving->SetItemData(*plane->GetItemNodeData());
  }

  BoardScene scene;
  WeaponData weapons{{{.Level = 2, .FireRate = 1.0f, .NumberBullets = 1}}};
  EarningManager* earnings = nullptr;
  BasePlaneComponent* plane = nullptr;
  BasePlaneMoving* moving = nullptr;
};

TEST_F(PlaneMovingTest, ACopyCountsItsLevelOnceAndLeavesOnceWhateverTheCalls) {
  EXPECT_DOUBLE_EQ(earnings->ProfitPerSec(), 2.0);
  moving->Register(0);
  // The second call adds nothing: the total is 2 + 2 = 4, not 6.
  moving->Register(1);
  EXPECT_DOUBLE_EQ(earnings->ProfitPerSec(), 4.0);
  moving->Stop();
  // Stop has already removed the share, so this call must not touch the plane's own 2.
  moving->UnRegister();
  EXPECT_DOUBLE_EQ(earnings->ProfitPerSec(), 2.0) << "the plane on the board keeps its share";
}

TEST_F(PlaneMovingTest, ATapOnThePlaneCallsItsCopyBackIntoTheSlot) {
  // A plane whose copy is out is busy and linked to that copy; the tap needs the link to find it.
  plane->SetBusy(true);
  plane->SetPlaneMoving(moving);
  moving->Register(0);
  // Away from the slot, so that the way back takes some frames and the waiting board can be seen.
  moving->transform().SetPosition({4.0f, 6.0f});
  scene.Tap(scene.Slot(1, 2));
  EXPECT_DOUBLE_EQ(earnings->ProfitPerSec(), 2.0) << "the copy left the earnings";
  EXPECT_FALSE(scene.board->IsReady()) << "the board waits for it";
  scene.PlayFrames(20);
  EXPECT_TRUE(scene.board->IsReady());
  EXPECT_FALSE(plane->IsBusy());
  EXPECT_FALSE(moving->gameObject().activeSelf()) << "back in its pool";
  EXPECT_EQ(plane->GetPosition(), scene.Slot(1, 2));

  // With the link still in place, this tap would call the copy back again and hold up the board.
  scene.Tap(scene.Slot(1, 2));
  scene.PlayFrames(20);
  EXPECT_TRUE(scene.board->IsReady()) << "the link is gone: a tap is a tap again";
}

}  // namespace
