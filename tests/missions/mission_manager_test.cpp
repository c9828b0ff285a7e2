/*
 * Tests the missions from the player's action to the saved count, the dialog row, the HUD badge
 * and the paid reward. The parameterised part performs one action per mission kind and checks the
 * count of each mission. The later tests follow a mission through completion, claim, restart and
 * the daily reset, on the small tables and the fake clock of the fixture. Posting an event also
 * plays a frame, so the screen can be checked straight after it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/game_config.h"
#include "mission_fixture.h"

namespace mission_test {
namespace {

using namespace std::chrono_literals;

// A kind, and the player's action that counts it once.
struct CountCase {
  const char* name;
  MissionId id;
  // Takes the fixture by a forward-declared name, since the fixture below needs CountCase complete
  // as its own parameter type.
  std::function<void(class MissionCounting&)> act;
};

// Shows the case's name in test output, as a std::function has no readable value.
void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

// The board fixture is already a test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MissionCounting : public MissionsOverBoard, public testing::WithParamInterface<CountCase> {
 public:
  // Two planes placed with the same first argument, so that dragging one onto the other merges
  // them.
  void Merge() {
    scene.PlacePlane(1, 0, 0);
    scene.PlacePlane(1, 1, 0);
    scene.Drag(scene.Slot(0, 0), scene.Slot(1, 0));
    scene.Settle();
  }
  void TapPlane() {
    scene.PlacePlane(2, 0, 1);
    scene.Settle();
    scene.Tap(scene.Slot(0, 1));
    scene.Settle();
  }
  void QuickBuy() { TapScreen(hud->item_icon->transform().position()); }
  void LevelUp() {
    GameConfig::MaxLevel_ = 10;  // the board's level table stops at 1
    ApplicationManager::Instance->LevelUp();
  }
};

TEST_P(MissionCounting, ThePlayersActionCountsItsMissionOnceAndNoOther) {
  const CountCase& c = GetParam();
  c.act(*this);
  // Going through all missions, and not just the expected one, catches an action that is counted
  // under a second kind too.
  for (const MissionManager::Mission& mission : missions().Missions_) {
    const int expected = mission.MissionId == c.id ? 1 : 0;
    EXPECT_EQ(mission.Quantity, expected) << MissionEnums::GetKey(mission.MissionId);
    // The save key ends in the kind's enum number. A mission that was not counted may have no
    // entry, which reads as 0.
    EXPECT_EQ(Saved("MissionId-" + std::to_string(static_cast<int>(mission.MissionId))), expected);
  }
  // Merge shows "1/2", as its first level asks for two; the other kinds show "1/1".
  EXPECT_EQ(Row(c.id)->ValueMission_->text(), "1/" + std::to_string(missions().GetQuantityTarget(c.id)));
}

// Buying and upgrading in the shop, catching a bonus drop and spinning the wheel are posted by
// their own features; here they arrive on the bus as those post them.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, MissionCounting,
    testing::Values(CountCase{"Merge", MissionId::Merge, [](MissionCounting& self) { self.Merge(); }},
                    CountCase{"TapOnItem", MissionId::TapOnItem,
                              [](MissionCounting& self) { self.TapPlane(); }},
                    CountCase{"TapOnBox", MissionId::TapOnBox,
                              [](MissionCounting& self) { self.QuickBuy(); }},
                    CountCase{"ReachLevel", MissionId::ReachLevel,
                              [](MissionCounting& self) { self.LevelUp(); }},
                    CountCase{"BuyItem", MissionId::BuyItem, [](MissionCounting& self) { self.Post(MissionId::BuyItem); }},
                    CountCase{"UpgradeItem", MissionId::UpgradeItem,
                              [](MissionCounting& self) { self.Post(MissionId::UpgradeItem); }},
                    CountCase{"GetBonus", MissionId::GetBonus, [](MissionCounting& self) { self.Post(MissionId::GetBonus); }},
                    CountCase{"Spin", MissionId::Spin, [](MissionCounting& self) { self.Post(MissionId::Spin); }}),
    [](const testing::TestParamInfo<CountCase>& each) { return std::string(each.param.name); });

TEST_F(MissionsOverBoard, CountingStopsAtTheTargetMovesTheRowUpAndLightsTheBadge) {
  EXPECT_FALSE(hud->icon_new_mission->gameObject().activeSelf());
  // The target here is 1, so a single post completes it.
  Post(MissionId::TapOnBox);
  EXPECT_EQ(Row(MissionId::TapOnBox)->transform().localPosition().y, 0.0f) << "a completed row leads its list";
  // One post more than the target of 2: the third must change neither the count nor the save.
  for (int post = 0; post < 3; ++post) Post(MissionId::Merge);
  EXPECT_EQ(missions().GetQuantity(MissionId::Merge), 2);
  EXPECT_EQ(Saved("MissionId-1"), 2);
  EXPECT_TRUE(missions().GetMissionData(MissionId::Merge)->IsMax);
  EXPECT_EQ(Row(MissionId::Merge)->ValueMission_->text(), "2/2");
  EXPECT_TRUE(Row(MissionId::Merge)->IsCompletedMission);
  EXPECT_TRUE(hud->icon_new_mission->gameObject().activeSelf());
  // Completed rows take positions 0 and 1, so the first unfinished row of the list stands two
  // steps down.
  EXPECT_EQ(Row(MissionId::TapOnItem)->transform().localPosition().y, 2 * dialog().RowStep_)
      << "below the two completed rows";
}

TEST_F(MissionsOverBoard, AClaimPaysOnceOpensTheNextLevelAndAnUnfinishedOneSaysWhy) {
  OpenDialog();
  ASSERT_EQ(ApplicationManager::Instance->OpenDialog(), &dialog());
  // Nothing has been counted yet, so this tap must pay nothing and only show the message.
  TapClaim(MissionId::Merge);
  EXPECT_EQ(PlayerData::Diamonds, 0);
  ASSERT_FALSE(messages->shown.empty());
  EXPECT_EQ(messages->shown.back(), ApplicationLanguage::Text_description_mission_not_complete);

  Complete(MissionId::Merge);
  TapClaim(MissionId::Merge);
  EXPECT_EQ(PlayerData::Diamonds, 3);
  EXPECT_EQ(Saved("PlayerDiamonds"), 3);
  EXPECT_EQ(Saved("MissionLevel-1"), 1);
  // The chain's second level has the target 3, and posts made for the first level don't carry
  // over.
  EXPECT_EQ(Row(MissionId::Merge)->ValueMission_->text(), "0/3") << "the next level, from zero";
  EXPECT_FALSE(hud->icon_new_mission->gameObject().activeSelf());

  const std::size_t shown = messages->shown.size();
  // The row now stands at 0 of 3, so the same tap counts as claiming an unfinished mission: no
  // diamonds, one more message.
  TapClaim(MissionId::Merge);
  EXPECT_EQ(PlayerData::Diamonds, 3) << "paid once";
  EXPECT_EQ(messages->shown.size(), shown + 1);
  EXPECT_FALSE(missions().OnGetReward(MissionId::Merge)) << "the manager refuses it too";
}

TEST_F(MissionsOverBoard, AnExhaustedChainIsGoneForGoodUnlessItIsDailyThenItReturnsAtUtcMidnight) {
  // 23:30 on the day of the last reset: half an hour is enough.
  clock().Advance(23h + 30min);
  // One daily and one lasting mission, each with a single level, so one claim uses up the chain.
  for (const MissionId id : {MissionId::TapOnItem, MissionId::ReachLevel}) {
    Complete(id);
    ASSERT_TRUE(missions().OnGetReward(id));
    EXPECT_EQ(missions().GetMissionData(id), nullptr) << MissionEnums::GetKey(id);
    EXPECT_EQ(Row(id), nullptr);
  }
  // Builds the manager and dialog anew over the same preferences, so what was claimed has to come
  // back from the save.
  StartMissions();
  EXPECT_EQ(missions().GetMissionData(MissionId::TapOnItem), nullptr) << "the same day after a restart";
  EXPECT_EQ(missions().GetMissionData(MissionId::ReachLevel), nullptr);

  // 23:30 plus 30 minutes is midnight, the first moment of 2025-01-02. The frames played next give
  // the running game the chance to notice the new day.
  clock().Advance(30min);
  PlaySeconds(1.1f);
  ASSERT_NE(missions().GetMissionData(MissionId::TapOnItem), nullptr) << "back while the game runs";
  EXPECT_EQ(missions().GetQuantity(MissionId::TapOnItem), 0);
  // The chain starts over at level 0 in the save too, or a restart would find it used up again.
  EXPECT_EQ(Saved("MissionLevel-9"), 0);
  EXPECT_NE(Row(MissionId::TapOnItem), nullptr);
  EXPECT_EQ(missions().GetMissionData(MissionId::ReachLevel), nullptr);
  EXPECT_EQ(PlayerData::LastTimeDailyQuest_, "01/02/2025");
}

TEST_F(MissionsOverBoard, WithEveryDailyMissionClaimedTheDialogCountsDownToUtcMidnight) {
  // From midnight to 20:00, which leaves the four hours that the countdown shows.
  clock().Advance(20h);
  OpenDialog();
  EXPECT_FALSE(dialog().OutOfDailyQuest_->gameObject().activeSelf());
  // Merge stands twice because its chain has two levels, and each must be completed and claimed by
  // itself.
  for (const MissionId id : {MissionId::Merge, MissionId::Merge, MissionId::TapOnItem, MissionId::TapOnBox}) {
    Complete(id);
    ASSERT_TRUE(missions().OnGetReward(id));
  }
  EXPECT_EQ(dialog().QuantityDailyQuest_, 0);
  EXPECT_TRUE(dialog().OutOfDailyQuest_->gameObject().activeSelf());
  EXPECT_EQ(dialog().OutOfDailyQuest_->text(), ApplicationLanguage::Text_daily_quest_will_back);
  EXPECT_EQ(dialog().TextTimeDailyReset_->text(), "04:00:00");
  clock().Advance(1h);
  PlaySeconds(1.0f);
  EXPECT_EQ(dialog().TextTimeDailyReset_->text(), "03:00:00");
  EXPECT_NE(Row(MissionId::ReachLevel), nullptr) << "the other list stays";
}

}  // namespace
}  // namespace mission_test
