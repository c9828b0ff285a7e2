/*
 * Runs the board inside a BoardScene: a test picks how many slots are open, may hand in a filled
 * preference store, then places planes or drops boxes and compares levels, cells and the free
 * list. Slots are named by column and row, and lists of them go through one column before the
 * next. Level -1 stands for an empty slot and a default SlotIndex for no slot. A box occupies its
 * slot with a level of its own but is kept apart from opened planes in merges and badges.
 */
#include "board/game_manager.h"
#include "engine/game_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "board/box_behaviour.h"
#include "board/node_grid_component.h"
#include "board_scene.h"
#include "engine/log.h"
#include "engine/memory_preferences.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/world_text.h"
#include "engine/sqlite_preferences.h"
#include "foundation/application_manager.h"
#include "foundation/player_data.h"
#include "foundation/vector.h"
#include "support/test_folder.h"

namespace {

TEST(GameManager, StartOpensTheSlotsOfThePlayersLevelAndListsThemFree) {
  struct Case {
    int maxItem;
    int rows;
    std::vector<SlotIndex> open;  // in slot order: columns outside, rows inside
  };
  // Slots open row by row from the left, four to a row: 9 is 4 + 4 + 1, so column 0 has three
  // slots and the others two. MaxItem 3 still opens four slots, and two rows are laid out even
  // when one is in use.
  const Case cases[] = {
      {3, 2, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {6, 2, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {3, 0}}},
      {9, 3, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}}},
  };
  for (const Case& c : cases) {
    // Cleared because it is static: a value left true by an earlier scene would satisfy the check
    // at the end of the loop.
    ApplicationManager::IsGameReady = false;
    BoardScene scene(nullptr, BoardScene::Opening(c.maxItem));
    EXPECT_EQ(scene.board->Row(), c.rows) << "MaxItem " << c.maxItem;
    EXPECT_EQ(scene.board->FreeSlots(), c.open) << "MaxItem " << c.maxItem;
    int shown = 0;
    for (int x = 0; x < 4; ++x) {
      for (int y = 0; y < 5; ++y) {
        // The grid test comes first, so IsOutOfMaxBase is asked about slots inside the grid alone.
        const bool open = scene.board->IsOutOfGrid(x, y) == false && !scene.board->IsOutOfMaxBase(x, y);
        EXPECT_EQ(scene.Cell(x, y).gameObject().activeSelf(), open) << "slot " << x << "," << y;
        if (open) {
          ++shown;
          EXPECT_EQ(scene.Cell(x, y).GetPosition(), scene.Slot(x, y));
        }
      }
    }
    EXPECT_EQ(shown, static_cast<int>(c.open.size()));
    EXPECT_TRUE(ApplicationManager::IsGameReady);
  }
}

TEST(GameManager, RestoresTheSavedPlanesOfTheOpenSlots) {
  // Keys are ItemStatic-column-row, and -1 is the saved form of an empty slot. The store is filled
  // before the scene is built because it is moved into the scene, whose start reads it.
  auto store = std::make_unique<engine::MemoryPreferences>();
  store->SetInt("ItemStatic-0-0", 3);
  store->SetInt("ItemStatic-1-1", 30);
  store->SetInt("ItemStatic-2-0", -1);
  store->SetInt("ItemStatic-3-4", 5);  // beyond the six open slots
  BoardScene scene(std::move(store), BoardScene::Opening(6));
  EXPECT_EQ(scene.LevelAt(0, 0), 3);
  EXPECT_EQ(scene.LevelAt(1, 1), 30);
  EXPECT_EQ(scene.LevelAt(2, 0), -1);
  EXPECT_EQ(scene.board->FreeSlots(), (std::vector<SlotIndex>{{0, 1}, {1, 0}, {2, 0}, {3, 0}}));
  EXPECT_FALSE(scene.IsBoxAt(0, 0)) << "a restored plane is opened";
  // The cell mirrors its occupant and shows its badge.
  const NodeComponent& plane = *scene.board->GetNodeInGrid(1, 1);
  EXPECT_EQ(scene.Cell(1, 1).InstanceId(), plane.GetId());
  EXPECT_EQ(scene.Cell(1, 1).Level(), 30);
  EXPECT_TRUE(scene.Cell(1, 1).transform_level_group->enabled());
  EXPECT_EQ(scene.Cell(2, 0).Level(), -1);
  EXPECT_EQ(plane.GetPosition(), scene.Slot(1, 1));
  scene.Settle();
  EXPECT_EQ(plane.transform().localScale(), (engine::Vec2{1.0f, 1.0f})) << "the appear effect has ended";
}

// Valid values are -1 and 1 to 30, so 0, 31 and -2 sit just outside, and the text "4" is refused
// rather than converted. Slot 2,0 holds a good 3 to show that bad neighbours don't stop the rest
// from loading.
TEST(GameManager, ASavedSlotHoldingNoPlaneLevelStaysEmptyWithAWarning) {
  auto store = std::make_unique<engine::MemoryPreferences>();
  store->SetInt("ItemStatic-0-0", 0);
  store->SetInt("ItemStatic-0-1", 31);
  store->SetInt("ItemStatic-1-0", -2);
  store->SetString("ItemStatic-1-1", "4");
  store->SetInt("ItemStatic-2-0", 3);
  // Must exist before the scene, since the warnings are logged while the board is being built.
  const engine::LogCapture log;
  BoardScene scene(std::move(store), BoardScene::Opening(6));
  EXPECT_EQ(scene.LevelAt(2, 0), 3);
  EXPECT_EQ(scene.board->FreeSlots(), (std::vector<SlotIndex>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {3, 0}}))
      << "empty, not level-1 planes";
  for (const char* key : {"\"ItemStatic-0-0\" is out of range (0, not -1 or 1 to 30)", "\"ItemStatic-0-1\"",
                          "\"ItemStatic-1-0\"", "\"ItemStatic-1-1\" is unreadable (the text \"4\""}) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, key)) << key;
  }
}

TEST(GameManager, FreeListHandsOutEachEmptySlotOnceThenNone) {
  BoardScene scene(nullptr, BoardScene::Opening(4));
  std::vector<SlotIndex> drawn;
  // The draw order is not fixed by the test: each slot has to turn up exactly once among the four
  // draws.
  for (int i = 0; i < 4; ++i) drawn.push_back(scene.board->GetFreeIndexGrid());
  for (const SlotIndex slot : {SlotIndex{0, 0}, SlotIndex{1, 0}, SlotIndex{2, 0}, SlotIndex{3, 0}}) {
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), slot), 1) << slot.x << "," << slot.y;
  }
  EXPECT_FALSE(scene.board->IsFreeIndexGrid());
  EXPECT_EQ(scene.board->GetFreeIndexGrid(), SlotIndex{});

  // Listing is not checked for duplicates; taking a slot off takes its first listing only.
  scene.board->SetFreeIndexGrid(2, 0);
  scene.board->SetFreeIndexGrid(1, 0);
  scene.board->SetFreeIndexGrid(2, 0);
  // The list is 2,0 then 1,0 then 2,0; dropping the first match leaves 1,0 then 2,0. Taking off
  // 3,0, which is not listed, changes nothing.
  scene.board->SetUnFreeIndexGrid(2, 0);
  EXPECT_EQ(scene.board->FreeSlots(), (std::vector<SlotIndex>{{1, 0}, {2, 0}}));
  scene.board->SetUnFreeIndexGrid(3, 0);
  EXPECT_EQ(scene.board->FreeSlots().size(), 2u);
}

TEST(GameManager, BoxesDropIntoFreeSlotsAndAFullBoardTakesNone) {
  BoardScene scene(nullptr, BoardScene::Opening(4));
  scene.PlacePlane(1, 0, 0);
  scene.PlacePlane(1, 1, 0);
  const SlotIndex first = scene.DropBox(7);
  ASSERT_NE(first, SlotIndex{});
  EXPECT_TRUE(scene.IsBoxAt(first.x, first.y));
  EXPECT_EQ(PlayerData::LoadLevelItemStatic(first.x, first.y), 7) << "saved as the plane it holds";
  EXPECT_FALSE(scene.Cell(first.x, first.y).transform_level_group->enabled()) << "a box shows no badge";
  EXPECT_FALSE(scene.Cell(first.x, first.y).IsActive()) << "a bought box takes no merge hints";
  EXPECT_EQ(scene.board->GetPositionBusyItemNode(), scene.Cell(first.x, first.y).GetPosition());

  const SlotIndex second = scene.DropBox(2);
  ASSERT_NE(second, SlotIndex{});
  // Snapshot of the full board: the level 3 box asked for next must leave no trace in it.
  const auto before = scene.Levels();
  EXPECT_FALSE(scene.board->IsFreeIndexGrid());
  scene.board->SetBoxReward(3);
  scene.Settle();
  EXPECT_EQ(scene.Levels(), before);
}

TEST(GameManager, NoBusyOccupantAnswersTheNullPosition) {
  BoardScene scene(nullptr, BoardScene::Opening(4));
  scene.PlacePlane(1, 0, 0);
  // A lone opened plane is not busy, so the answer is the marker position, compared by x and y.
  EXPECT_EQ(scene.board->GetPositionBusyItemNode(), (engine::Vec2{Vector::Vector3Null.x, Vector::Vector3Null.y}));
}

TEST(GameManager, TheFirstMergeablePairInSlotOrderIsOffered) {
  BoardScene scene(nullptr, BoardScene::Opening(8));
  EXPECT_TRUE(scene.board->GetRandomFreeToUseItemNode().empty());
  scene.PlacePlane(1, 0, 0);
  scene.PlacePlane(3, 1, 0);
  scene.PlacePlane(2, 3, 0);
  scene.PlacePlane(2, 0, 1);
  // The plane at 3,0 was placed before the one at 0,1, but column 0 is searched first, so 0,1
  // leads the pair. Levels 1 and 3 have no partner.
  EXPECT_EQ(scene.board->GetRandomFreeToUseItemNode(), (std::vector<engine::Vec2>{scene.Slot(0, 1), scene.Slot(3, 0)}));
  // A box of the same level is not offered.
  scene.board->SetBoxReward(3);
  scene.Settle();
  EXPECT_EQ(scene.board->GetRandomFreeToUseItemNode().size(), 2u);
}

TEST(GameManager, ALevelUpOpensSlotsAndMovesTheBoardToTheNewLayout) {
  BoardScene::Options options;
  options.levels = {{.Level = 1, .LevelUpExp = 3, .MaxItem = 4}, {.Level = 2, .LevelUpExp = 7, .MaxItem = 9}};
  BoardScene scene(nullptr, options);
  scene.PlacePlane(4, 2, 0);
  scene.PlacePlane(1, 0, 0);
  const engine::Vec2 before = scene.board->GetNodeInGrid(2, 0)->GetPosition();
  PlayerData::Level = 2;
  // The new level is set first, then the slots are laid out, then the free list is rebuilt. Nine
  // open slots less the two planes at 0,0 and 2,0 give the seven listed below.
  scene.board->InstanceBase();
  scene.board->UpdateFreeList();
  EXPECT_EQ(scene.board->Row(), 3);
  EXPECT_NE(scene.board->GetNodeInGrid(2, 0)->GetPosition(), before);
  EXPECT_EQ(scene.board->GetNodeInGrid(2, 0)->GetPosition(), scene.Slot(2, 0));
  EXPECT_TRUE(scene.Cell(0, 2).gameObject().activeSelf());
  // The ninth slot is 0,2; 1,2 would be the tenth and stays hidden.
  EXPECT_FALSE(scene.Cell(1, 2).gameObject().activeSelf());
  EXPECT_EQ(scene.board->FreeSlots(), (std::vector<SlotIndex>{{0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 1}, {3, 0}, {3, 1}}));
}

TEST(GameManager, AnUnopenedBoxComesBackAsItsPlaneAfterARestart) {
  // Declared first so that it is destroyed last, after both scenes have let go of the database
  // file in it.
  const engine::test_support::TestFolder folder;
  const auto file = folder.Path() / "save.db";
  {
    // The inner block ends this scene, and the store handed to it, before the same file is opened
    // again.
    BoardScene scene(std::make_unique<engine::SqlitePreferences>(file), BoardScene::Opening(4));
    scene.DropBox(6);
  }
  BoardScene restarted(std::make_unique<engine::SqlitePreferences>(file), BoardScene::Opening(4));
  int planes = 0;
  for (int x = 0; x < 4; ++x) {
    if (restarted.LevelAt(x, 0) == 6) {
      ++planes;
      EXPECT_FALSE(restarted.IsBoxAt(x, 0));
    }
  }
  EXPECT_EQ(planes, 1);
}

TEST(GameManager, MergeHintsLightOnlyOnOtherReadyPlanesOfTheLevel) {
  BoardScene scene;
  scene.PlacePlane(2, 0, 0);  // the dragged one
  scene.PlacePlane(2, 1, 0);  // lights
  scene.PlacePlane(2, 2, 0);  // its plane is away
  scene.PlacePlane(2, 3, 0);  // takes no hints
  scene.PlacePlane(3, 0, 1);  // another level
  scene.board->SetEnableNodeIconBack(2, 0);
  scene.board->SetStateInGrid(3, 0, false);
  // The dragged plane is left out by its id, since its level matches the hint as well.
  scene.board->EnableOutlineSelected(scene.board->GetNodeInGrid(0, 0)->GetId(), 2);
  const bool lit[] = {false, true, false, false};
  for (int x = 0; x < 4; ++x) EXPECT_EQ(scene.Cell(x, 0).TransformOutlineSelect_->activeSelf(), lit[x]) << x;
  EXPECT_FALSE(scene.Cell(0, 1).TransformOutlineSelect_->activeSelf());
  scene.board->DisableOutlineSelected();
  EXPECT_FALSE(scene.Cell(1, 0).TransformOutlineSelect_->activeSelf());
  // Cell operations outside the grid in use are ignored.
  scene.board->SetEnableNodeIconBack(4, 0);
  scene.board->SetEnableNodeIconItem(2, -1, 0, "");
  scene.board->SetDisableNodeIconBack(2, 0);
  EXPECT_FALSE(scene.Cell(2, 0).IsIconBackShown());
}

TEST(GameManager, ASlotsBadgeWritesItsPlanesLevelAndABoxShowsNone) {
  BoardScene scene;
  scene.PlacePlane(7, 0, 0);
  scene.PlacePlane(12, 1, 0);
  const SlotIndex box = scene.DropBox(3);
  EXPECT_TRUE(scene.Cell(0, 0).text_level->enabled());
  EXPECT_EQ(scene.Cell(0, 0).text_level->text(), "7");
  EXPECT_EQ(scene.Cell(1, 0).text_level->text(), "12");
  EXPECT_FALSE(scene.Cell(box.x, box.y).text_level->enabled()) << "a box shows no level";
  EXPECT_FALSE(scene.Cell(box.x, box.y).transform_level_group->enabled());

  scene.Drag(scene.Slot(1, 0), scene.Slot(3, 4));  // moved away: the slot it leaves shows nothing
  scene.Settle();
  EXPECT_FALSE(scene.Cell(1, 0).text_level->enabled());
  EXPECT_EQ(scene.Cell(3, 4).text_level->text(), "12");
}

TEST(GameManager, ForcedOpeningOpensEveryLandedBox) {
  // Four slots hold one plane, one landed box of level 3 and one box of level 5 still falling
  // after two frames. Neither box's slot is known, so the loop counts over all four columns.
  BoardScene scene(nullptr, BoardScene::Opening(4));
  scene.PlacePlane(1, 0, 0);
  scene.DropBox(3);
  scene.board->SetBoxReward(5);
  scene.PlayFrames(2);  // the second box is still falling
  scene.board->ForceUnlockAllBoxes();
  int boxes = 0;
  int opened = 0;
  for (int x = 0; x < 4; ++x) {
    boxes += scene.IsBoxAt(x, 0) ? 1 : 0;
    opened += scene.LevelAt(x, 0) == 3 && !scene.IsBoxAt(x, 0) ? 1 : 0;
  }
  EXPECT_EQ(boxes, 1) << "the falling box stays closed";
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(scene.LevelAt(0, 0), 1);
}

}  // namespace
