/*
 * Posts mission events through the extension and counts what reaches a listener, depending on the
 * player level, on the listener's registration and on whether a dispatcher object exists. The
 * count and the player level are globals, so each test that listens resets the count and puts the
 * level back.
 */
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "foundation/mission_manager_extension.h"
#include "harness/owned_engine.h"

#include <gtest/gtest.h>

#include "foundation/player_data.h"

namespace {

// Global because the listener is a plain function pointer and cannot capture a counter.
int heard = 0;
void OnMerge(const engine::Payload&) { ++heard; }

TEST(MissionManagerExtension, PostsReachListenersOnlyFromTheMissionLevelOn) {
  engine::test_support::OwnedEngine engine;
  engine::CreateObject(engine, "missions").AddComponent<MissionEventDispatcher>();
  const int savedLevel = PlayerData::Level;
  struct Case {
    int level;
    int heard;
  };
  // Registering has no level condition: the listener is in place from level 1.
  ASSERT_NE(MissionManagerExtension::RegisterMissionEvent(nullptr, MissionEnums::MissionId::Merge, &OnMerge), nullptr);
  // Levels 2 and 3 sit on either side of the threshold. The post returns the dispatcher at each
  // level, so only the count tells a withheld event from a delivered one.
  for (const Case& c : {Case{1, 0}, Case{2, 0}, Case{3, 1}, Case{12, 1}}) {
    heard = 0;
    PlayerData::Level = c.level;
    EXPECT_NE(MissionManagerExtension::PostMissionEvent(nullptr, MissionEnums::MissionId::Merge), nullptr);
    EXPECT_EQ(heard, c.heard) << "level " << c.level;
  }
  // The loop leaves the level at 12, where posts are delivered, so the zero below comes from the
  // removal and not from the level.
  MissionManagerExtension::RemoveMissionEvent(nullptr, MissionEnums::MissionId::Merge, &OnMerge);
  heard = 0;
  MissionManagerExtension::PostMissionEvent(nullptr, MissionEnums::MissionId::Merge);
  EXPECT_EQ(heard, 0);
  PlayerData::Level = savedLevel;
}

// Puts the player level back when the test ends.
struct PlayerLevelGuard {
  int saved = PlayerData::Level;
  ~PlayerLevelGuard() { PlayerData::Level = saved; }
};

TEST(MissionManagerExtension, ASubscriptionListensUntilItGoes) {
  engine::test_support::OwnedEngine engine;
  engine::CreateObject(engine, "missions").AddComponent<MissionEventDispatcher>();
  const PlayerLevelGuard level;
  PlayerData::Level = 3;
  heard = 0;
  {
    // Named so that it lives to the end of the block; the second post comes after it is gone and
    // must not raise the count.
    const engine::Subscription listening =
        MissionManagerExtension::SubscribeMissionEvent(nullptr, MissionEnums::MissionId::Merge, &OnMerge);
    MissionManagerExtension::PostMissionEvent(nullptr, MissionEnums::MissionId::Merge);
  }
  MissionManagerExtension::PostMissionEvent(nullptr, MissionEnums::MissionId::Merge);
  EXPECT_EQ(heard, 1);
}

TEST(MissionManagerExtension, WithoutABusNothingHappens) {
  engine::test_support::OwnedEngine engine;
  EXPECT_EQ(MissionManagerExtension::RegisterMissionEvent(nullptr, MissionEnums::MissionId::Merge, &OnMerge), nullptr);
  EXPECT_EQ(MissionManagerExtension::PostMissionEvent(nullptr, MissionEnums::MissionId::Merge), nullptr);
}

}  // namespace
