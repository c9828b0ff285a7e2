/*
 * Plays waves on a whole board scene and reads the results from the static PlayerData and the
 * event dispatcher. An object tagged Enemy at the height of the death zone starts the game-over
 * sequence, which takes coins, sets the round and pauses the planes' weapons until the next wave.
 * Time moves by hand: PlayFrames(1) stops inside the sequence and Settle runs it to its end, so
 * checks between the two see the halfway state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/base_plane_component.h"
#include "board/game_manager.h"
#include "board/trigger_collider.h"
#include "board_scene.h"
#include "engine/collider.h"
#include "engine/game_object.h"
#include "foundation/action_event_dispatcher.h"
#include "foundation/player_data.h"

namespace {

// An enemy flying into the death zone on the next frame.
engine::GameObject& EnemyAtTheDeathZone(BoardScene& scene, const char* tag = "Enemy") {
  engine::GameObject& enemy = engine::CreateObject(scene.engine, "Enemy");
  enemy.SetTag(tag);
  enemy.transform().SetPosition({1.0f, BoardScene::DeathZoneY});
  enemy.AddComponent<engine::CircleCollider>(0.5f);
  return enemy;
}

// The slot must hold a plane: the result is dereferenced as it is, and casting to a reference
// throws std::bad_cast for another kind of node instead of giving null.
const BasePlaneComponent& Plane(const BoardScene& scene, int x, int y) {
  return dynamic_cast<const BasePlaneComponent&>(*scene.board->GetNodeInGrid(x, y));
}

TEST(BoardWaves, AnEnemyInTheDeathZoneCostsTwoPercentAndARound) {
  struct Case {
    double coins;
    int unit;
    int round;
    int bestRound;
    double coinsAfter;  // at unit 0
    int roundAfter;
  };
  // Two percent of 500000 is 10000, which leaves 490000. The round after the loss follows the best
  // round, not the current one: round 4 with best 7 goes to 6, and best 1 stays at 1.
  const Case cases[] = {
      {500000.0, 0, 1, 1, 490000.0, 1},
      {500000.0, 0, 4, 7, 490000.0, 6},
      {2.5, 1, 3, 3, 2450.0, 2},  // a sum left at unit 1 is first written as 2500 at unit 0
  };
  for (const Case& c : cases) {
    BoardScene scene;
    scene.PlacePlane(3, 0, 0);
    PlayerData::Coins = c.coins;
    PlayerData::CoinUnit = c.unit;
    PlayerData::LevelRound = c.round;
    PlayerData::HighLevelRound = c.bestRound;
    EnemyAtTheDeathZone(scene);
    scene.PlayFrames(1);
    EXPECT_TRUE(scene.board->IsGameOverLoading());
    EXPECT_FALSE(Plane(scene, 0, 0).LastPauseState()) << "weapons pause while the wave is lost";
    scene.Settle();
    EXPECT_FALSE(scene.board->IsGameOverLoading());
    EXPECT_TRUE(Plane(scene, 0, 0).LastPauseState()) << "and resume with the next wave";
    EXPECT_EQ(PlayerData::CoinUnit, 0);
    EXPECT_DOUBLE_EQ(PlayerData::Coins, c.coinsAfter) << c.coins << " at unit " << c.unit;
    EXPECT_DOUBLE_EQ(PlayerData::LastCoinSaved_, c.coinsAfter) << "saved";
    EXPECT_EQ(PlayerData::LevelRound, c.roundAfter);
    EXPECT_EQ(PlayerData::LoadPref("PlayerLevelRound", 0), c.roundAfter);
  }
}

TEST(BoardWaves, ASecondEnemyDuringTheSequenceAndOtherObjectsCostNothing) {
  BoardScene scene;
  PlayerData::Coins = 1000.0;
  EnemyAtTheDeathZone(scene, "Bullet");
  scene.Settle();
  EXPECT_FALSE(scene.board->IsGameOverLoading());
  EXPECT_DOUBLE_EQ(PlayerData::Coins, 1000.0);

  EnemyAtTheDeathZone(scene);
  // One frame is enough to start the sequence, so the next enemy arrives while it runs. One charge
  // leaves 1000 * 0.98 = 980; a second would leave 960.4.
  scene.PlayFrames(1);
  EnemyAtTheDeathZone(scene);
  scene.Settle();
  EXPECT_DOUBLE_EQ(PlayerData::Coins, 980.0);
}

TEST(BoardWaves, TheNextWaveIsAnnouncedToItsListenersOnce) {
  BoardScene scene;
  std::vector<std::string> announced;
  scene.board->OnEnableNextGame.Add(&announced, [&announced](const std::string& round) { announced.push_back(round); });
  PlayerData::LevelRound = 12;
  scene.board->EnableNextGame();
  scene.board->EnableNextGame();  // while the first runs
  EXPECT_TRUE(scene.board->IsGameOverLoading());
  scene.Settle();
  EXPECT_FALSE(scene.board->IsGameOverLoading());
  EXPECT_EQ(announced, std::vector<std::string>{"12"});
  // The banners float over the field: a drag during a sequence still moves the plane.
  scene.PlacePlane(2, 0, 0);
  scene.board->EnableNextGame();
  scene.Drag(scene.Slot(0, 0), scene.Slot(1, 0));
  scene.Settle();
  EXPECT_EQ(scene.LevelAt(0, 0), -1);
  EXPECT_EQ(scene.LevelAt(1, 0), 2);
}

TEST(BoardWaves, AnUpgradeOfALevelRefreshesItsPlanesOnly) {
  BoardScene scene;
  scene.PlacePlane(4, 0, 0);
  scene.PlacePlane(5, 1, 0);
  // The coefficient is stored before the event goes out, because the event carries the level 4 and
  // not the new value 3.
  PlayerData::SaveItemUpgradeProfitCoefficient(4, 3);
  ActionEventDispatcher::Instance->PostEvent(ActionEnums::ActionID::RefreshUpgradeItems, 4);
  EXPECT_EQ(Plane(scene, 0, 0).GetLevelUpgrade(), 3);
  EXPECT_EQ(Plane(scene, 1, 0).GetLevelUpgrade(), 0);
}

TEST(BoardWaves, ABoardThatGoesTakesItsListenersWithIt) {
  BoardScene scene;
  // Kept in a local because the zone is still read after the board object has been destroyed.
  TriggerCollider* zone = scene.board->trigger_collider_box_death;
  ActionEventDispatcher* bus = ActionEventDispatcher::Instance;
  EXPECT_EQ(bus->CountOf(ActionEnums::ActionID::SetStateInteractGame), 1);
  EXPECT_EQ(zone->OnTriggerEnter_.Count(), 1);
  engine::Destroy(scene.board->gameObject());
  scene.PlayFrames(1);
  EXPECT_EQ(bus->CountOf(ActionEnums::ActionID::SetStateInteractGame), 0);
  EXPECT_EQ(bus->CountOf(ActionEnums::ActionID::RefreshUpgradeItems), 0);
  EXPECT_EQ(zone->OnTriggerEnter_.Count(), 0);
  EXPECT_EQ(GameManager::Instance, nullptr);
  // With no listener left, the enemy enters the zone unanswered; the two frames only have to pass
  // without touching the destroyed board.
  EnemyAtTheDeathZone(scene);
  scene.PlayFrames(2);
}

}  // namespace
