/*
 * Plays taps and drags on a board and checks what becomes of its planes, boxes, saved levels and
 * hints. A test builds its own scene, fills slots directly, makes a gesture and compares the board
 * with an expected grid. Checks made straight after a gesture look at the board while an animation
 * may still be running, and those after Settle look at the final state, so the place of a Settle
 * call is part of what is tested. PlayerData is static, so values a test needs there are set once
 * its scene has been built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/base_plane_component.h"
#include "board/board_prefabs.h"
#include "board/game_manager.h"
#include "board/node_component.h"
#include "board/node_grid_component.h"
#include "board_scene.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_canvas.h"
#include "foundation/action_event_dispatcher.h"
#include "foundation/player_data.h"

namespace {

using Levels = std::vector<std::vector<int>>;

// A full board's levels with the given planes, the rest empty.
Levels With(std::initializer_list<std::pair<SlotIndex, int>> planes) {
  Levels levels(4, std::vector<int>(5, -1));
  // With({{{1, 1}, 6}}) gives a grid with 6 in column 1, row 1 and -1 in the other 19 slots; an
  // empty list describes an empty board.
  for (const auto& [slot, level] : planes) levels[slot.x][slot.y] = level;
  return levels;
}

// Writes to the player data that the scene's constructor loads, so call it after building the
// scene.
void CompleteFirstGame() { PlayerData::SaveTutorial(TutorialEnums::TutorialId::HowToPlayGame, true); }

bool Hinted(const BoardScene& scene, int x, int y) { return scene.Cell(x, y).TransformOutlineSelect_->activeSelf(); }

int HintedBoxes(const BoardScene& scene) {
  int hinted = 0;
  for (int x = 0; x < 4; ++x) {
    // The conditional applies to the whole of "is a box and is outlined", so a slot adds 1 only
    // when both hold.
    for (int y = 0; y < 5; ++y) hinted += scene.IsBoxAt(x, y) && Hinted(scene, x, y) ? 1 : 0;
  }
  return hinted;
}

int SortingOrderOf(const NodeComponent& plane) {
  // The cast is unchecked, so the node passed in must be a plane and not some other kind of node.
  return static_cast<const BasePlaneComponent&>(plane).sprite_renderer->sortingOrder;
}

TEST(BoardTouch, ABoxOpensOnATapOnlyOnceItHasLanded) {
  // Four open slots are exactly row 0, so a search along x with y fixed at 0 is sure to meet the
  // box.
  BoardScene scene(nullptr, BoardScene::Opening(4));
  scene.board->SetBoxReward(3);
  // The box belongs to its slot as soon as it is dropped, before any frame has played, so the slot
  // can be looked up while the box is still in the air.
  int x = 0;
  while (!scene.IsBoxAt(x, 0)) ++x;
  scene.PlayFrames(3);  // still falling
  scene.Tap(scene.Slot(x, 0));
  scene.Settle();
  EXPECT_TRUE(scene.IsBoxAt(x, 0)) << "a box tapped in its fall stays closed";
  scene.Tap(scene.Slot(x, 0));
  // No Settle comes before this check: the box must give way to its plane within the frame of the
  // tap. The badge and the saved level are checked later, when the animation is over.
  EXPECT_FALSE(scene.IsBoxAt(x, 0));
  EXPECT_EQ(scene.LevelAt(x, 0), 3);
  scene.Settle();
  EXPECT_TRUE(scene.Cell(x, 0).transform_level_group->enabled()) << "the opened plane shows its badge";
  EXPECT_EQ(PlayerData::LoadLevelItemStatic(x, 0), 3);
}

TEST(BoardTouch, TwoPlanesOfALevelMergeIntoTheNextInTheTargetSlot) {
  struct Case {
    int level;
    int unlockedBefore;
    int unlockedAfter;
  };
  // The cases are a merge that reaches a new level, one below the highest level already unlocked,
  // which must not lower it, and one that reaches the last level.
  const Case cases[] = {{5, 5, 6}, {5, 9, 9}, {29, 29, 30}};
  for (const Case& c : cases) {
    BoardScene scene;
    PlayerData::LastLevelUnlocked = c.unlockedBefore;
    scene.PlacePlane(c.level, 0, 0);
    scene.PlacePlane(c.level, 1, 1);
    scene.Drag(scene.Slot(0, 0), scene.Slot(1, 1));
    // Only the frame of the release has played here, so the merge is still under way.
    EXPECT_FALSE(scene.board->IsReady()) << "the board waits for the merge";
    scene.Settle();
    EXPECT_TRUE(scene.board->IsReady());
    EXPECT_EQ(scene.Levels(), With({{{1, 1}, c.level + 1}})) << "level " << c.level;
    EXPECT_EQ(scene.SavedLevels(), With({{{1, 1}, c.level + 1}}));
    EXPECT_EQ(scene.board->GetNodeInGrid(1, 1)->GetPosition(), scene.Slot(1, 1));
    const auto free = scene.board->FreeSlots();
    EXPECT_NE(std::find(free.begin(), free.end(), SlotIndex{0, 0}), free.end()) << "the source slot is free";
    EXPECT_EQ(std::find(free.begin(), free.end(), SlotIndex{1, 1}), free.end());
    EXPECT_EQ(PlayerData::LastLevelUnlocked, c.unlockedAfter);
    // The unlocked level above was set in memory only, so a stored value of 0, the fallback, shows
    // that the merge wrote nothing. Going from 5 to 6 must store 6, while 9 staying 9 must leave
    // 0.
    EXPECT_EQ(PlayerData::LoadPref("PlayerLevelUnlocked", 0), c.unlockedAfter == c.unlockedBefore ? 0 : c.unlockedAfter)
        << "saved only when a level is reached for the first time";
  }
}

TEST(BoardTouch, PlanesThatCannotMergeSwapSlots) {
  struct Case {
    int dragged;
    int target;
  };
  // Two planes of level 30 match but have no next level, and 2 and 3 do not match; both pairs must
  // trade places.
  for (const Case& c : {Case{30, 30}, Case{2, 3}}) {
    BoardScene scene;
    scene.PlacePlane(c.dragged, 0, 0);
    scene.PlacePlane(c.target, 2, 1);
    scene.Drag(scene.Slot(0, 0), scene.Slot(2, 1));
    scene.Settle();
    EXPECT_EQ(scene.Levels(), With({{{0, 0}, c.target}, {{2, 1}, c.dragged}})) << c.dragged << " on " << c.target;
    EXPECT_EQ(scene.SavedLevels(), scene.Levels());
    EXPECT_EQ(scene.board->GetNodeInGrid(0, 0)->GetPosition(), scene.Slot(0, 0));
    EXPECT_EQ(scene.board->GetNodeInGrid(2, 1)->GetPosition(), scene.Slot(2, 1));
    // The cell and the grid each keep track of the occupant, so a swap has to update both or the
    // cell would name the plane that left.
    EXPECT_EQ(scene.Cell(0, 0).InstanceId(), scene.board->GetNodeInGrid(0, 0)->GetId());
    EXPECT_EQ(scene.Cell(2, 1).InstanceId(), scene.board->GetNodeInGrid(2, 1)->GetId());
    EXPECT_TRUE(scene.board->IsReady());
  }
}

TEST(BoardTouch, APlaneDroppedOnAnEmptyOpenSlotMovesThere) {
  // Eight open slots fill rows 0 and 1, which makes (3, 1) the last open one.
  BoardScene scene(nullptr, BoardScene::Opening(8));
  scene.PlacePlane(4, 0, 0);
  scene.Drag(scene.Slot(0, 0), scene.Slot(3, 1));
  EXPECT_TRUE(scene.board->IsReady()) << "a move holds nothing up";
  scene.Settle();
  EXPECT_EQ(scene.Levels(), With({{{3, 1}, 4}}));
  EXPECT_EQ(scene.SavedLevels(), scene.Levels());
  EXPECT_EQ(scene.board->GetNodeInGrid(3, 1)->GetPosition(), scene.Slot(3, 1));
  const auto free = scene.board->FreeSlots();
  EXPECT_NE(std::find(free.begin(), free.end(), SlotIndex{0, 0}), free.end());
  EXPECT_EQ(std::find(free.begin(), free.end(), SlotIndex{3, 1}), free.end());
}

TEST(BoardTouch, APlaneDroppedWhereItCannotStayGoesBack) {
  BoardScene scene(nullptr, BoardScene::Opening(6));  // slots (0..3, 0), (0, 1), (1, 1)
  scene.PlacePlane(4, 1, 0);
  scene.board->SetBoxReward(2);
  scene.Settle();
  SlotIndex box{};
  // The box may fall into any of the five open slots left, so it is searched for rather than
  // assumed; the assertion below stops the test if none holds it.
  for (const SlotIndex slot : {SlotIndex{0, 0}, SlotIndex{2, 0}, SlotIndex{3, 0}, SlotIndex{0, 1}, SlotIndex{1, 1}}) {
    if (scene.IsBoxAt(slot.x, slot.y)) box = slot;
  }
  ASSERT_NE(box, SlotIndex{});
  const Levels before = scene.Levels();
  const engine::Vec2 outside[] = {
      {-5.5f, scene.Slot(1, 0).y},                   // left of the grid
      scene.Slot(3, 1),                              // a slot that is not open
      {0.0f, 6.0f},                                  // above the grid
      scene.Slot(box.x, box.y),                      // on a box
      scene.Slot(1, 0) + engine::Vec2{0.0f, 0.05f},  // dropped on itself
  };
  // One plane serves for all the drops, so each round depends on the one before having brought it
  // back to (1, 0).
  for (const engine::Vec2 to : outside) {
    // The last target is just 0.05 units away, less than the 0.078 that still counts as a tap in
    // the test of small movements, so a press that does not become a drag is covered too.
    scene.Drag(scene.Slot(1, 0), to);
    scene.Settle();
    EXPECT_EQ(scene.Levels(), before) << "to " << to.x << ", " << to.y;
    EXPECT_EQ(scene.board->GetNodeInGrid(1, 0)->GetPosition(), scene.Slot(1, 0));
    EXPECT_FALSE(scene.Cell(1, 0).sprite_renderer->enabled()) << "the ghost goes with the drop";
    EXPECT_TRUE(scene.board->IsReady());
  }
}

TEST(BoardTouch, TheDeleteAreaRemovesAPlaneOnceTheFirstGameIsDone) {
  for (const bool firstGameDone : {false, true}) {
    BoardScene scene;
    // Each round has a fresh in-memory store, so the flag from one round does not reach the next.
    if (firstGameDone) CompleteFirstGame();
    scene.PlacePlane(7, 2, 4);
    scene.Drag(scene.Slot(2, 4), BoardScene::DeleteAreaCentre);
    scene.Settle();
    const Levels expected = firstGameDone ? With({}) : With({{{2, 4}, 7}});
    EXPECT_EQ(scene.Levels(), expected) << (firstGameDone ? "after" : "before") << " the first game";
    EXPECT_EQ(scene.SavedLevels(), expected);
    EXPECT_FALSE(scene.board->IsDeleteAreaEnabled());
    // The grid has 4 x 5 = 20 slots: all are free once the plane is deleted, and 19 while it still
    // holds its slot.
    EXPECT_EQ(scene.board->FreeSlots().size(), firstGameDone ? 20u : 19u);
  }
}

TEST(BoardTouch, WithTheGameLockedPlanesOnlyMove) {
  BoardScene scene;
  scene.PlacePlane(3, 0, 0);
  scene.PlacePlane(3, 1, 0);
  // Posted after the planes are placed, so the lock bears only on the drags that follow.
  ActionEventDispatcher::Instance->PostEvent(ActionEnums::ActionID::SetStateInteractGame, false);
  scene.Drag(scene.Slot(0, 0), scene.Slot(1, 0));
  scene.Settle();
  EXPECT_EQ(scene.Levels(), With({{{0, 0}, 3}, {{1, 0}, 3}})) << "no merge while locked";
  scene.Drag(scene.Slot(0, 0), scene.Slot(2, 2));
  scene.Settle();
  EXPECT_EQ(scene.Levels(), With({{{2, 2}, 3}, {{1, 0}, 3}})) << "moving still works";
  ActionEventDispatcher::Instance->PostEvent(ActionEnums::ActionID::SetStateInteractGame, true);
  // The same kind of drop that was refused above now merges, which shows that the lock, and not
  // the planes, prevented it.
  scene.Drag(scene.Slot(2, 2), scene.Slot(1, 0));
  scene.Settle();
  EXPECT_EQ(scene.Levels(), With({{{1, 0}, 4}}));
}

TEST(BoardTouch, APressThatHardlyMovesIsATapThatPaysThePlane) {
  BoardScene scene;
  scene.PlacePlane(1, 0, 0);
  // The coins are cleared so that the payment can be compared exactly.
  PlayerData::Coins = 0.0;
  PlayerData::CoinUnit = 0;
  const engine::Vec2 at = scene.Slot(0, 0);
  scene.Press(at);
  scene.MoveTo(at + engine::Vec2{0.06f, 0.05f});  // 0.078 units
  scene.Release(at + engine::Vec2{0.06f, 0.05f});
  // In the scene's table a level 1 earns 1 a second over a 3 second lap, so a tenth of a lap is
  // 0.3, which is raised to 1.
  EXPECT_DOUBLE_EQ(PlayerData::Coins, 1.0) << "a tenth of a lap of 3 coins, at least 1";
  EXPECT_DOUBLE_EQ(PlayerData::LastCoinSaved_, 1.0) << "and saved";
  scene.Settle();
  // Whatever the tap does to the plane's size must have worn off, or repeated taps would leave it
  // distorted.
  EXPECT_EQ(scene.board->GetNodeInGrid(0, 0)->transform().localScale(), (engine::Vec2{1.0f, 1.0f}));

  scene.Press(at);
  // Together with the move above, this places the limit between a tap and a drag somewhere from
  // 0.078 to 0.12 units.
  scene.MoveTo(at + engine::Vec2{0.12f, 0.0f});  // past the threshold: a drag
  scene.Release(at + engine::Vec2{0.12f, 0.0f});
  scene.Settle();
  EXPECT_DOUBLE_EQ(PlayerData::Coins, 1.0) << "a drag pays nothing";
  EXPECT_EQ(scene.Levels(), With({{{0, 0}, 1}}));
}

TEST(BoardTouch, ADragShowsTheGhostTheMergeHintsAndTheDeleteArea) {
  BoardScene scene;
  scene.PlacePlane(2, 0, 0);
  scene.PlacePlane(2, 3, 2);
  scene.PlacePlane(3, 1, 1);
  // The box holds the same level as the dragged plane, so its level alone would earn it a hint.
  scene.board->SetBoxReward(2);
  scene.Settle();
  const engine::Vec2 from = scene.Slot(0, 0);
  scene.Press(from);
  // The pointer is not released yet, so the checks below see the drag in progress.
  scene.MoveTo(from + engine::Vec2{0.5f, -0.5f});
  EXPECT_TRUE(scene.Cell(0, 0).sprite_renderer->enabled()) << "the ghost stays in the slot";
  EXPECT_EQ(scene.Cell(0, 0).sprite_renderer->art.name(), "plane_2");
  EXPECT_TRUE(scene.Cell(3, 2).TransformOutlineSelect_->activeSelf()) << "the other level-2 plane";
  EXPECT_FALSE(scene.Cell(0, 0).TransformOutlineSelect_->activeSelf()) << "not the dragged one";
  EXPECT_FALSE(scene.Cell(1, 1).TransformOutlineSelect_->activeSelf()) << "not another level";
  EXPECT_EQ(HintedBoxes(scene), 0) << "a bought box takes no hints";
  EXPECT_TRUE(scene.board->IsDeleteAreaEnabled());
  // The plane's position is read after one more frame without new input, when it has caught up
  // with the pointer.
  scene.PlayFrames(1);
  const engine::Vec2 dragged = scene.board->GetNodeInGrid(0, 0)->GetPosition();
  EXPECT_LT(engine::Distance(dragged, from + engine::Vec2{0.5f, -0.5f}), 0.001f) << "the plane follows the finger";

  scene.Release(from + engine::Vec2{0.5f, -0.5f});
  // Hints and delete area must be gone in the very frame of the release, while the ghost is
  // checked only once the plane is home.
  EXPECT_FALSE(scene.Cell(3, 2).TransformOutlineSelect_->activeSelf());
  EXPECT_FALSE(scene.board->IsDeleteAreaEnabled());
  scene.Settle();
  EXPECT_FALSE(scene.Cell(0, 0).sprite_renderer->enabled());
}

// Only what a drop would merge with is outlined: no box, whatever plane it holds and whoever dropped
// it, and no plane of the last level.
TEST(BoardTouch, MergeHintsLightOnlyWhatADropWouldMerge) {
  {
    // The inner block destroys this scene before the next one is built, because the board and the
    // dispatcher are reached through static instances that two live scenes would share.
    BoardScene scene;
    scene.PlacePlane(1, 0, 0);
    scene.PlacePlane(1, 1, 0);
    // Three sources each drop a box holding level 1, the level being dragged, so nothing but being
    // a box can keep them dark.
    scene.board->SetRandomReward();  // every box holds a level 1 until level 2 is unlocked
    scene.board->SetRandomTouchBoxReward();
    scene.board->SetBoxReward(1);
    scene.Settle();
    scene.Press(scene.Slot(0, 0));
    scene.MoveTo(scene.Slot(0, 0) + engine::Vec2{0.5f, -0.5f});
    EXPECT_TRUE(Hinted(scene, 1, 0));
    EXPECT_EQ(HintedBoxes(scene), 0) << "reward, tap and shop boxes alike";
  }
  BoardScene scene;
  scene.PlacePlane(30, 0, 0);
  scene.PlacePlane(30, 1, 0);
  scene.Press(scene.Slot(0, 0));
  scene.MoveTo(scene.Slot(0, 0) + engine::Vec2{0.5f, -0.5f});
  EXPECT_FALSE(Hinted(scene, 1, 0)) << "the last level merges no further";
}

TEST(BoardTouch, TheDraggedPlaneIsDrawnAboveTheBoardUntilItLands) {
  BoardScene scene;
  scene.PlacePlane(2, 0, 0);
  scene.PlacePlane(3, 1, 0);
  scene.PlacePlane(4, 2, 0);
  // The reference follows the plane itself, not the slot, so it stays on the same object through
  // the return, the swap and the merge below.
  NodeComponent& dragged = *scene.board->GetNodeInGrid(0, 0);
  scene.Press(scene.Slot(0, 0));
  scene.MoveTo(scene.Slot(1, 0));
  EXPECT_EQ(SortingOrderOf(dragged), BoardSortingOrder::Dragged) << "over the plane it hovers over";
  EXPECT_GT(BoardSortingOrder::Dragged, BoardSortingOrder::Badge);
  EXPECT_EQ(SortingOrderOf(*scene.board->GetNodeInGrid(1, 0)), BoardSortingOrder::Occupant);

  // Dropped on the wrong side of the board, it flies home over the others and lands in its layer.
  scene.Release(scene.Slot(0, 0) + engine::Vec2{0.0f, 6.0f});
  EXPECT_EQ(SortingOrderOf(dragged), BoardSortingOrder::Dragged) << "still flying home";
  scene.Settle();
  EXPECT_EQ(SortingOrderOf(dragged), BoardSortingOrder::Occupant);

  // A swap lands at once; the plane that makes room for it flies in its own layer.
  scene.Drag(scene.Slot(0, 0), scene.Slot(2, 0));
  EXPECT_EQ(SortingOrderOf(dragged), BoardSortingOrder::Occupant);
  scene.Settle();
  // After the swap the followed level 2 sits in (2, 0), where the next drop needs it as the merge
  // target; the test stops here if it does not.
  ASSERT_EQ(scene.LevelAt(2, 0), 2);

  // A merged plane goes back to its pool in its own layer.
  scene.PlacePlane(2, 3, 1);
  scene.Drag(scene.Slot(3, 1), scene.Slot(2, 0));
  NodeComponent& merged = dragged;
  scene.Settle();
  EXPECT_EQ(scene.LevelAt(2, 0), 3);
  EXPECT_EQ(SortingOrderOf(merged), BoardSortingOrder::Occupant);
}

TEST(BoardTouch, ABoxNeverMoves) {
  BoardScene scene(nullptr, BoardScene::Opening(4));
  scene.board->SetBoxReward(5);
  scene.Settle();
  int x = 0;
  while (!scene.IsBoxAt(x, 0)) ++x;
  // The next slot along, wrapping from 3 to 0. It is open and empty, so a plane could have moved
  // there and only the box's own rule can refuse.
  const int to = (x + 1) % 4;
  scene.Drag(scene.Slot(x, 0), scene.Slot(to, 0));
  scene.Settle();
  EXPECT_TRUE(scene.IsBoxAt(x, 0)) << "neither moved nor opened";
  EXPECT_EQ(scene.board->GetNodeInGrid(x, 0)->GetPosition(), scene.Slot(x, 0));
  EXPECT_EQ(scene.LevelAt(to, 0), -1);
}

TEST(BoardTouch, AReleaseWhileTouchesAreOffEndsWithTheNextRelease) {
  BoardScene scene;
  scene.PlacePlane(6, 0, 0);
  scene.board->DisableTouch();
  scene.Tap(scene.Slot(0, 0));
  scene.Settle();
  EXPECT_DOUBLE_EQ(PlayerData::Coins, 0.0) << "touches are off while a dialog is open";

  scene.board->EnableTouch();
  scene.Press(scene.Slot(0, 0));
  scene.MoveTo(scene.Slot(1, 0));
  // Touches go off in the middle of the drag, so the release over (1, 0) is not acted on and the
  // plane stays held. The next press and release, at (3, 0), finish that drag, which is why the
  // plane ends there and not in (1, 0).
  scene.board->DisableTouch();
  scene.Release(scene.Slot(1, 0));
  scene.board->EnableTouch();
  scene.Press(scene.Slot(3, 0));
  scene.Release(scene.Slot(3, 0));
  scene.Settle();
  EXPECT_EQ(scene.Levels(), With({{{3, 0}, 6}}));
}

TEST(BoardTouch, PressesOnTheInterfaceAreNotTheBoards) {
  BoardScene scene;
  scene.PlacePlane(6, 0, 0);
  engine::GameObject& canvas = engine::CreateObject(scene.engine, "HUD");
  canvas.AddComponent<engine::UICanvas>();
  engine::GameObject& panel = engine::CreateObject(scene.engine, "Panel", &canvas.transform());
  // The panel is placed in screen coordinates, so the slot's world position is converted to put
  // the panel right over the plane.
  panel.transform().SetPosition(scene.camera->WorldToScreenPoint(scene.Slot(0, 0)));
  auto& image = panel.AddComponent<engine::Image>();
  image.size = {60.0f, 60.0f};
  // This makes the panel take the press; the plane beneath must then stay put, although the drag
  // ends over an open slot of the board.
  image.raycastTarget = true;
  scene.Drag(scene.Slot(0, 0), scene.Slot(2, 0));
  scene.Settle();
  EXPECT_EQ(scene.Levels(), With({{{0, 0}, 6}}));
  // Repeating the same drag with the panel hidden shows that the panel was what held the plane
  // back.
  panel.SetActive(false);
  scene.Drag(scene.Slot(0, 0), scene.Slot(2, 0));
  scene.Settle();
  EXPECT_EQ(scene.Levels(), With({{{2, 0}, 6}}));
}

TEST(BoardTouch, AMergeOrSwapThatEndsAfterTheBoardOrTheTargetHasGoneDoesNothing) {
  struct Case {
    const char* name;
    int targetLevel;
    bool boardGoes;  // else the target plane does
  };
  // The dragged plane is level 5, so a target of 5 starts a merge and a target of 6 starts a swap.
  const Case cases[] = {
      {"merge, board gone", 5, true},
      {"swap, board gone", 6, true},
      {"merge, target plane gone", 5, false},
  };
  for (const Case& c : cases) {
    BoardScene scene;
    // With 5 as the highest level, a merge that completed would raise it to 6 and be noticed.
    PlayerData::LastLevelUnlocked = 5;
    scene.PlacePlane(5, 0, 0);
    scene.PlacePlane(c.targetLevel, 1, 0);
    // Fetched before the drag, while the plane is sure to be found through its slot.
    engine::GameObject& target = scene.board->GetNodeInGrid(1, 0)->gameObject();
    scene.Drag(scene.Slot(0, 0), scene.Slot(1, 0));
    // The release has played just one frame, so the merge or swap is still pending when its board
    // or target goes; Settle then runs past the moment it would have ended.
    engine::Destroy(c.boardGoes ? scene.board->gameObject() : target);
    scene.Settle();
    // With its object destroyed, scene.board must no longer be used, so the checks go through the
    // static instance and PlayerData.
    if (c.boardGoes) {
      EXPECT_EQ(GameManager::Instance, nullptr) << c.name;
    }
    EXPECT_EQ(PlayerData::LastLevelUnlocked, 5) << c.name << ": no merge result";
  }
}

TEST(BoardTouch, ABoxOpenedUnderAHeldPressIsNotOpenedAgainOnRelease) {
  BoardScene scene(nullptr, BoardScene::Opening(4));
  scene.board->SetBoxReward(4);
  scene.Settle();
  int x = 0;
  while (!scene.IsBoxAt(x, 0)) ++x;
  scene.Press(scene.Slot(x, 0));
  // The press began on a box, but by the time of the release the slot holds a plane. Comparing the
  // pointers shows that the release did not put a second plane in its place.
  scene.board->ForceUnlockAllBoxes();
  const NodeComponent* opened = scene.board->GetNodeInGrid(x, 0);
  scene.Release(scene.Slot(x, 0));
  scene.Settle();
  EXPECT_EQ(scene.board->GetNodeInGrid(x, 0), opened) << "one plane in the slot, the one the box became";
  EXPECT_EQ(scene.Levels(), With({{{x, 0}, 4}}));
}

TEST(BoardTouch, AMergeWhoseNextLevelHasNoPlaneLeavesTheSlotEmptyAndTheBoardReady) {
  BoardScene::Options options;
  // The pool for level 8 has no copies and cannot grow, so merging two level 7 planes gets no
  // result.
  options.levelWithoutPlanes = 8;
  BoardScene scene(nullptr, options);
  scene.PlacePlane(7, 0, 0);
  scene.PlacePlane(7, 1, 0);
  scene.Drag(scene.Slot(0, 0), scene.Slot(1, 0));
  scene.Settle();
  // The board must not keep waiting for a plane that does not come. Both level 7 planes are used
  // up, so the two slots are free again and the count is back at 20.
  EXPECT_TRUE(scene.board->IsReady());
  EXPECT_EQ(scene.Levels(), With({}));
  EXPECT_EQ(scene.SavedLevels(), With({}));
  EXPECT_EQ(scene.board->FreeSlots().size(), 20u);
}

}  // namespace
