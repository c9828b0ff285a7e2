/*
 * Exercises the pool registry through the PoolExtension calls that game code would use, with
 * PoolRegister components as the source of filled objects. A register fills the list of its pool
 * id when it is added, GetPool takes from the front of that list, and SetPool puts an object back
 * at the end. Registers with the same id share one list, and a dry list grows only through an
 * entry that may expand. Destroy needs an engine step to finish, so tests that count what is left
 * step first.
 */
#include "combat/pool_manager.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"

#include <gtest/gtest.h>

#include "combat/pool_extension.h"
#include "combat/pool_register.h"
#include "combat/pool_scene.h"
#include "engine/log.h"

namespace {

using PoolId = PoolEnums::PoolId;

// GoogleTest builds a new fixture for each test, so each one starts with its own engine, manager
// and empty pools.
class PoolManagerTest : public testing::Test, public PoolScene {};

TEST_F(PoolManagerTest, ADryPoolGrowsOnlyWhenItsEntryMayExpand) {
  struct Case {
    bool expand;
    bool secondTakeGivesObject;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    // The register of the first pass stays in the scene, so each case takes its own id. With one
    // id for both, the two entries would share a list and blur the result.
    const PoolId id = c.expand ? PoolId::FxTapBox : PoolId::FxTapCoins;
    PoolRegister& filler = AddRegister("filler", {{id, Template("tap"), 1, c.expand}});
    EXPECT_EQ(manager.IdleCount(id), 1);
    EXPECT_NE(PoolExtension::GetPool(id, true), nullptr);
    engine::GameObject* second = PoolExtension::GetPool(id, true);
    EXPECT_EQ(second != nullptr, c.secondTakeGivesObject) << "expand " << c.expand;
    if (second != nullptr) {
      EXPECT_EQ(second->transform().parent(), &filler.transform()) << "a copy made on demand lives under its register";
      // The earlier copies are never returned, so the list is still dry and this take has to make
      // another one.
      EXPECT_NE(PoolExtension::GetPool(id, true), second) << "each dry take makes a new copy";
      EXPECT_EQ(manager.IdleCount(id), 0) << "copies made on demand are handed out, not stored";
    }
  }
}

TEST_F(PoolManagerTest, TakingIsFirstInFirstOutAndSetsTheActiveFlag) {
  AddRegister("filler", {{PoolId::Muzzle, Template("muzzle"), 3, false}});
  engine::GameObject* first = PoolExtension::GetPool(PoolId::Muzzle, false);
  engine::GameObject* second = PoolExtension::GetPool(PoolId::Muzzle, true);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_TRUE(second->activeSelf());

  // Two of the three copies are out, so the list holds the third, and the returned object queues
  // behind it. The next take gives the third copy and the one after gives first.
  PoolExtension::SetPool(PoolId::Muzzle, *first);
  EXPECT_NE(PoolExtension::GetPool(PoolId::Muzzle, true), first) << "the copy filled at start is older";
  EXPECT_EQ(PoolExtension::GetPool(PoolId::Muzzle, true), first);
}

TEST_F(PoolManagerTest, ReturningTwiceKeepsOneEntryAndDeactivates) {
  AddRegister("filler", {{PoolId::FxTapFlower, Template("flower"), 1, false}});
  engine::GameObject* flower = PoolExtension::GetPool(PoolId::FxTapFlower, true);
  ASSERT_NE(flower, nullptr);
  PoolExtension::SetPool(PoolId::FxTapFlower, *flower);
  // The second return finds the object already waiting and adds nothing. A second entry would let
  // two callers hold the same object.
  PoolExtension::SetPool(PoolId::FxTapFlower, *flower);
  EXPECT_FALSE(flower->activeSelf());
  EXPECT_EQ(manager.IdleCount(PoolId::FxTapFlower), 1);
  EXPECT_EQ(PoolExtension::GetPool(PoolId::FxTapFlower, true), flower);
  // The only copy is out and the entry may not expand, so the take gives null.
  EXPECT_EQ(PoolExtension::GetPool(PoolId::FxTapFlower, true), nullptr) << "one object is never handed out twice";
}

TEST_F(PoolManagerTest, TwoRegistersShareAListAndTheFirstExpandingOneMakesMore) {
  PoolRegister& strict = AddRegister("strict", {{PoolId::Enemy_1, Template("a"), 1, false}});
  PoolRegister& growing = AddRegister("growing", {{PoolId::Enemy_1, Template("b"), 1, true}});
  // This entry fills nothing, so the shared list holds 1 + 1 + 0 = 2 objects, yet it could still
  // make copies on demand.
  PoolRegister& later = AddRegister("later", {{PoolId::Enemy_1, Template("c"), 0, true}});
  EXPECT_EQ(manager.RegisterCount(), 3);
  EXPECT_EQ(manager.IdleCount(PoolId::Enemy_1), 2);

  EXPECT_EQ(PoolExtension::GetPool(PoolId::Enemy_1, true)->transform().parent(), &strict.transform());
  EXPECT_EQ(PoolExtension::GetPool(PoolId::Enemy_1, true)->transform().parent(), &growing.transform());
  // Both filled copies are out now. The strict entry may not expand, so the search goes on to
  // growing and stops there before it reaches later.
  engine::GameObject* made = PoolExtension::GetPool(PoolId::Enemy_1, true);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform().parent(), &growing.transform()) << "registration order decides who makes more";
  EXPECT_NE(made->transform().parent(), &later.transform());
}

TEST_F(PoolManagerTest, ARegisterIsCountedOnceAndRemovedOnce) {
  PoolRegister& filler = AddRegister("filler", {});
  // AddRegister has already registered the component, so this call repeats a registration and must
  // leave the count at 1.
  PoolExtension::RegisterPoolExtension(filler);
  EXPECT_EQ(manager.RegisterCount(), 1);
  PoolExtension::RemoverPoolExtension(filler);
  PoolExtension::RemoverPoolExtension(filler);
  EXPECT_EQ(manager.RegisterCount(), 0);
}

TEST_F(PoolManagerTest, ADestroyedRegisterTakesOnlyItsOwnObjectsAway) {
  AddRegister("stays", {{PoolId::Boss_1, Template("stays"), 1, false}});
  // Boss_1 is now shared, with one object from stays and two from goes, while Boss_2 is filled by
  // goes alone.
  PoolRegister& goes = AddRegister("goes", {{PoolId::Boss_1, Template("goes"), 2, false},
                                            {PoolId::Boss_2, Template("alone"), 1, false}});
  engine::GameObject* stray = PoolExtension::GetPool(PoolId::Boss_2, true);
  ASSERT_NE(stray, nullptr);
  // Left under its register, the object would be destroyed along with it. Without a parent it
  // outlives the register and can be returned later.
  stray->transform().SetParent(nullptr);  // moved out, as the board moves a plane into a slot

  engine::Destroy(goes.gameObject());
  // The step lets the destruction finish before the counts are read.
  engine::Step(engine, 0.1f);
  EXPECT_EQ(manager.RegisterCount(), 1);
  // Of the three idle objects, the two filled by goes are gone and the one from stays is left.
  EXPECT_EQ(manager.IdleCount(PoolId::Boss_1), 1);
  EXPECT_FALSE(manager.HasPoolKey(PoolId::Boss_2)) << "an emptied list is dropped";
  engine::GameObject* boss = PoolExtension::GetPool(PoolId::Boss_1, true);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->name(), "stays");

  PoolExtension::SetPool(PoolId::Boss_2, *stray);
  EXPECT_EQ(manager.IdleCount(PoolId::Boss_2), 1) << "an object returned afterwards starts a fresh list";
}

TEST_F(PoolManagerTest, DroppingAKeyDestroysItsIdleObjectsOnlyWhenAsked) {
  for (const bool destroy : {false, true}) {
    PoolRegister& filler = AddRegister("filler", {{PoolId::FxSunshine, Template("sun"), 2, false}});
    // The register filled two objects as its children. Dropping the key without destroying leaves
    // both under it but in no pool; with destroying, the count falls to 0 after the step.
    const int childrenBefore = filler.transform().childCount();
    PoolExtension::RemovePoolKeyExtension(PoolId::FxSunshine, destroy);
    EXPECT_FALSE(manager.HasPoolKey(PoolId::FxSunshine));
    EXPECT_EQ(PoolExtension::GetPool(PoolId::FxSunshine, true), nullptr);
    engine::Step(engine, 0.1f);
    EXPECT_EQ(filler.transform().childCount(), destroy ? 0 : childrenBefore) << "destroy " << destroy;
    // The next pass uses the same id, so this register must be gone before another one fills the
    // list again.
    engine::Destroy(filler.gameObject());
    engine::Step(engine, 0.1f);
  }
}

TEST_F(PoolManagerTest, AnIdleObjectDestroyedByOtherCodeIsSkipped) {
  AddRegister("filler", {{PoolId::FxStarExp, Template("star"), 2, false}});
  engine::GameObject* first = PoolExtension::GetPool(PoolId::FxStarExp, false);
  engine::GameObject* second = PoolExtension::GetPool(PoolId::FxStarExp, false);
  // Taking both objects and returning them in a known order puts first at the front, so the take
  // below has to pass over it once it is dying.
  PoolExtension::SetPool(PoolId::FxStarExp, *first);
  PoolExtension::SetPool(PoolId::FxStarExp, *second);
  engine::Destroy(*first);
  // No step has run since Destroy, so first still exists at this point and must be recognised as
  // dying.
  EXPECT_EQ(PoolExtension::GetPool(PoolId::FxStarExp, true), second) << "a dying object is not handed out";
  engine::Step(engine, 0.1f);
  EXPECT_EQ(PoolExtension::GetPool(PoolId::FxStarExp, true), nullptr);
}

// Uses a bare TestEngine instead of the fixture, because the fixture's PoolScene would create a
// manager.
TEST(PoolExtensionWithoutManager, TakesNothingAndLeavesReturnedObjectsAlone) {
  TestEngine scene;
  engine::GameObject& object = engine::CreateObject(scene.engine, "loose");
  EXPECT_EQ(PoolExtension::GetPool(PoolId::Item_1, true), nullptr);
  // With no manager there is no list to hold the object, so it is not deactivated either.
  // Otherwise it would vanish from the scene with nothing to bring it back.
  PoolExtension::SetPool(PoolId::Item_1, object);
  EXPECT_TRUE(object.activeSelf());

  engine::LogCapture log;
  int copies = 0;
  const engine::Prefab counted = [&copies](engine::Engine& e, engine::Transform* parent) -> engine::GameObject& {
    ++copies;
    return engine::CreateObject(e, "copy", parent);
  };
  engine::CreateObject(scene.engine, "filler").AddComponent<PoolRegister>(
      std::vector<PoolRegister::PoolData>{{PoolId::Item_1, counted, 3, true}});
  EXPECT_EQ(copies, 0) << "copies would stay active and in no pool";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no PoolManager"));
}

}  // namespace
