/*
 * Follows a plane's income and fire on a played board: laps add coins to PlayerData,
 * EarningManager holds the total per second, and GameIdleAction holds the running laps. Placing a
 * plane registers it with both managers, and disabling it takes it out. The weapon row counts in
 * the total but is paid no laps, and it is the row whose weapons fire.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/base_plane_component.h"
#include "board_scene.h"
#include "combat/earning_manager.h"
#include "combat/game_data.h"
#include "combat/game_idle_action.h"
#include "combat/weapon_behaviour.h"
#include "combat/weapon_data.h"
#include "engine/game_object.h"
#include "foundation/contains.h"
#include "foundation/player_data.h"

namespace {

// The balance as a plain number, so that a change of unit during play does not upset a difference:
// 2.5 at unit 1 is 2500.
double Coins() { return PlayerData::Coins * std::pow(1000.0, PlayerData::CoinUnit); }

// The board scene with the earnings, the lap routines and a weapon table: plane level n earns n a
// second over 3 s laps.
class PlaneEarningsTest : public testing::Test {
 protected:
  PlaneEarningsTest() {
    engine::GameObject& managers = engine::CreateObject(scene.engine, "Combat");
    managers.AddComponent<GameData>().WeaponData = &weapons;
    earnings = &managers.AddComponent<EarningManager>();
    laps = &managers.AddComponent<GameIdleAction>();
    // The bonuses are static and outlive a scene, so each test starts from zero.
    Contains::MultiRewardFromCoins = 0.0f;
    Contains::MultiRewardFromLuckyWheel = 0.0f;
  }
  // The lap test leaves its last bonus of 2.0 here, which would triple the laps of whatever test
  // runs next.
  ~PlaneEarningsTest() override { Contains::MultiRewardFromCoins = 0.0f; }

  BasePlaneComponent& PlaneAt(int x, int y) {
    return dynamic_cast<BasePlaneComponent&>(*scene.board->GetNodeInGrid(x, y));
  }

  // Coins earned over seconds of play.
  double EarnedOver(float seconds) {
    const double before = Coins();
    // Play runs at 60 frames a second: 3.2 seconds are 192 frames.
    scene.PlayFrames(static_cast<int>(seconds * 60.0f));
    return Coins() - before;
  }

  BoardScene scene;
  WeaponData weapons{{{.Level = 1, .FireRate = 1.0f, .NumberBullets = 1}}};
  EarningManager* earnings = nullptr;
  GameIdleAction* laps = nullptr;
};

TEST_F(PlaneEarningsTest, ALapPaysTheLevelsProfitOverTheLapWithUpgradesAndEarningBonuses) {
  struct Case {
    const char* name;
    int upgrades;
    float moreCash;
    double lap;  // level 2: 2 a second, 3 s
  };
  const Case cases[] = {
      {"base", 0, 0.0f, 6.0},
      {"two upgrades of 10 %", 2, 0.0f, 6.0 * 1.1f * 1.1f},
      {"more cash triples", 2, 2.0f, 3 * 6.0 * 1.1f * 1.1f},
  };
  for (const Case& c : cases) {
    PlayerData::SaveItemUpgradeProfitCoefficient(2, c.upgrades);
    // The bonus is added to 1, so 2.0 triples the lap: 6 * 1.21 * 3 = 21.78 coins with two
    // upgrades.
    Contains::MultiRewardFromCoins = c.moreCash;
    scene.PlacePlane(2, 1, 1);
    PlaneAt(1, 1).RefreshLevel();
    // The first lap ends within a second (the random delay) plus a lap of the placement.
    EXPECT_NEAR(EarnedOver(3.2f), c.lap, 1e-6) << c.name;
    // A window exactly one lap long holds one payment, wherever in the lap it starts.
    EXPECT_NEAR(EarnedOver(3.0f), c.lap, 1e-6) << c.name << ": once a lap";
    BasePlaneComponent& plane = PlaneAt(1, 1);
    // The plane is removed by hand so that the next case can use the same slot. Disabling ends its
    // earning, and the slot needs both its node cleared and its index marked free, as these are
    // separate calls.
    plane.SetDisable();
    plane.ReturnToPool();
    scene.board->SetNodeInGrid(1, 1, nullptr);
    scene.board->SetFreeIndexGrid(1, 1);
  }
}

TEST_F(PlaneEarningsTest, TheWeaponRowEarnsNoLapsButCountsInTheTotal) {
  scene.PlacePlane(4, 0, 0);
  scene.PlacePlane(1, 0, 1);
  // 4 from the weapon row and 1 from the row behind it.
  EXPECT_DOUBLE_EQ(earnings->ProfitPerSec(), 5.0);
  EXPECT_EQ(laps->Count(), 2) << "every plane runs its laps";
  EXPECT_NEAR(EarnedOver(6.0f), 2 * 3.0, 1e-6) << "two laps of the level 1 below, none of the level 4";
}

TEST_F(PlaneEarningsTest, APlaneRegistersOnceAndAMergeSwapsTwoSharesForOne) {
  scene.PlacePlane(3, 0, 1);
  BasePlaneComponent& plane = PlaneAt(0, 1);
  // Placing the plane has already enabled and registered it, so these repeated calls must leave
  // both counts at 1.
  plane.SetEnable();
  plane.IdleRegister();
  EXPECT_EQ(earnings->Count(), 1);
  EXPECT_EQ(laps->Count(), 1);
  scene.PlacePlane(3, 1, 1);
  EXPECT_DOUBLE_EQ(earnings->ProfitPerSec(), 6.0);
  scene.Drag(scene.Slot(0, 1), scene.Slot(1, 1));
  scene.Settle();
  EXPECT_EQ(scene.LevelAt(1, 1), 4);
  EXPECT_EQ(earnings->Count(), 1);
  EXPECT_EQ(laps->Count(), 1);
  // Two level 3 planes gave 6 a second and the level 4 plane gives 4: a merge lowers the total
  // here.
  EXPECT_DOUBLE_EQ(earnings->ProfitPerSec(), 4.0);
  PlaneAt(1, 1).SetDisable();
  // The second call must not take the share out again, or the total would fall below zero.
  PlaneAt(1, 1).SetDisable();
  EXPECT_EQ(earnings->Count(), 0);
  EXPECT_DOUBLE_EQ(earnings->ProfitPerSec(), 0.0);
}

TEST_F(PlaneEarningsTest, OnlyTheWeaponRowFiresAndTheBoardsPausesHoldIt) {
  scene.PlacePlane(1, 2, 0);
  scene.PlacePlane(1, 2, 1);
  BasePlaneComponent& front = PlaneAt(2, 0);
  BasePlaneComponent& back = PlaneAt(2, 1);
  for (BasePlaneComponent* plane : {&front, &back}) {
    // The weapon is attached after the board placed the plane, so Init, SetIndex and SetEnable are
    // run again with it present.
    plane->weapon_behaviour = &plane->gameObject().AddComponent<WeaponBehaviour>();
    plane->Init(plane->GetItemNodeData());
    plane->SetIndex(plane->GetIndexX(), plane->GetIndexY());
    plane->SetEnable();
  }
  EXPECT_TRUE(front.weapon_behaviour->IsActive());
  EXPECT_FALSE(front.weapon_behaviour->IsPaused());
  EXPECT_TRUE(back.weapon_behaviour->IsActive()) << "its routine runs, paused";
  EXPECT_TRUE(back.weapon_behaviour->IsPaused());

  scene.board->RefreshStateShooter(false);  // an end-of-wave sequence
  EXPECT_TRUE(front.weapon_behaviour->IsPaused());
  // Resuming the board must wake the weapon row alone; the plane behind it stays paused.
  scene.board->RefreshStateShooter(true);
  EXPECT_FALSE(front.weapon_behaviour->IsPaused());
  EXPECT_TRUE(back.weapon_behaviour->IsPaused());

  back.SetStatePause(true, true);  // a press on it: a held plane fires wherever it is
  EXPECT_FALSE(back.weapon_behaviour->IsPaused());
  back.SetStatePause(true, false);  // released in its row
  EXPECT_TRUE(back.weapon_behaviour->IsPaused());

  front.SetDisable();
  EXPECT_FALSE(front.weapon_behaviour->IsActive());
}

}  // namespace
