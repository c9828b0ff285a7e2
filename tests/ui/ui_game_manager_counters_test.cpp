/*
 * Checks that the HUD's texts, bars, markers and glows follow the game's state. A test changes
 * static data such as PlayerData or Contains, then posts an action on the bus or calls an update
 * method, and reads the widget. Changing the data alone is not the signal; the post or the call
 * is. BuildTheHud followed by Step brings the HUD to its started state, so what the start should
 * read is set before that step. The remaining tests cover leaving the bus on destruction and the
 * world positions of the counters.
 */
#include <gtest/gtest.h>

#include "board/item_node_data.h"
#include "combat/earning_manager.h"
#include "engine/game_object.h"
#include "engine/scene/world_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/action_manager_extension.h"
#include "foundation/contains.h"
#include "hud_fixture.h"
#include "ui/hud_glow.h"
#include "ui/hud_layout.h"

namespace hud_test {
namespace {

using ActionID = ActionEnums::ActionID;

class HudCounters : public HudFixture {
 protected:
  // Posts without a sender; events that carry a switch pass a bool as payload, the refresh events
  // pass nothing.
  void Post(ActionID id, const engine::Payload& payload = {}) {
    ActionManagerExtension::PostActionEvent(nullptr, id, payload);
  }
};

TEST_F(HudCounters, StartWritesEveryCounterFromTheSavedGame) {
  // Saved values go in before the HUD is built, since no event is posted here to redraw them
  // later.
  PlayerData::Coins = 12345.0;
  PlayerData::Coca = 7.0;
  PlayerData::Diamonds = 42;
  PlayerData::Exp = 2;
  UIGameManager& ui = BuildTheHud();
  Step();
  EXPECT_EQ(ui.TextCoins_->text(), "$12345");
  EXPECT_EQ(ui.TextCoca_->text(), "7");
  EXPECT_EQ(ui.TextDiamonds_->text(), "42");
  EXPECT_EQ(ui.TextLevel_->text(), "1");
  EXPECT_EQ(ui.TextExp_->text(), "2/3");
  EXPECT_TRUE(ui.IsReady_);
  EXPECT_EQ(ui.level_buying, 1);
}

TEST_F(HudCounters, BusEventsRedrawTheCountersThroughTheCachedTexts) {
  UIGameManager& ui = BuildTheHud();
  Step();

  PlayerData::Coins = 1500.25;
  Post(ActionID::RefreshUICoins);
  EXPECT_EQ(ui.TextCoins_->text(), "$1500");
  // The cache keeps the text while only the fraction moves, so a steady trickle costs nothing.
  PlayerData::Coins = 1500.75;
  Post(ActionID::RefreshUICoins);
  EXPECT_EQ(ui.TextCoins_->text(), "$1500");
  PlayerData::Coins = 2.5;
  // The unit supplies the suffix: 2.5 with unit 1 is drawn as $2K, without its fraction.
  PlayerData::CoinUnit = 1;
  Post(ActionID::RefreshUICoins);
  EXPECT_EQ(ui.TextCoins_->text(), "$2K");

  PlayerData::Coca = 12.0;
  Post(ActionID::RefreshUICoca);
  EXPECT_EQ(ui.TextCoca_->text(), "12");
  PlayerData::Diamonds = 9;
  Post(ActionID::RefreshUIDiamonds);
  EXPECT_EQ(ui.TextDiamonds_->text(), "9");
}

TEST_F(HudCounters, TheProfitLineWritesTheEarningsInTheLanguagesFormat) {
  UIGameManager& ui = BuildTheHud();
  Step();
  EXPECT_EQ(ui.TextProfitPerSec_->text(), "") << "without earnings the line stays as built";

  auto& earnings = engine::CreateObject(engine, "earnings").AddComponent<EarningManager>();
  earnings.RegisterData(*tables().ItemNodes.GetDataItemWithLevel(2));
  // Registering by itself is not followed by a label refresh in this test, so the line is updated
  // by hand.
  ui.UpdateTextProfitPerSec();
  EXPECT_EQ(ui.TextProfitPerSec_->text(), "$2.12/sec");
  // The format is a static that other tests share, so it is put back at the end. The check in
  // between is an EXPECT, which carries on after a failure and so does not skip the restore.
  const std::string shipped = ApplicationLanguage::Text_description_earning_each_sec;
  ApplicationLanguage::Text_description_earning_each_sec = "{0} each second";
  // The earnings have not changed, so it is the language event that must rewrite the line, with
  // the amount in place of {0}.
  Post(ActionID::RefreshLanguage);
  EXPECT_EQ(ui.TextProfitPerSec_->text(), "$2.12 each second");
  ApplicationLanguage::Text_description_earning_each_sec = shipped;
}

// The earnings tell the HUD themselves whenever their total moves: a plane starting or stopping to
// earn, or a bonus changing.
TEST_F(HudCounters, TheProfitLineFollowsTheEarningsAsPlanesComeAndGoAndBonusesChange) {
  UIGameManager& ui = BuildTheHud();
  auto& earnings = engine::CreateObject(engine, "earnings").AddComponent<EarningManager>();
  Step();
  const ItemNodeData& level2 = *tables().ItemNodes.GetDataItemWithLevel(2);

  earnings.RegisterData(level2);
  // Passes the new total on to the HUD; the test never calls the HUD's own update.
  earnings.RefreshEarningLabel();
  EXPECT_EQ(ui.TextProfitPerSec_->text(), "$2.12/sec");
  earnings.RegisterData(level2);
  earnings.RefreshEarningLabel();
  EXPECT_EQ(ui.TextProfitPerSec_->text(), "$4.24/sec");
  // A bonus of 1.0 adds the whole amount once more: 2 x 2.12 = 4.24 becomes 8.48.
  Contains::MultiRewardFromCoins = 1.0f;
  Post(ActionID::UpdateEarningCoins);
  // Reset before the check so that the static does not leak into other tests. The text keeps 8.48
  // until the next refresh, which then shows one plane without the bonus, 2.12.
  Contains::MultiRewardFromCoins = 0.0f;
  EXPECT_EQ(ui.TextProfitPerSec_->text(), "$8.48/sec");
  earnings.UnRegisterData(level2);
  earnings.RefreshEarningLabel();
  EXPECT_EQ(ui.TextProfitPerSec_->text(), "$2.12/sec");
}

TEST_F(HudCounters, TheExperienceBarShowsMaxAtTheTopLevelAndTweensToTheShareOtherwise) {
  UIGameManager& ui = BuildTheHud();
  Step();

  // Zero needed experience marks the top level: the text becomes MAX and the bar is full at once,
  // with no frame in between.
  Contains::ExpNeedReach = 0;
  ui.UpdateTextExp();
  EXPECT_EQ(ui.TextExp_->text(), "MAX");
  EXPECT_FLOAT_EQ(ui.LevelProcess_->fillAmount(), 1.0f);

  Contains::ExpNeedReach = 10;
  PlayerData::Exp = 5;
  ui.UpdateTextExp();
  EXPECT_EQ(ui.TextExp_->text(), "5/10");
  // Part of the way through the tween from 1.0 to 5 / 10 = 0.5; seven more frames must bring it to
  // the end.
  Step(6);
  EXPECT_GT(ui.LevelProcess_->fillAmount(), 0.5f) << "on its way down from the full bar";
  Step(7);
  EXPECT_FLOAT_EQ(ui.LevelProcess_->fillAmount(), 0.5f);

  // A new value finishes the running tween first, so the bar never lags a change behind.
  PlayerData::Exp = 8;
  ui.UpdateTextExp();
  // Comes while the tween towards 8 / 10 is still running. Were that tween left alive, it would
  // pull the bar back to 0.8 during the 20 frames below.
  Contains::ExpNeedReach = 0;
  ui.UpdateTextExp();
  Step(20);
  EXPECT_FLOAT_EQ(ui.LevelProcess_->fillAmount(), 1.0f) << "the top level keeps a full bar";
}

TEST_F(HudCounters, SwitchesAndMarkersFollowTheirEvents) {
  bool missionDone = false;
  UIGameManager& ui = BuildTheHud();
  // Set before the first step, so the HUD has its answer when it starts; the lambda reads the
  // local by reference, so changing missionDone changes what the next event finds.
  ui.IsHaveMissionCompleted = [&missionDone] { return missionDone; };
  Step();
  EXPECT_FALSE(ui.icon_new_mission->gameObject().activeSelf());
  EXPECT_FALSE(ui.FxMissionAura_->gameObject().activeSelf());
  missionDone = true;
  Post(ActionID::RefreshUICompleteMission);
  EXPECT_TRUE(ui.icon_new_mission->gameObject().activeSelf());
  EXPECT_TRUE(ui.FxMissionAura_->gameObject().activeSelf());

  Post(ActionID::SpeedUp, true);
  Post(ActionID::MoreCash, true);
  EXPECT_TRUE(ui.FxSpeedUp->isPlaying());
  EXPECT_TRUE(ui.FxMultiCoins->isPlaying());
  // Stops one glow while the other keeps playing, which shows that the two switches are
  // independent.
  Post(ActionID::SpeedUp, false);
  EXPECT_FALSE(ui.FxSpeedUp->isPlaying());
  EXPECT_TRUE(ui.FxMultiCoins->isPlaying());

  ui.SetStateFxXCoins(true);
  std::vector<HudGlow*> sparkles;
  ui.FxX5Coins->gameObject().GetComponentsInChildren<HudGlow>(sparkles);
  // The list includes the root's own glow, so more than one entry means that there are children to
  // check. ASSERT ends the test here, as the loop would prove little on the root alone.
  ASSERT_GT(sparkles.size(), 1u);
  for (const HudGlow* sparkle : sparkles) EXPECT_TRUE(sparkle->isPlaying()) << "children play with their root";

  Post(ActionID::SetStateInteractUI, false);
  EXPECT_FALSE(ui.IsInteractReady_);
  Post(ActionID::SetStateInteractUI, true);
  EXPECT_TRUE(ui.IsInteractReady_);
}

TEST_F(HudCounters, AStoppedGlowFadesOutRatherThanVanishing) {
  UIGameManager& ui = BuildTheHud();
  Step();
  ui.SetStateFxSpeedUp(true);
  StepSeconds(0.5f);
  // Half a second is enough to reach full strength. After the stop, some must be left at 6 frames
  // and none half a second later.
  EXPECT_FLOAT_EQ(ui.FxSpeedUp->strength(), 1.0f);
  ui.SetStateFxSpeedUp(false);
  Step(6);
  EXPECT_GT(ui.FxSpeedUp->strength(), 0.0f);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(ui.FxSpeedUp->strength(), 0.0f);
}

TEST_F(HudCounters, TheHudLeavesTheBusesAndTheTimeHubWhenItGoes) {
  UIGameManager& ui = BuildTheHud();
  Step();
  ActionEventDispatcher& bus = *ActionEventDispatcher::Instance;
  const ActionID actions[] = {ActionID::RefreshUICoins,  ActionID::RefreshUICoca,   ActionID::RefreshUIDiamonds,
                              ActionID::SetStateInteractUI, ActionID::RefreshLanguage, ActionID::RefreshUICompleteMission,
                              ActionID::SpeedUp,         ActionID::MoreCash};
  // A count of exactly one proves that the HUD did subscribe, and only once; without it the zeros
  // after the destruction would prove nothing.
  for (const ActionID id : actions) EXPECT_EQ(bus.CountOf(id), 1) << ActionEnums::GetActionString(id);
  engine::Destroy(ui.gameObject());
  // The destruction is given a frame to take effect before the instance and the subscriptions are
  // checked.
  Step();
  EXPECT_EQ(UIGameManager::Instance, nullptr);
  for (const ActionID id : actions) EXPECT_EQ(bus.CountOf(id), 0) << ActionEnums::GetActionString(id);
  // Frames and posts after it went reach nothing of it.
  Post(ActionID::RefreshUICoins);
  // Gives any per-frame callback left behind the chance to run after the object has gone.
  Step(3);
}

TEST_F(HudCounters, AnchorsAreTheWorldPointsTheCameraShowsUnderTheCounters) {
  UIGameManager& ui = BuildTheHud();
  Step();
  // The getters return world points, so the camera maps them back to the screen for comparison
  // with the layout constants, to within half a unit.
  const auto onScreen = [this](engine::Vec2 world) { return camera->WorldToScreenPoint(world); };
  const auto near = [](engine::Vec2 a, engine::Vec2 b) { return (a - b).Length() < 0.5f; };
  using namespace hud_layout;
  EXPECT_TRUE(near(onScreen(ui.GetPositionHubCoins()), CoinText));
  // The anchor is the currency icon, set off sideways from the plate's centre, and not the plate
  // itself.
  EXPECT_TRUE(near(onScreen(ui.GetPositionHubDiamonds()), DiamondPlate + engine::Vec2{CurrencyIconOffset, 0}));
  EXPECT_TRUE(near(onScreen(ui.GetPositionHubCoca()), CocaPlate + engine::Vec2{CurrencyIconOffset, 0}));
  EXPECT_TRUE(near(onScreen(ui.GetPositionHubExp()), LevelBadge + engine::Vec2{0, 1}));
  EXPECT_TRUE(near(onScreen(ui.GetPositionTouchBox()), TapBoxIcon));
  EXPECT_TRUE(near(onScreen(ui.GetPositionShopButton()), {ShopButtonX, BottomButtonY}));
  EXPECT_TRUE(near(onScreen(ui.GetPositionSpeedUpButton()), {SpeedUpButtonX, BottomButtonY}));
  EXPECT_TRUE(near(onScreen(ui.GetPositionEquipmentsButton()), {UpgradeButtonX, BottomButtonY}));
  EXPECT_TRUE(near(onScreen(ui.position_box), PricePlate + engine::Vec2{0, 1})) << "the tap effect spawns at the price";
}

}  // namespace
}  // namespace hud_test
