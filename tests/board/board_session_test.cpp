#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "board/game_manager.h"
#include "board/node_component.h"
#include "board/node_grid_component.h"
#include "board_scene.h"
#include "engine/sqlite_preferences.h"
#include "foundation/player_data.h"
#include "support/test_folder.h"

namespace {

// The slots holding unopened boxes, in slot order.
std::vector<SlotIndex> Boxes(const BoardScene& scene) {
  std::vector<SlotIndex> boxes;
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 5; ++y) {
      if (scene.IsBoxAt(x, y)) boxes.push_back({x, y});
    }
  }
  return boxes;
}

// The first slot in slot order holding a plane of level, or none.
SlotIndex PlaneOf(const BoardScene& scene, int level, SlotIndex besides = {}) {
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 5; ++y) {
      if (!scene.IsBoxAt(x, y) && scene.LevelAt(x, y) == level && !(SlotIndex{x, y} == besides)) return {x, y};
    }
  }
  return {};
}

std::vector<SlotIndex> Sorted(std::vector<SlotIndex> slots) {
  std::sort(slots.begin(), slots.end(), [](SlotIndex a, SlotIndex b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  return slots;
}

// A player's first minutes, played only through the board's own box drops and the pointer: boxes
// fall and are tapped open, planes merge up to level 3, swap, move, go back from outside the board
// and one is deleted. After a restart over the same saved game the board is exactly as it was left.
TEST(BoardSession, APlayedBoardIsTheSameAfterARestart) {
  const engine::test_support::TestFolder folder;
  const auto save = folder.Path() / "save.db";
  std::vector<std::vector<int>> left;
  std::vector<SlotIndex> freeLeft;
  {
    BoardScene scene(std::make_unique<engine::SqlitePreferences>(save), BoardScene::Opening(8));
    PlayerData::SaveTutorial(TutorialEnums::TutorialId::HowToPlayGame, true);
    for (int i = 0; i < 4; ++i) scene.board->SetRandomReward();
    scene.Settle();
    ASSERT_EQ(Boxes(scene).size(), 4u);
    for (const SlotIndex box : Boxes(scene)) scene.Tap(scene.Slot(box.x, box.y));
    scene.Settle();
    ASSERT_TRUE(Boxes(scene).empty());

    // Four level-1 planes: two merges make two level 2, which merge into a level 3.
    for (int merge = 0; merge < 2; ++merge) {
      const SlotIndex a = PlaneOf(scene, 1);
      const SlotIndex b = PlaneOf(scene, 1, a);
      scene.Drag(scene.Slot(a.x, a.y), scene.Slot(b.x, b.y));
      scene.Settle();
    }
    const SlotIndex two = PlaneOf(scene, 2);
    scene.Drag(scene.Slot(two.x, two.y), scene.Slot(PlaneOf(scene, 2, two).x, PlaneOf(scene, 2, two).y));
    scene.Settle();
    ASSERT_NE(PlaneOf(scene, 3), SlotIndex{});
    EXPECT_EQ(PlayerData::LastLevelUnlocked, 3);

    // Two more boxes (levels 1 and 2 now) to have planes to swap, move, return and delete.
    scene.board->SetBoxReward(1);
    scene.board->SetBoxReward(2);
    scene.Settle();
    for (const SlotIndex box : Boxes(scene)) scene.Tap(scene.Slot(box.x, box.y));
    scene.Settle();
    const SlotIndex three = PlaneOf(scene, 3);
    const SlotIndex one = PlaneOf(scene, 1);
    scene.Drag(scene.Slot(one.x, one.y), scene.Slot(three.x, three.y));  // swap
    scene.Settle();
    EXPECT_EQ(scene.LevelAt(three.x, three.y), 1);
    EXPECT_EQ(scene.LevelAt(one.x, one.y), 3);

    const SlotIndex empty = scene.board->FreeSlots().front();
    scene.Drag(scene.Slot(one.x, one.y), scene.Slot(empty.x, empty.y));  // move the level 3
    scene.Settle();
    EXPECT_EQ(scene.LevelAt(empty.x, empty.y), 3);

    const auto beforeReturn = scene.Levels();
    const SlotIndex two2 = PlaneOf(scene, 2);
    scene.Drag(scene.Slot(two2.x, two2.y), {5.2f, 6.0f});  // off the board: back home
    scene.Settle();
    EXPECT_EQ(scene.Levels(), beforeReturn);

    scene.Drag(scene.Slot(three.x, three.y), BoardScene::DeleteAreaCentre);  // the level 1 goes
    scene.Settle();
    EXPECT_EQ(scene.LevelAt(three.x, three.y), -1);

    left = scene.Levels();
    freeLeft = Sorted(scene.board->FreeSlots());
    EXPECT_EQ(scene.SavedLevels(), left);
  }
  BoardScene restarted(std::make_unique<engine::SqlitePreferences>(save), BoardScene::Opening(8));
  restarted.Settle();
  EXPECT_EQ(restarted.Levels(), left);
  EXPECT_EQ(Sorted(restarted.board->FreeSlots()), freeLeft);
  EXPECT_EQ(PlayerData::LastLevelUnlocked, 3);
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 2; ++y) {
      if (left[x][y] == -1) continue;
      EXPECT_EQ(restarted.board->GetNodeInGrid(x, y)->GetPosition(), restarted.Slot(x, y));
      EXPECT_EQ(restarted.Cell(x, y).Level(), left[x][y]);
    }
  }
}

}  // namespace
