// Reward boxes paid to a board without room for all of them: what does not fit is owed, kept in the
// save, and lands one box a slot as slots free up.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "board/game_manager.h"
#include "board_scene.h"
#include "engine/engine_calls.h"
#include "engine/sqlite_preferences.h"
#include "foundation/player_data.h"
#include "missions/reward_grants.h"
#include "support/test_folder.h"
#include "ui/hud_board_fixture.h"

namespace {

// Four open slots at player level 1, six at level 2.
BoardScene::Options FourThenSixSlots() {
  return {.levels = {{.Level = 1, .LevelUpExp = 3, .MaxItem = 4}, {.Level = 2, .LevelUpExp = 3, .MaxItem = 6}}};
}

int BoxesOn(const BoardScene& scene) {
  int boxes = 0;
  for (int x = 0; x < scene.board->Column(); ++x) {
    for (int y = 0; y < scene.board->Row(); ++y) boxes += scene.IsBoxAt(x, y) ? 1 : 0;
  }
  return boxes;
}

// The first slot in slot order holding an opened plane of level other than besides, or none.
SlotIndex PlaneOf(const BoardScene& scene, int level, SlotIndex besides = {}) {
  for (int x = 0; x < scene.board->Column(); ++x) {
    for (int y = 0; y < scene.board->Row(); ++y) {
      if (!scene.IsBoxAt(x, y) && scene.LevelAt(x, y) == level && !(SlotIndex{x, y} == besides)) return {x, y};
    }
  }
  return {};
}

int SavedOwed(engine::Engine& engine) { return engine::PreferencesOf(engine).GetInt("PlayerOwedRewardBoxes", 0); }

enum class FreeBy { Delete, Merge, NewSlots };

// Frees one slot (all needed slots at once for NewSlots) as the player would.
void FreeSlot(BoardScene& scene, FreeBy how) {
  switch (how) {
    case FreeBy::Delete: {
      const SlotIndex plane = PlaneOf(scene, 1);
      ASSERT_NE(plane, SlotIndex{});
      scene.Drag(scene.Slot(plane.x, plane.y), BoardScene::DeleteAreaCentre);
      break;
    }
    case FreeBy::Merge: {
      int level = 1;
      while (level < 4 && PlaneOf(scene, level, PlaneOf(scene, level)) == SlotIndex{}) ++level;
      const SlotIndex a = PlaneOf(scene, level);
      const SlotIndex b = PlaneOf(scene, level, a);
      ASSERT_NE(b, SlotIndex{}) << "no pair to merge";
      scene.Drag(scene.Slot(a.x, a.y), scene.Slot(b.x, b.y));
      break;
    }
    case FreeBy::NewSlots:
      PlayerData::Level = 2;
      scene.board->InstanceBase();
      scene.board->UpdateFreeList();
      break;
  }
  scene.Settle();
}

TEST(OwedRewardBoxes, WhatDoesNotFitIsOwedKeptInTheSaveAndLandsAsSlotsFree) {
  struct Case {
    int freeSlots;  // of the four, the rest holding level-1 planes
    int paid;
    FreeBy freeBy;
  };
  const Case cases[] = {
      {3, 2, FreeBy::Delete}, {2, 4, FreeBy::Delete}, {0, 3, FreeBy::Merge},
      {1, 3, FreeBy::NewSlots}, {0, 1, FreeBy::Delete},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.freeSlots) + " free, " + std::to_string(c.paid) + " paid");
    const int landing = std::min(c.freeSlots, c.paid);
    const int owed = c.paid - landing;
    const engine::test_support::TestFolder folder;
    const auto save = folder.Path() / "save.db";
    {
      BoardScene scene(std::make_unique<engine::SqlitePreferences>(save), FourThenSixSlots());
      PlayerData::SaveTutorial(TutorialEnums::TutorialId::HowToPlayGame, true);
      for (int plane = 0; plane < 4 - c.freeSlots; ++plane) {
        const SlotIndex slot = scene.board->FreeSlots().front();
        scene.PlacePlane(1, slot.x, slot.y);
      }
      RewardGrants::OnGetBox(c.paid);
      scene.Settle();
      EXPECT_EQ(BoxesOn(scene), landing);
      EXPECT_EQ(PlayerData::OwedRewardBoxes, owed);
      EXPECT_EQ(SavedOwed(scene.engine), owed);
    }
    PlayerData::OwedRewardBoxes = 0;  // a new start knows them from the save alone

    // The landed boxes come back as the planes they hold.
    BoardScene scene(std::make_unique<engine::SqlitePreferences>(save), FourThenSixSlots());
    EXPECT_EQ(PlayerData::OwedRewardBoxes, owed) << "reopened";
    EXPECT_EQ(scene.board->FreeSlotCount(), c.freeSlots - landing) << "reopened";
    if (c.freeBy == FreeBy::NewSlots) {
      FreeSlot(scene, c.freeBy);
      EXPECT_EQ(BoxesOn(scene), owed) << "every new slot takes an owed box";
    } else {
      for (int freed = 1; freed <= owed; ++freed) {
        FreeSlot(scene, c.freeBy);
        EXPECT_EQ(BoxesOn(scene), freed) << "one box for the slot freed";
        EXPECT_FALSE(scene.board->IsFreeIndexGrid());
      }
    }
    EXPECT_EQ(PlayerData::OwedRewardBoxes, 0);
    EXPECT_EQ(SavedOwed(scene.engine), 0);
  }
}

class OwedRewardBoxesOverHud : public hud_test::HudOverBoard {
 protected:
  OwedRewardBoxesOverHud() { PlayerData::SaveTutorial(TutorialEnums::TutorialId::HowToPlayGame, true); }
};

TEST_F(OwedRewardBoxesOverHud, ThePlayerIsToldHowManyWaitAndTheyGoBeforeTheTapBoxTimer) {
  RewardGrants::OnGetBox(1);
  EXPECT_TRUE(messages->shown.empty()) << "a box that fits needs no word";
  FillBoard();
  RewardGrants::OnGetBox(1);
  ASSERT_FALSE(messages->shown.empty());
  EXPECT_EQ(messages->shown.back(), "1 crate waits for room in the hangar");
  RewardGrants::OnGetBox(2);
  EXPECT_EQ(messages->shown.back(), "3 crates wait for room in the hangar");

  // The tap-box timer runs out on the full board and waits for a free slot too.
  PlaySeconds(UIGameManager::RewardBoxSeconds + 1.0f);
  ASSERT_TRUE(hud->is_max_time_touch);
  const int boxes = Boxes();
  const SlotIndex plane = PlaneOf(scene, 1);
  scene.Drag(scene.Slot(plane.x, plane.y), BoardScene::DeleteAreaCentre);
  PlaySeconds(1.0f);
  EXPECT_EQ(Boxes(), boxes + 1) << "the owed box took the slot, and the timer still waits";
  EXPECT_EQ(PlayerData::OwedRewardBoxes, 2);
  EXPECT_TRUE(hud->is_max_time_touch);
}

}  // namespace
