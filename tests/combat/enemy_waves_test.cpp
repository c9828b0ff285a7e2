#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/game_manager.h"
#include "board/trigger_collider.h"
#include "combat/enemy_behaviour.h"
#include "combat/enemy_manager.h"
#include "combat_scene.h"
#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "foundation/application_manager.h"
#include "foundation/dialog.h"
#include "foundation/player_data.h"
#include "ui/dialog_queue.h"

namespace {

using EnemyId = EnemyEnums::EnemyId;
using PoolId = PoolEnums::PoolId;

WaveProperty Wave(int index, EnemyId kind, int amount, bool grows) {
  return {.WaveIndex = index, .EnemyId = kind, .EnemyAmount = amount, .IsIncreaseEachLevelRound = grows};
}

WaveEnemyData Level(int level, int screenLimit, std::vector<WaveProperty> waves) {
  WaveEnemyData data;
  data.WaveLevel = level;
  data.MaxEnemyOnScreen = screenLimit;
  data.wave_properties = std::move(waves);
  return data;
}

// A scene whose every enemy pool holds still enemies of one hit point (ten copies each, growing on
// demand), with the waves given.
class WavesTest {
 public:
  explicit WavesTest(std::vector<WaveEnemyData> levels, CombatScene::Options options = {}, int copies = 10,
                     bool expand = true)
      : scene(std::move(options)) {
    scene.waves = WaveEnemyDataGroup(std::move(levels));
    rows[EnemyId::Virus] = EnemyRow(EnemyId::Virus, 1.0f, 2.0f, 0.0f);
    rows[EnemyId::Rock] = EnemyRow(EnemyId::Rock, 1.0f, 2.0f, 0.0f);
    rows[EnemyId::Trap] = EnemyRow(EnemyId::Trap, 1.0f, 2.0f, 0.0f);
    rows[EnemyId::Boss] = EnemyRow(EnemyId::Boss, 1.0f, 2.0f, 0.0f);
    for (const PoolId pool : EnemyDataGroup::SpawnedPools()) {
      scene.AddEnemyPool(pool, &rows[*EnemyEnums::KindOfPool(pool)], copies, expand);
    }
  }

  std::vector<EnemyBehaviour*> Live() const {
    std::vector<EnemyBehaviour*> live;
    engine::FindObjectsOfType(scene.engine, live);
    return live;
  }

  // Destroys every live enemy of kind (or of any kind) with damage, after a frame in which the
  // newest have moved and can be hit.
  void Kill(EnemyId kind = EnemyId::None) {
    scene.PlayFrames(1);
    for (EnemyBehaviour* enemy : Live()) {
      if (kind == EnemyId::None || enemy->GetEnemyId() == kind) enemy->OnHit(1e9, 0);
    }
  }

  // Plays until the manager has spawned all the level owes (at most a minute).
  void SpawnAll() {
    scene.PlayFrames(1);  // the manager starts in the first frame
    for (int frame = 0; frame < 3600 && manager().SpawnedInLevel() < manager().TotalInLevel(); ++frame) {
      scene.PlayFrames(1);
    }
  }

  EnemyManager& manager() const { return *scene.enemies; }

  CombatScene scene;
  std::map<EnemyId, EnemyData> rows;
};

TEST(EnemyWaves, SpawnsEveryHalfSecondWhileTheScreenHasRoom) {
  WavesTest test({Level(1, 3, {Wave(1, EnemyId::Virus, 10, false)})});
  test.scene.Play(0.45f);
  EXPECT_EQ(test.manager().size(), 0);
  test.scene.Play(0.1f);
  EXPECT_EQ(test.manager().size(), 1);
  test.scene.Play(3.0f);
  EXPECT_EQ(test.manager().size(), 3) << "the round-1 limit of a level with base 3";
  // The timer stood still while the screen was full: a kill makes room, the next spawn comes a
  // half second later.
  test.Live().front()->OnHit(5.0, 0);
  test.scene.Play(0.45f);
  EXPECT_EQ(test.manager().size(), 2);
  test.scene.Play(0.1f);
  EXPECT_EQ(test.manager().size(), 3);
}

// A full-screen panel that registers itself as the open one.
class Panel final : public engine::Component, public IDialog {
 public:
  void EnableHud() override { ApplicationManager::Instance->SetDialog(this); }
  void DisableHud() override { ApplicationManager::Instance->UnSetDialog(this); }
};

// The unlock and level-up panels come on their own after a merge; a wave that marched on behind them
// went through the weapon-row slot the merge had just emptied. Behind a panel the player opened, the
// game runs on.
TEST(EnemyWaves, OnlyAPanelThatCameOnItsOwnHoldsTheWave) {
  struct Case {
    const char* panel;
    bool holds;
    void (*open)(Panel& panel, engine::GameObject& prompt);
    void (*close)(Panel& panel, engine::GameObject& prompt);
  };
  const Case cases[] = {
      {"unlock, level-up or offline earnings: opened by the dialog queue in its turn", true,
       [](Panel& panel, engine::GameObject&) { DialogQueue::Instance->Request(panel); },
       [](Panel& panel, engine::GameObject&) { panel.DisableHud(); }},
      {"the rating prompt", true,
       [](Panel&, engine::GameObject& prompt) {
         ApplicationManager::Instance->SetUnaskedPrompt(prompt.ref());
         prompt.SetActive(true);
       },
       [](Panel&, engine::GameObject& prompt) { prompt.SetActive(false); }},
      {"shop, missions, wheel, boosts or settings: opened by the player", false,
       [](Panel& panel, engine::GameObject&) { panel.EnableHud(); },
       [](Panel& panel, engine::GameObject&) { panel.DisableHud(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    WavesTest test({Level(1, 3, {Wave(1, EnemyId::Virus, 10, false)})});
    test.rows[EnemyId::Virus].SpeedMoving = 1.0f;
    engine::CreateObject(test.scene.engine, "Dialogs").AddComponent<DialogQueue>();
    Panel& panel = engine::CreateObject(test.scene.engine, "Panel").AddComponent<Panel>();
    engine::GameObject& prompt = engine::CreateObject(test.scene.engine, "Prompt");
    prompt.SetActive(false);
    test.scene.Play(0.6f);
    ASSERT_EQ(test.manager().size(), 1);
    const engine::Transform& enemy = test.Live().front()->transform();
    const float before = enemy.position().y;
    c.open(panel, prompt);
    test.scene.Play(1.0f);
    if (c.holds) {
      EXPECT_EQ(enemy.position().y, before) << "the enemy waits behind the panel";
      EXPECT_EQ(test.manager().size(), 1) << "and none spawns";
    } else {
      EXPECT_LT(enemy.position().y, before) << "the enemy comes on";
      EXPECT_EQ(test.manager().size(), 3) << "and the rest of the wave with it";
    }
    c.close(panel, prompt);
    const float closed = enemy.position().y;
    test.scene.Play(1.0f);
    EXPECT_LT(enemy.position().y, closed) << "the wave comes on once the panel is closed";
    EXPECT_EQ(test.manager().size(), 3);
  }
}

TEST(EnemyWaves, TheScreenLimitGrowsWithTheRoundUpToTen) {
  struct Case {
    int base;
    int round;
    int limit;
  };
  for (const Case& c :
       {Case{3, 1, 3}, Case{3, 2, 6}, Case{3, 3, 9}, Case{3, 4, 10}, Case{10, 1, 10}, Case{12, 1, 10}}) {
    WavesTest test({Level(1, c.base, {Wave(1, EnemyId::Virus, 1, false)})});
    PlayerData::LevelRound = c.round;
    test.scene.PlayFrames(1);
    EXPECT_EQ(test.manager().ScreenLimit(), c.limit) << c.base << " in round " << c.round;
  }
}

// Every way a level can lose track of its enemies, each of which must still end the level.
TEST(EnemyWaves, KillCountingNeverStallsALevel) {
  struct Case {
    const char* name;
    std::vector<WaveProperty> waves;
    int round;
    int total;  // enemies the level spawns
    void (*play)(WavesTest&);
  };
  const Case cases[] = {
      {"a kind change: the earlier kind dies after the switch",
       {Wave(1, EnemyId::Virus, 2, false), Wave(2, EnemyId::Rock, 2, false)},
       1,
       4,
       [](WavesTest& t) {
         t.SpawnAll();
         EXPECT_EQ(t.manager().CurrentEnemyId(), EnemyId::Rock);
         t.Kill(EnemyId::Rock);
         t.Kill(EnemyId::Virus);
       }},
      {"the kind continues without growing: the target is extended, not reset",
       {Wave(1, EnemyId::Virus, 2, true), Wave(2, EnemyId::Virus, 3, false)},
       2,
       7,
       [](WavesTest& t) {
         t.SpawnAll();
         EXPECT_EQ(t.manager().SubWaveTarget(), 7);
         EXPECT_EQ(t.manager().SpawnedInSubWave(), 7);
         t.Kill();
       }},
      {"two growing sub-waves of one kind add up",
       {Wave(1, EnemyId::Trap, 2, true), Wave(2, EnemyId::Trap, 2, true)},
       2,
       8,
       [](WavesTest& t) {
         t.scene.Play(1.9f);  // 3 spawned: the first group of 4 still runs
         EXPECT_EQ(t.manager().SubWaveTarget(), 4);
         t.SpawnAll();
         EXPECT_EQ(t.manager().SubWaveTarget(), 8);
         EXPECT_EQ(t.manager().SpawnedInSubWave(), 8);
         t.Kill();
       }},
      {"kills as they come, across sub-waves",
       {Wave(1, EnemyId::Virus, 1, false), Wave(2, EnemyId::Boss, 1, false), Wave(3, EnemyId::Virus, 2, false)},
       1,
       4,
       [](WavesTest& t) {
         for (int frame = 0; frame < 600 && t.manager().CurrentWaveLevel() == 1; ++frame) {
           t.scene.PlayFrames(1);
           t.Kill();
         }
       }},
      {"an enemy reported twice counts once",
       {Wave(1, EnemyId::Rock, 3, false)},
       1,
       3,
       [](WavesTest& t) {
         t.SpawnAll();
         EnemyBehaviour& first = *t.Live().front();
         first.AlterDestroy();
         first.AlterDestroy();
         EXPECT_EQ(t.manager().DestroyedInLevel(), 1);
         t.Kill();
       }},
      {"an enemy that left at the bottom is spawned again",
       {Wave(1, EnemyId::Virus, 2, false), Wave(2, EnemyId::Trap, 1, false)},
       1,
       3,
       [](WavesTest& t) {
         t.SpawnAll();
         for (EnemyBehaviour* enemy : t.Live()) {
           if (enemy->GetEnemyId() == EnemyId::Virus) enemy->AlterRefresh();  // after the kind changed
         }
         EXPECT_EQ(t.manager().SpawnedInLevel(), 1);
         t.SpawnAll();
         EXPECT_EQ(t.manager().size(), 3);
         t.Kill();
       }},
  };
  for (const Case& c : cases) {
    WavesTest test({Level(1, 10, c.waves), Level(2, 10, {Wave(1, EnemyId::Virus, 50, false)})});
    PlayerData::LevelRound = c.round;
    test.scene.PlayFrames(1);
    EXPECT_EQ(test.manager().TotalInLevel(), c.total) << c.name;
    c.play(test);
    EXPECT_EQ(test.manager().CurrentWaveLevel(), 2) << c.name;
    EXPECT_EQ(test.manager().DestroyedInLevel(), 0) << c.name;
    EXPECT_EQ(PlayerData::LevelRound, c.round) << c.name << ": only the level is done";
  }
}

TEST(EnemyWaves, ASpawnThePoolCannotServeCountsAsSpawnedAndDestroyed) {
  WavesTest test({Level(1, 10, {Wave(1, EnemyId::Rock, 5, false)}), Level(2, 10, {Wave(1, EnemyId::Virus, 5, false)})},
                 {}, 1, false);
  test.SpawnAll();
  EXPECT_EQ(test.manager().size(), 3) << "one copy in each of the three rock pools";
  EXPECT_EQ(test.manager().DestroyedInLevel(), 2);
  test.Kill();
  EXPECT_EQ(test.manager().CurrentWaveLevel(), 2);
}

TEST(EnemyWaves, TheLastLevelClearedRaisesTheRoundAndHandsOverToTheBoardsNextWave) {
  CombatScene::Options options;
  options.withBoard = true;
  WavesTest test({Level(1, 10, {Wave(1, EnemyId::Virus, 2, false)}), Level(2, 10, {Wave(1, EnemyId::Trap, 1, true)})},
                 std::move(options));
  test.manager().transform_start_instance_enemy->SetPosition({0.0f, 5.0f});  // inside the field, within reach
  std::string announced;
  test.scene.board->OnEnableNextGame.Add(&test, [&announced](const std::string& round) { announced = round; });
  test.SpawnAll();
  test.Kill();
  EXPECT_EQ(test.manager().CurrentWaveLevel(), 2);
  EXPECT_FALSE(test.scene.board->IsGameOverLoading());
  test.SpawnAll();
  test.Kill();
  EXPECT_EQ(PlayerData::LevelRound, 2);
  EXPECT_EQ(PlayerData::HighLevelRound, 2);
  EXPECT_EQ(PlayerData::LoadPref("PlayerLevelRound", 0), 2);
  EXPECT_EQ(test.manager().CurrentWaveLevel(), 1);
  EXPECT_EQ(test.manager().TotalInLevel(), 2);
  EXPECT_TRUE(test.scene.board->IsGameOverLoading()) << "the next-wave sequence runs";
  EXPECT_EQ(announced, "2");
}

TEST(EnemyWaves, ReloadingRestartsTheRoundAtItsFirstLevelAndNeverSkipsAhead) {
  WavesTest test({Level(1, 10, {Wave(1, EnemyId::Virus, 1, false)}), Level(2, 10, {Wave(1, EnemyId::Rock, 4, false)})});
  PlayerData::LevelRound = 5;
  test.SpawnAll();
  test.Kill();
  test.scene.Play(1.0f);
  EXPECT_EQ(test.manager().CurrentWaveLevel(), 2);
  EXPECT_GT(test.manager().size(), 0);
  test.manager().ReloadLevel(6);
  EXPECT_EQ(test.manager().CurrentWaveLevel(), 2);
  test.manager().RemoveLevel();
  EXPECT_EQ(test.manager().size(), 0);
  EXPECT_TRUE(test.Live().empty());
  test.manager().ReloadLevel(4);
  EXPECT_EQ(PlayerData::LevelRound, 4);
  EXPECT_EQ(test.manager().CurrentWaveLevel(), 1);
  EXPECT_EQ(test.manager().CurrentEnemyId(), EnemyId::Virus);
  EXPECT_EQ(test.manager().SpawnedInLevel(), 0);
}

}  // namespace

namespace {

// A fast lone trap heading for a death zone across the field, on round 7 of a best 9 with 5000 coins.
void SetUpDeathZoneRun(WavesTest& test) {
  test.rows[EnemyId::Trap].SpeedMoving = 6.0f;
  engine::GameObject& zone = engine::CreateObject(test.scene.engine, "Death Zone");
  zone.transform().SetPosition({0.0f, 0.3f});
  zone.AddComponent<engine::BoxCollider>(engine::Vec2{12.0f, 0.4f}).isTrigger = true;
  test.scene.board->trigger_collider_box_death = &zone.AddComponent<TriggerCollider>();
  PlayerData::LevelRound = 7;
  PlayerData::HighLevelRound = 9;
  PlayerData::Coins = 5000.0;
}

// An enemy that gets through to the board's death zone loses the wave, even when it is the last
// enemy of the round: the round goes back to the best one less one and its first level reloads.
TEST(EnemyWaves, TheDeathZoneLosesTheWaveEvenForTheRoundsLastEnemy) {
  CombatScene::Options options;
  options.withBoard = true;
  WavesTest test({Level(1, 10, {Wave(1, EnemyId::Trap, 1, false)})}, std::move(options));
  SetUpDeathZoneRun(test);
  test.scene.Play(1.0f);
  ASSERT_EQ(test.manager().size(), 1);
  test.scene.Play(5.0f);
  EXPECT_EQ(PlayerData::LevelRound, 8) << "lost, not cleared";
  EXPECT_EQ(PlayerData::HighLevelRound, 9);
  EXPECT_DOUBLE_EQ(PlayerData::Coins, 4900.0) << "the 2 % penalty";
  EXPECT_FALSE(test.scene.board->IsGameOverLoading());
  EXPECT_TRUE(test.manager().IsReady);
  EXPECT_EQ(test.manager().CurrentWaveLevel(), 1);
  EXPECT_EQ(test.manager().DestroyedInLevel(), 0);
}

}  // namespace

namespace {

// While the guided first game runs no wave can be lost: an enemy at the death zone leaves and comes
// again from the top, costing neither the round nor coins. The round under way when the guide ends
// stays guarded, for its enemies walked down the row's empty columns meanwhile; after it the zone
// loses again.
TEST(EnemyWaves, TheDeathZoneSendsEnemiesBackWhileGuidedAndLosesAfterTheGuidesLastRound) {
  CombatScene::Options options;
  options.withBoard = true;
  WavesTest test({Level(1, 10, {Wave(1, EnemyId::Trap, 1, false)})}, std::move(options));
  SetUpDeathZoneRun(test);
  test.scene.PlayFrames(1);
  test.manager().IsGuidedGame = true;
  test.scene.Play(5.0f);
  EXPECT_FALSE(test.scene.board->IsGameOverLoading());
  EXPECT_EQ(PlayerData::LevelRound, 7);
  EXPECT_DOUBLE_EQ(PlayerData::Coins, 5000.0);
  EXPECT_EQ(test.manager().DestroyedInLevel(), 0);
  EXPECT_GE(test.manager().size(), 1) << "the enemy came again";

  test.manager().EndGuidedGame();
  test.scene.Play(5.0f);
  EXPECT_EQ(PlayerData::LevelRound, 7) << "the guide's last round is not lost";
  EXPECT_DOUBLE_EQ(PlayerData::Coins, 5000.0);

  for (int frame = 0; frame < 600 && PlayerData::LevelRound == 7; ++frame) test.Kill();
  ASSERT_EQ(PlayerData::LevelRound, 8) << "cleared";
  const double coinsAfterTheRound = PlayerData::Coins;
  test.scene.Play(10.0f);
  EXPECT_EQ(PlayerData::LevelRound, 8) << "lost: back to the best round less one";
  EXPECT_LT(PlayerData::Coins, coinsAfterTheRound) << "the penalty";
}

}  // namespace
