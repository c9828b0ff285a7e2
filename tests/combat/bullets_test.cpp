/*
 * Tests bullets in flight: how far the shared loop moves them each frame, when they return to
 * their pool, and whom they damage. Each test builds a CombatScene with a pool of enemies and one
 * of hit numbers, adds a bullet pool of the kind it needs, fires through the effects front and
 * then plays frames. Enemies are placed after a first frame, since their manager has to start, and
 * need one more frame before they can be hit.
 */
#include <gtest/gtest.h>

#include "combat/bullets_behaviour.h"
#include "combat/bullets_manager.h"
#include "combat/enemy_behaviour.h"
#include "combat/game_action_manager.h"
#include "combat/pool_register.h"
#include "combat_scene.h"
#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/scene/world_text.h"
#include "foundation/contains.h"

namespace {

using PoolId = PoolEnums::PoolId;

class BulletsTest : public testing::Test {
 protected:
  // Bullets of damage 5 at speed 10 (a step of 0.2), still targets of 100 hit points.
  void SetUp() override {
    scene.bullets = BulletDataGroup({PlainBullet(5.0f)});
    target = EnemyRow(EnemyEnums::EnemyId::Trap, 100.0f, 0.0f, 0.0f);
    scene.AddEnemyPool(PoolId::TrapEnemy_1, &target, 4);
    engine::CreateObject(scene.engine, "Numbers").AddComponent<PoolRegister>(std::vector<PoolRegister::PoolData>{
        {.poolID = PoolId::FxTextDamage, .poolPrefab = HitNumberPrefab({}), .quantity = 4, .IsExpand = false}});
  }

  // The new bullet is found by searching the scene. The tests keep at most one bullet in flight,
  // so the last one found is the one just fired.
  BulletsBehaviour& Fire(engine::Vec2 from, float angle = 0.0f) {
    scene.effects->InstanceBullets(1, 0, from, "Enemy", angle);
    std::vector<BulletsBehaviour*> flying;
    engine::FindObjectsOfType(scene.engine, flying);
    return *flying.back();
  }

  CombatScene scene;
  EnemyData target;
};

TEST_F(BulletsTest, TheLoopStepsEachBulletOnceAFrameAtMostWhateverTheFrameRate) {
  scene.AddBulletPool(scene.bullets.BulletsProperties().front());
  struct Case {
    float frameSeconds;
    int frames;
    int steps;
  };
  // Ten frames at 1/120 s last as long as five at 1/60 s, so the bullet makes 5 steps and travels
  // 1.0. At 1/30 s it still makes one step a frame, 10 and not 20, so a slow frame rate slows the
  // bullet down.
  for (const Case& c : {Case{1.0f / 60.0f, 10, 10}, Case{1.0f / 30.0f, 10, 10}, Case{1.0f / 120.0f, 10, 5}}) {
    BulletsBehaviour& bullet = Fire({0.0f, -5.0f});
    EXPECT_FLOAT_EQ(bullet.StepLength(), 0.2f);
    scene.PlayFrames(c.frames, c.frameSeconds);
    EXPECT_NEAR(bullet.Position().y, -5.0f + 0.2f * static_cast<float>(c.steps), 1e-4) << c.frameSeconds;
    EXPECT_EQ(bullet.transform().position(), bullet.Position()) << "drawn where it stepped";
    // Taken out of the loop and put back in the pool, so that the next case again has a single
    // bullet in flight.
    bullet.UnRegister();
    bullet.ReturnToPools();
  }
  Contains::SpeedUpTimes = 0.25f;
  // A speed-up of 0.25 lengthens the step by a quarter, from 0.2 to 0.25.
  EXPECT_FLOAT_EQ(Fire({0.0f, 0.0f}).StepLength(), 0.25f);
  Contains::SpeedUpTimes = 0.0f;
}

TEST_F(BulletsTest, ABulletPastTheTopOfTheFieldGoesBackToItsPool) {
  scene.AddBulletPool(scene.bullets.BulletsProperties().front());
  // Steps of 0.2 take it to 10.9, where it still flies, and then to 11.1, where it is gone.
  BulletsBehaviour& bullet = Fire({0.0f, 10.7f});
  EXPECT_EQ(scene.bulletLoop->size(), 1);
  scene.PlayFrames(1);
  EXPECT_TRUE(bullet.gameObject().activeSelf());  // at 10.9
  scene.PlayFrames(1);
  EXPECT_FALSE(bullet.gameObject().activeSelf());
  EXPECT_FALSE(bullet.IsRegistered());
  EXPECT_EQ(scene.bulletLoop->size(), 0);
}

TEST_F(BulletsTest, TheSweepHitsTheNearestEnemyAndPassesThroughOtherTriggers) {
  scene.AddBulletPool(scene.bullets.BulletsProperties().front());
  engine::GameObject& zone = engine::CreateObject(scene.engine, "Death Zone");
  zone.SetTag("DeathBox");
  zone.transform().SetPosition({0.0f, 0.0f});
  zone.AddComponent<engine::BoxCollider>(engine::Vec2{20.0f, 1.0f}).isTrigger = true;
  scene.PlayFrames(1);  // the enemy manager starts
  // The farther enemy is placed first, so a sweep that took enemies in order of placement would
  // hit the wrong one. The third stands 2 units to the side of the bullet's path.
  EnemyBehaviour& far = scene.PlaceEnemy(PoolId::TrapEnemy_1, {0.0f, 2.0f});
  EnemyBehaviour& near = scene.PlaceEnemy(PoolId::TrapEnemy_1, {0.0f, 1.0f});
  EnemyBehaviour& aside = scene.PlaceEnemy(PoolId::TrapEnemy_1, {2.0f, 0.6f});
  scene.PlayFrames(1);                            // they can be hit once they have moved inside the field
  BulletsBehaviour& bullet = Fire({0.0f, 0.0f});  // inside the zone
  scene.PlayFrames(5);
  EXPECT_DOUBLE_EQ(near.Hp(), 95.0);
  EXPECT_DOUBLE_EQ(far.Hp(), 100.0);
  EXPECT_DOUBLE_EQ(aside.Hp(), 100.0);
  EXPECT_FALSE(bullet.gameObject().activeSelf());
  EXPECT_EQ(scene.bulletLoop->size(), 0);
  EXPECT_EQ(near.EnemyValue->text(), "95");
  std::vector<engine::WorldText*> texts;
  engine::FindObjectsOfType(scene.engine, texts);
  bool shown = false;
  // Enemies carry a WorldText for their hit points too, so the object name is compared as well as
  // the text.
  for (const engine::WorldText* text : texts)
    shown = shown || (text->gameObject().name() == "Hit Number" && text->text() == "5");
  EXPECT_TRUE(shown) << "the hit number";
}

TEST_F(BulletsTest, ARockBlastHitsEveryEnemyInReachWithTheSameDamage) {
  scene.AddBulletPool(scene.bullets.BulletsProperties().front(), BulletKind::Rock, 1.5f);
  scene.PlayFrames(1);
  EnemyBehaviour& hit = scene.PlaceEnemy(PoolId::TrapEnemy_1, {0.0f, 1.0f});
  // About 1.1 from the enemy that is hit, inside the blast radius of 1.5, while the next one
  // stands 3 units away from the bullet's path.
  EnemyBehaviour& beside = scene.PlaceEnemy(PoolId::TrapEnemy_1, {1.0f, 1.5f});
  EnemyBehaviour& outside = scene.PlaceEnemy(PoolId::TrapEnemy_1, {3.0f, 1.0f});
  scene.PlayFrames(1);
  Fire({0.0f, 0.5f});
  scene.PlayFrames(3);
  EXPECT_DOUBLE_EQ(hit.Hp(), 95.0);
  EXPECT_DOUBLE_EQ(beside.Hp(), 95.0);
  EXPECT_DOUBLE_EQ(outside.Hp(), 100.0);
}

}  // namespace
