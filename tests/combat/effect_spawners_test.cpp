/*
 * Drives the effect spawners against pools that hold a single object, so that a test can get hold
 * of the very instance a spawner is about to use. A spawner takes the object from its pool, places
 * it and shows it; a behaviour on the object brings it back once its time is up. Time passes only
 * as far as a test steps the engine, and the idle count of the pool tells whether the object has
 * come home.
 */
#include <gtest/gtest.h>

#include <functional>

#include "combat/fx_coin.h"
#include "combat/fx_level_up.h"
#include "combat/fx_text_damage.h"
#include "combat/game_action_manager.h"
#include "combat/pool_component.h"
#include "combat/pool_extension.h"
#include "combat/pool_scene.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/scene/world_text.h"
#include "foundation/application_language.h"

namespace {

using PoolId = PoolEnums::PoolId;
using Spawner = void (GameActionManager::*)(engine::Vec2);

// PoolScene supplies the engine, the pool manager and the template helpers. As a base class it is
// built before effects, whose initialiser already needs the engine.
class EffectSpawnersTest : public testing::Test, public PoolScene {
 protected:
  EffectSpawnersTest() : effects(engine::CreateObject(engine, "effects").AddComponent<GameActionManager>()) {}

  void Play(float seconds) {
    // Adding 0.05 over and over gathers rounding errors, so the number of steps can differ by one
    // from the plain division. Tests should play somewhat past a deadline, as 0.6 does for a life
    // of 0.5.
    for (float t = 0.0f; t < seconds; t += 0.05f) engine::Step(engine, 0.05f);
  }

  // The one object a pool of one was filled with.
  engine::GameObject& OnlyObject(PoolId id) {
    // Takes the object out and puts it straight back, ready for the spawner. The pointer is used
    // unchecked, so the pool must have an idle object at this moment.
    engine::GameObject* object = PoolExtension::GetPool(id, false);
    PoolExtension::SetPool(id, *object);
    return *object;
  }

  GameActionManager& effects;
  // Away from the origin, so an effect left at a default position fails the check.
  const engine::Vec2 at{1.5f, -2.0f};
};

TEST_F(EffectSpawnersTest, BurstsArePlacedShownAndGoBackThroughTheirOwnBehaviour) {
  struct Case {
    const char* name;
    Spawner spawn;
    PoolId pool;
  };
  const Case cases[] = {
      {"firework", &GameActionManager::InstanceFxFireWork, PoolId::FxExplode_Firework},
      {"tap", &GameActionManager::InstanceFxTap, PoolId::FxTapUpgrade},
      {"flower", &GameActionManager::InstanceFxTapFlower, PoolId::FxTapFlower},
      {"tap coins", &GameActionManager::InstanceFxTapCoins, PoolId::FxTapCoins},
      {"tap box", &GameActionManager::InstanceFxTapBox, PoolId::FxTapBox},
      {"tap diamonds", &GameActionManager::InstanceFxTapDiamonds, PoolId::FxTapDiamonds},
      {"hit", &GameActionManager::InstanceFxHitDamage, PoolId::FxExplodeNormalBullet},
      {"virus", &GameActionManager::InstanceFxExplodeVirus, PoolId::FxVirusExplode},
      {"trap", &GameActionManager::InstanceFxExplodeTrap, PoolId::FxTrapExplode},
      {"rocket", &GameActionManager::InstanceFxExplodeRocket, PoolId::FxRocketExplode},
  };
  for (const Case& c : cases) {
    const PoolId pool = c.pool;
    // The PoolComponent knows its own pool and a life of 0.5 seconds; it, and not the spawner,
    // returns the burst.
    AddRegister(c.name, {{pool, Template(c.name, [pool](engine::GameObject& made) {
                            made.AddComponent<PoolComponent>(pool, 0.5f);
                          }),
                          1, false}});
    engine::GameObject& burst = OnlyObject(pool);
    std::invoke(c.spawn, effects, at);
    EXPECT_TRUE(burst.activeSelf()) << c.name;
    EXPECT_EQ(burst.transform().position(), at) << c.name;
    std::invoke(c.spawn, effects, at);  // the pool is dry now: nothing to show, nothing to fail
    Play(0.6f);
    EXPECT_FALSE(burst.activeSelf()) << c.name;
    // Exactly one: the burst is home, and the spawn from the dry pool added nothing to it.
    EXPECT_EQ(manager.IdleCount(pool), 1) << c.name;
  }
}

TEST_F(EffectSpawnersTest, TheMuzzleIsTurnedInItsParentsSpace) {
  AddRegister("muzzles", {{PoolId::Muzzle, Template("muzzle"), 1, false}});
  engine::GameObject& muzzle = OnlyObject(PoolId::Muzzle);
  effects.InstanceMuzzle(at, 30.0f);
  EXPECT_TRUE(muzzle.activeSelf());
  EXPECT_EQ(muzzle.transform().position(), at);
  // The local angle is compared because the world angle would also contain the rotation of a
  // parent.
  EXPECT_FLOAT_EQ(muzzle.transform().localRotation(), 30.0f);
}

TEST_F(EffectSpawnersTest, HitNumbersPopFromHalfSizeRiseAndGoBack) {
  // Normal and critical numbers share one behaviour and differ in pool and spawner, so the same
  // template is built once for each id.
  for (const PoolId pool : {PoolId::FxTextDamage, PoolId::FxTextCritDamage}) {
    AddRegister("numbers", {{pool, Template("number", [pool](engine::GameObject& made) {
                               auto& number = made.AddComponent<FxTextDamage>();
                               number.text_damage = &made.AddComponent<engine::WorldText>();
                               // number is used again after a second component was added, so
                               // components must keep their address when the object gains another.
                               // The id tells the behaviour which pool to go back to.
                               number.PoolId = pool;
                             }),
                             1, false}});
    engine::GameObject& number = OnlyObject(pool);
    if (pool == PoolId::FxTextDamage) {
      effects.InstanceFxTextDamage(at, "120");
    } else {
      effects.InstanceFxCritTextDamage(at, "120");
    }
    // No step has run since the spawn, so the text and the half size must come from the call
    // itself and not from a later update.
    EXPECT_TRUE(number.activeSelf());
    EXPECT_EQ(number.GetComponent<engine::WorldText>()->text(), "120");
    EXPECT_EQ(number.transform().localScale(), (engine::Vec2{0.5f, 0.5f}));
    // 0.25 seconds land in the middle of the rise. With the next 0.3 the total is 0.55, past its
    // end, where the number stands one unit higher at full size.
    Play(0.25f);
    EXPECT_GT(number.transform().position().y, at.y);
    Play(0.3f);
    // Position and scale can still be read after the return, because going back to the pool
    // deactivates the object and does not destroy it.
    EXPECT_FLOAT_EQ(number.transform().position().y, at.y + 1.0f);
    EXPECT_FLOAT_EQ(number.transform().localScale().x, 1.0f);
    EXPECT_FALSE(number.activeSelf()) << "back in its pool when the rise ends";
    EXPECT_EQ(manager.IdleCount(pool), 1);
  }
}

TEST_F(EffectSpawnersTest, ARisingAmountStartsAfreshWhenShownAgainMidRise) {
  AddRegister("golds", {{PoolId::FxUIRaiseGold, Template("gold", [](engine::GameObject& made) {
                           made.AddComponent<FXCoin>().TextCoins_ = &made.AddComponent<engine::WorldText>();
                         }),
                         1, false}});
  engine::GameObject& gold = OnlyObject(PoolId::FxUIRaiseGold);
  effects.FxDisplayGold(at, "+5");
  EXPECT_TRUE(gold.activeSelf());
  // Short enough that the first rise is still running and the object is out of its pool.
  Play(0.2f);
  // Shown again by the board before the first rise ended: the earlier rise must not send it home.
  gold.GetComponent<FXCoin>()->Enable({0.0f, 0.0f}, "+7");
  EXPECT_TRUE(gold.activeSelf());
  EXPECT_EQ(manager.IdleCount(PoolId::FxUIRaiseGold), 0);
  EXPECT_EQ(gold.GetComponent<engine::WorldText>()->text(), "+7");
  // A full rise counted from the second showing. It ends at 0 + 1 = 1; a rise still based on the
  // first position would end at -2 + 1 = -1.
  Play(0.55f);
  EXPECT_FLOAT_EQ(gold.transform().position().y, 1.0f);
  EXPECT_EQ(manager.IdleCount(PoolId::FxUIRaiseGold), 1);
  EXPECT_FALSE(gold.activeSelf());
}

TEST_F(EffectSpawnersTest, TheLevelUpLabelShowsTheLocalisedTextRisesAndHides) {
  ApplicationLanguage::Text_label_level_up_upgrade = "Level up!";
  for (const PoolId pool : {PoolId::FxLevelUp, PoolId::FxLevelUpItem}) {
    AddRegister("bursts", {{pool, Template("burst", [pool](engine::GameObject& made) {
                              engine::GameObject& label =
                                  engine::CreateObject(made.engine(), "label", &made.transform());
                              // Two behaviours share the burst: FxLevelUp moves and hides the
                              // label, and the PoolComponent returns the whole object after 1
                              // second.
                              made.AddComponent<FxLevelUp>().text_level_up = &label.AddComponent<engine::WorldText>();
                              // Hidden in the template, so a visible label later on proves that
                              // the spawner switched it on.
                              label.SetActive(false);
                              made.AddComponent<PoolComponent>(pool, 1.0f);
                            }),
                            1, false}});
    engine::GameObject& burst = OnlyObject(pool);
    engine::GameObject& label = burst.transform().GetChild(0)->gameObject();
    if (pool == PoolId::FxLevelUp) {
      effects.InstanceFxLevelUp(at);
    } else {
      effects.InstanceFxLevelUpItems(at);
    }
    EXPECT_TRUE(burst.activeSelf());
    EXPECT_TRUE(label.activeSelf());
    EXPECT_EQ(burst.transform().position(), at);
    EXPECT_EQ(label.GetComponent<engine::WorldText>()->text(), "Level up!");
    // The label is done by 0.4 seconds, within the burst's life of 1 second; the 0.7 that follow
    // make 1.1 and carry the burst past its end.
    Play(0.4f);
    EXPECT_FALSE(label.activeSelf()) << "the label hides once it has risen";
    // Measured against the burst, so the place where the burst was put does not enter into it.
    EXPECT_FLOAT_EQ(label.transform().localPosition().y, 1.0f);
    Play(0.7f);
    EXPECT_EQ(manager.IdleCount(pool), 1) << "the burst goes home through its PoolComponent";
  }
}

TEST_F(EffectSpawnersTest, AnObjectWithoutItsBehaviourGoesStraightBack) {
  // These objects lack the behaviour that would send them home later. A spawner that merely gave
  // up on them would drain the pool by one object per call.
  AddRegister("plain", {{PoolId::FxTextDamage, Template("plain"), 1, false},
                        {PoolId::FxLevelUp, Template("plain"), 1, false},
                        {PoolId::FxUIRaiseGold, Template("plain"), 1, false}});
  effects.InstanceFxTextDamage(at, "1");
  effects.InstanceFxLevelUp(at);
  effects.FxDisplayGold(at, "1");
  // The engine has not been stepped, so the return must have happened inside the spawn calls.
  for (const PoolId pool : {PoolId::FxTextDamage, PoolId::FxLevelUp, PoolId::FxUIRaiseGold}) {
    EXPECT_EQ(manager.IdleCount(pool), 1) << PoolEnums::GetName(pool);
  }
}

}  // namespace
