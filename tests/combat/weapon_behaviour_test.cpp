/*
 * Checks how a weapon fires: the spread of one volley, the time between volleys, and what pausing,
 * deactivating or disabling its object does to that rhythm. WeaponTest builds a scene with bullet
 * and muzzle flash pools and a plane carrying the weapon; a test then calls Arm, and either fires
 * by hand or activates the weapon and lets scene time pass. Volleys are counted through the
 * OnShooter callback, and bullet directions are read back from the bullets found in the scene.
 */
#include "combat/weapon_behaviour.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/bullets_behaviour.h"
#include "combat/pool_manager.h"
#include "combat/pool_register.h"
#include "combat_scene.h"
#include "engine/random.h"
#include "foundation/contains.h"

namespace {

// The OnShooter callback captures this object's address, so a WeaponTest must stay where it was
// built and not be copied or moved.
class WeaponTest {
 public:
  explicit WeaponTest(CombatScene::Options options = {}) : scene(std::move(options)) {
    scene.bullets = BulletDataGroup({PlainBullet(1.0f)});
    scene.AddBulletPool(scene.bullets.BulletsProperties().front());
    engine::CreateObject(scene.engine, "Muzzles").AddComponent<PoolRegister>(std::vector<PoolRegister::PoolData>{
        {.poolID = PoolEnums::PoolId::Muzzle,
         .poolPrefab = [](engine::Engine& e, engine::Transform* parent) -> engine::GameObject& {
           return engine::CreateObject(e, "Flash", parent);
         },
         .quantity = 2,
         .IsExpand = true}});
    engine::GameObject& plane = engine::CreateObject(scene.engine, "Plane");
    plane.transform().SetPosition({1.0f, -2.0f});
    engine::GameObject& muzzle = engine::CreateObject(scene.engine, "Muzzle", &plane.transform());
    muzzle.transform().SetLocalPosition({0.0f, 0.5f});
    weapon = &plane.AddComponent<WeaponBehaviour>();
    weapon->transform_holder = {&muzzle.transform()};
    weapon->OnShooter = [this] { ++volleys; };
  }

  // Fills the member row, not a local one, so the address given to Init stays valid after this
  // method returns.
  void Arm(float fireRate, int bullets, float muzzleAngle = 0.0f) {
    row = {.Level = 1, .FireRate = fireRate, .NumberBullets = bullets};
    weapon->transform_holder.front()->SetLocalRotation(muzzleAngle);
    weapon->Init(&row, "Enemy");
  }

  // Headings of the bullets in flight (degrees), in order.
  std::vector<float> Headings() const {
    std::vector<BulletsBehaviour*> flying;
    engine::FindObjectsOfType(scene.engine, flying);
    std::vector<float> headings;
    for (const BulletsBehaviour* bullet : flying) headings.push_back(bullet->transform().rotation());
    // Sorting makes the comparison independent of the order in which the scene lists its bullets.
    std::sort(headings.begin(), headings.end());
    return headings;
  }

  CombatScene scene;
  WeaponData::WeaponProperty row;
  WeaponBehaviour* weapon = nullptr;
  int volleys = 0;
};

// Replaces the scene's random source with a fixed list of draws, so the spacing between bullets is
// known in advance.
CombatScene::Options WithDraws(std::vector<float> draws) {
  CombatScene::Options options;
  options.random = std::make_unique<engine::ScriptedRandom>(std::move(draws));
  return options;
}

TEST(WeaponBehaviour, AVolleyFansItsBulletsAroundTheMuzzlesDirection) {
  struct Case {
    int bullets;
    float muzzleAngle;
    float spacingDraw;  // of [5, 15] degrees
    std::vector<float> headings;
  };
  // A draw d gives a spacing of 5 + 10 * d degrees, centred on the muzzle. Draw 0.5 gives 10, so
  // three bullets head to -10, 0 and 10; draw 0 gives 5, so two bullets at a 20 degree muzzle head
  // to 17.5 and 22.5. A single bullet flies straight whatever the draw.
  for (const Case& c : {Case{1, 0.0f, 0.3f, {0.0f}}, Case{3, 0.0f, 0.5f, {-10.0f, 0.0f, 10.0f}},
                        Case{2, 20.0f, 0.0f, {17.5f, 22.5f}}}) {
    WeaponTest test(WithDraws({c.spacingDraw}));
    test.Arm(1.0f, c.bullets, c.muzzleAngle);
    test.weapon->Fire();
    const std::vector<float> headings = test.Headings();
    ASSERT_EQ(headings.size(), c.headings.size()) << c.bullets;
    for (std::size_t k = 0; k < headings.size(); ++k) EXPECT_NEAR(headings[k], c.headings[k], 1e-4) << c.bullets;
    EXPECT_EQ(test.volleys, 1);
    // The pool was filled with two flashes and the weapon has one muzzle, so one is left idle.
    EXPECT_EQ(test.scene.pools->IdleCount(PoolEnums::PoolId::Muzzle), 1) << "one flash per muzzle";
  }
}

TEST(WeaponBehaviour, FiresEveryIntervalAQuarterFasterUnderSpeedUp) {
  WeaponTest test;
  test.Arm(1.0f, 1);
  test.weapon->Active();
  test.weapon->Active();  // once
  // The first volley comes one full interval after activation, not at once.
  test.scene.Play(0.95f);
  EXPECT_EQ(test.volleys, 0);
  test.scene.Play(2.1f);  // t = 3.05
  EXPECT_EQ(test.volleys, 3);
  Contains::SpeedUpTimes = 0.25f;
  EXPECT_FLOAT_EQ(test.weapon->Interval(), 0.75f);
  // Time runs from 3.05 to 6.05, with volleys at 4, 4.75 and 5.5; the next would be at 6.25.
  test.scene.Play(3.0f);  // the wait begun at 3 still lasts a second, then 0.75 s each
  EXPECT_EQ(test.volleys, 3 + 1 + 2);
  test.weapon->DeActive();
  test.scene.Play(2.0f);
  EXPECT_EQ(test.volleys, 6);
  // SpeedUpTimes is static, so a value left here would change the intervals in later tests of the
  // same process.
  Contains::SpeedUpTimes = 0.0f;
}

TEST(WeaponBehaviour, APausedWeaponKeepsItsCadenceAndFiresAtTheFirstBeatAfterResuming) {
  WeaponTest test;
  test.Arm(1.0f, 1);
  test.weapon->Active();
  // The beats at 1 and 2 pass without a volley and are not made up for on resuming.
  test.weapon->Pause();
  test.scene.Play(2.5f);
  EXPECT_EQ(test.volleys, 0);
  EXPECT_TRUE(test.weapon->IsActive());
  test.weapon->Resume();
  test.scene.Play(0.4f);  // t = 2.9
  EXPECT_EQ(test.volleys, 0);
  test.scene.Play(0.2f);  // the beat at 3
  EXPECT_EQ(test.volleys, 1);
  // A weapon whose object goes away stops, and starts again when activated anew.
  test.weapon->gameObject().SetActive(false);
  EXPECT_FALSE(test.weapon->IsActive());
  test.weapon->gameObject().SetActive(true);
  // Activation begins a new wait, so the second volley comes one second from here.
  test.weapon->Active();
  test.scene.Play(1.05f);
  EXPECT_EQ(test.volleys, 2);
}

}  // namespace
