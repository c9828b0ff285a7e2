/*
 * Places single enemies of the four kinds on a field and follows them through hits, pay-out, the
 * field's edges and their movement. The fixture owns one data row per kind, and the pools point to
 * those rows, so a test changes a speed in the row before it places the enemy. Hit points grow
 * with PlayerData::LevelRound, which is therefore set before placing as well. A frame is played
 * between placing and the first hit, because a new enemy cannot be hit until it has moved.
 */
#include "combat/enemy_behaviour.h"
#include "engine/game_object.h"

#include <gtest/gtest.h>

#include <cmath>

#include "combat/boss_enemy.h"
#include "combat/enemy_manager.h"
#include "combat/virus_enemy.h"
#include "combat_scene.h"
#include "engine/scene/world_text.h"
#include "foundation/contains.h"
#include "foundation/player_data.h"

namespace {

using EnemyId = EnemyEnums::EnemyId;
using PoolId = PoolEnums::PoolId;

// Folds value and unit into one number, so the checks do not depend on the unit the balance is
// held in.
double CoinBalance() { return PlayerData::Coins * std::pow(1000.0, PlayerData::CoinUnit); }

// Enemies on a field with a board, so that the field's edges count: y from -10 to 10, x within
// 5.625 of the centre. No waves: the tests place the enemies.
class EnemyBehaviourTest : public testing::Test {
 protected:
  EnemyBehaviourTest() : scene(WithBoard()) {}

  static CombatScene::Options WithBoard() {
    CombatScene::Options options;
    options.withBoard = true;
    return options;
  }

  void SetUp() override {
    // A speed of 0 keeps an enemy where it is placed; the other kinds start as copies of this row,
    // and tests about movement raise the speed.
    virus = {.EnemyId = EnemyId::Virus,
             .GoldDrop = 3.0f,
             .Hp = 10.0f,
             .SpeedMoving = 0.0f,
             .HpCoefficient = 1.5f,
             .GoldCoefficient = 2.0f};
    rock = virus;
    rock.EnemyId = EnemyId::Rock;
    trap = virus;
    trap.EnemyId = EnemyId::Trap;
    boss = virus;
    boss.EnemyId = EnemyId::Boss;
    boss.SpeedMoving = 3.0f;
    // The pool receives the row's address, so the rows have to stay in place while the pools use
    // them.
    scene.AddEnemyPool(PoolId::Enemy_1, &virus, 2);
    scene.AddEnemyPool(PoolId::Rock_Enemy_1, &rock, 2);
    scene.AddEnemyPool(PoolId::TrapEnemy_1, &trap, 2);
    scene.AddEnemyPool(PoolId::Boss_1, &boss, 1);
    // Lets the scene's components start before a test places its first enemy.
    scene.PlayFrames(1);
  }

  CombatScene scene;
  EnemyData virus;
  EnemyData rock;
  EnemyData trap;
  EnemyData boss;
};

TEST_F(EnemyBehaviourTest, HitPointsAndCoinsGrowWithTheRoundLevel) {
  PlayerData::LevelRound = 1;
  // Half of round 1 in whole numbers is 0, and a level of 0 would mean no hit points and no coins,
  // so the level must not fall below 1.
  EnemyBehaviour& first = scene.PlaceEnemy(PoolId::Enemy_1, {0.0f, 5.0f});
  EXPECT_EQ(first.LevelRound(), 1) << "the lower half of round 1 is no level 0";
  EXPECT_DOUBLE_EQ(first.Hp(), 15.0);  // 10 x 1.5 x 1
  EXPECT_EQ(first.EnemyValue->text(), "15");
  scene.PlayFrames(1);
  first.OnHit(15.0, 0);
  EXPECT_FALSE(first.gameObject().activeSelf());
  EXPECT_DOUBLE_EQ(CoinBalance(), 6.0) << "a round-1 enemy pays for itself: 3 x 2 x 1";

  PlayerData::LevelRound = 4;
  // A trap takes the round itself as its level, whereas the rocks below draw theirs from 2 to 3 in
  // this same round 4.
  EnemyBehaviour& trapped = scene.PlaceEnemy(PoolId::TrapEnemy_1, {0.0f, 5.0f});
  EXPECT_EQ(trapped.LevelRound(), 4);
  EXPECT_DOUBLE_EQ(trapped.Hp(), 60.0);  // 10 x 1.5 x 4
  EXPECT_EQ(trapped.EnemyValue->text(), "60");
  // The level is drawn at random, so several rocks are tried. Each one is removed and unregistered
  // before the next, as the pool was set up with two copies.
  for (int i = 0; i < 8; ++i) {
    EnemyBehaviour& drawn = scene.PlaceEnemy(PoolId::Rock_Enemy_1, {0.0f, 5.0f});
    EXPECT_GE(drawn.LevelRound(), 2);
    EXPECT_LE(drawn.LevelRound(), 3);
    drawn.Remove();
    scene.enemies->UnRegister(drawn);
  }
}

TEST_F(EnemyBehaviourTest, ADestroyedEnemyPaysItsCoinsWithTheEarningBonuses) {
  PlayerData::LevelRound = 4;
  Contains::MultiRewardFromCoins = 2.0f;
  EnemyBehaviour& trapped = scene.PlaceEnemy(PoolId::TrapEnemy_1, {0.0f, 5.0f});
  scene.PlayFrames(1);
  // The trap has 10 x 1.5 x 4 = 60 hit points, so 59 leave exactly 1, which must neither destroy
  // it nor pay; the next hit reaches 0.
  trapped.OnHit(59.0, 0);
  EXPECT_DOUBLE_EQ(trapped.Hp(), 1.0);
  EXPECT_TRUE(trapped.gameObject().activeSelf());
  trapped.OnHit(1.0, 0);
  EXPECT_FALSE(trapped.gameObject().activeSelf());
  EXPECT_DOUBLE_EQ(CoinBalance(), 72.0);  // 3 x 2 x 4, tripled by the more-cash boost
  // The boost is a global and not a fixture member, so the test clears it itself.
  Contains::MultiRewardFromCoins = 0.0f;
}

TEST_F(EnemyBehaviourTest, AnEnemyAboveTheFieldCannotBeHitUntilItComesIntoView) {
  // The trap starts half a unit above the top edge at y 10 and needs some speed to come into view
  // during the second played below.
  trap.SpeedMoving = 3.0f;
  EnemyBehaviour& high = scene.PlaceEnemy(PoolId::TrapEnemy_1, {0.0f, 10.5f});
  scene.PlayFrames(1);
  // The same damage destroys the trap further down, so being active here means that the hit was
  // ignored and not survived.
  high.OnHit(1000.0, 0);
  EXPECT_FALSE(high.CanBeHit());
  EXPECT_TRUE(high.gameObject().activeSelf());
  scene.Play(1.0f);
  EXPECT_TRUE(high.CanBeHit());
  high.OnHit(1000.0, 0);
  EXPECT_FALSE(high.gameObject().activeSelf());
}

TEST_F(EnemyBehaviourTest, AtTheBottomEdgeAVirusComesBackAndARockIsGoneWithoutPaying) {
  PlayerData::LevelRound = 3;
  scene.waves = WaveEnemyDataGroup({[] {
    WaveEnemyData level;
    level.MaxEnemyOnScreen = 1;
    level.wave_properties = {{.WaveIndex = 1, .EnemyId = EnemyId::Virus, .EnemyAmount = 50}};
    return level;
  }()});
  scene.enemies->IsReady = false;
  scene.enemies->ReloadLevel(3);
  virus.SpeedMoving = 4.0f;
  rock.SpeedMoving = 4.0f;
  // What the level has still to spawn. A virus leaving at the bottom lowers the spawned count and
  // so raises this by one, while a rock is counted as destroyed.
  const int owed = scene.enemies->TotalInLevel() - scene.enemies->SpawnedInLevel();
  // Both start 0.1 above the bottom edge at y -10, so that they cross it in the short time played.
  EnemyBehaviour& falling = scene.PlaceEnemy(PoolId::Enemy_1, {0.0f, -9.9f});
  EnemyBehaviour& stone = scene.PlaceEnemy(PoolId::Rock_Enemy_1, {1.0f, -9.9f});
  scene.enemies->IsReady = true;
  // Shorter than the half second between spawns, so no new enemy shifts the owed count before it
  // is compared.
  scene.Play(0.3f);
  EXPECT_FALSE(falling.gameObject().activeSelf());
  EXPECT_FALSE(stone.gameObject().activeSelf());
  EXPECT_EQ(scene.enemies->TotalInLevel() - scene.enemies->SpawnedInLevel(), owed + 1) << "the virus is owed again";
  EXPECT_EQ(scene.enemies->DestroyedInLevel(), 1) << "the rock counts";
  EXPECT_DOUBLE_EQ(CoinBalance(), 0.0);
}

TEST_F(EnemyBehaviourTest, AZigzaggingVirusTurnsAtTheSideEdges) {
  virus.SpeedMoving = 6.0f;
  // The virus's start draws: its speed at the top of the range, then the sideways direction Right.
  for (int attempt = 0; attempt < 20; ++attempt) {
    // The cast is unchecked and relies on Enemy_1 holding VirusEnemy objects. At x 5 the virus is
    // 0.625 from the side edge, near enough to reach it and turn within the half second played
    // below.
    auto& zigzag = static_cast<VirusEnemy&>(scene.PlaceEnemy(PoolId::Enemy_1, {5.0f, 9.0f}));
    if (zigzag.Horizontal() != VirusEnemy::Direction::Right) {
      zigzag.Remove();
      scene.enemies->UnRegister(zigzag);
      continue;
    }
    EXPECT_EQ(zigzag.Vertical(), VirusEnemy::Direction::Down);
    scene.Play(0.5f);
    EXPECT_EQ(zigzag.Horizontal(), VirusEnemy::Direction::Left);
    EXPECT_LT(zigzag.Position().y, 9.0f);
    // The first virus that heads right settles the test. Running out of attempts counts as a
    // failure, since no turn would have been checked.
    return;
  }
  FAIL() << "no virus started to the right";
}

TEST_F(EnemyBehaviourTest, ABossRoamsBetweenPointsOfItsAreaAndNeverLeaves) {
  auto& roaming = static_cast<BossEnemy&>(scene.PlaceEnemy(PoolId::Boss_1, {0.0f, 9.0f}));
  scene.Play(20.0f);
  EXPECT_TRUE(roaming.gameObject().activeSelf());
  const engine::Vec2 target = roaming.Target();
  EXPECT_GE(target.x, scene.enemies->GetLimitXLeftInstanceEnemy());
  // In spite of the Y in its name, this limit is compared with x: it is the right-hand end of the
  // range.
  EXPECT_LE(target.x, scene.enemies->GetLimitYRightInstanceEnemy());
  EXPECT_LE(std::abs(target.y - CombatScene::BossCentre.y), BossEnemy::RoamHeight);
  // The target must lie within the roaming height exactly; the position gets 0.01 of leeway for
  // rounding while the boss moves.
  EXPECT_LE(std::abs(roaming.Position().y - CombatScene::BossCentre.y), BossEnemy::RoamHeight + 0.01f);
}

}  // namespace
