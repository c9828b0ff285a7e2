/*
 * Plays the bonus balloon in the full board scene: it appears, is tapped or left to drift away,
 * and returns after a wait. Free cash is paid on the tap itself, whereas diamonds open a dialog
 * and are paid once a video has been watched. The tests choose the bonus through a helper before
 * tapping, since otherwise the manager's own choice would decide the path. Waits move both the
 * fake clock and the played game time.
 */
#include "boosts/bonus/bonus_manager.h"

#include <gtest/gtest.h>

#include "boosts/bonus/bonus_data.h"
#include "boosts/boosts_fixture.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "foundation/application_language.h"
#include "foundation/game_config.h"
#include "foundation/mission_event_dispatcher.h"
#include "foundation/mission_manager_extension.h"

namespace boosts_test {
namespace {

using BonusId = BonusEnums::BonusId;

class Bonus : public BoostsOverBoard {
 protected:
  Bonus() {
    // The first bonus of a new player comes at once; a moment to grow in.
    PlaySeconds(BonusManager::PopSeconds * 3);
  }

  BonusManager& manager() const { return *BonusManager::Instance; }
  engine::Vec2 Balloon() const { return manager().transform_bonus_coins->position(); }
  // Both are needed: the flag says that a bonus is on offer, the active object that the balloon is
  // there to be seen.
  bool Shown() const { return manager().is_enabled_bonus_currency && manager().transform_bonus_coins->gameObject().activeInHierarchy(); }
  // The balloon carries id from now on.
  void Carry(BonusId id) {
    // UpdateReward takes no id, so the field has to be set before the call.
    manager().BonusCurrencyId_ = id;
    manager().UpdateReward();
  }
  void TapBalloon(engine::Vec2 offset = {}) {
    // The position is read at the moment of the tap, as the balloon does not stay in one place.
    const engine::Vec2 at = Balloon();
    scene.Tap({at.x + offset.x, at.y + offset.y});
    scene.PlayFrames(1);
  }
  int Quantity(BonusId id) const {
    // GetQuantity draws at random only for an id without a row. For an id in the table the
    // generator has no effect, and the result can be compared with what was paid.
    engine::SeededRandom unused(1);
    return manager().table().GetQuantity(id, unused);
  }
};

TEST_F(Bonus, FreeCashTappedPaysItsSecondsOfEarningsOnceThenComesBackAfterTheWait) {
  ASSERT_TRUE(Shown());
  Carry(BonusId::FreeCash);
  const double coins = PlayerData::Coins;
  // The quantity is in seconds of earnings. At the rate of one coin a second used before there are
  // earnings, the payment equals the quantity itself.
  TapBalloon();
  // No earnings yet: a coin a second.
  EXPECT_DOUBLE_EQ(PlayerData::Coins - coins, Quantity(BonusId::FreeCash));
  EXPECT_FALSE(manager().is_enabled_bonus_currency);
  EXPECT_NE(engine::PreferencesOf(scene.engine).GetString("PlayerAppearCurrency", ""), "") << "the taking is stamped";
  TapBalloon();
  EXPECT_DOUBLE_EQ(PlayerData::Coins - coins, Quantity(BonusId::FreeCash)) << "paid once";

  // One second short of the wait in played time the balloon must still be away. The clock then
  // jumps by a whole wait, and two more seconds of play let it come back.
  PlaySeconds(GameConfig::MaxTimeWaitingAppearCurrency - 1.0f);
  EXPECT_FALSE(Shown());
  clock().AdvanceSeconds(GameConfig::MaxTimeWaitingAppearCurrency);
  PlaySeconds(2.0f);
  EXPECT_TRUE(Shown()) << "the next one, 30 s later";
}

TEST_F(Bonus, OneLeftAloneDriftsAwayAndTheNextWaitsItsTurn) {
  ASSERT_TRUE(Shown());
  PlaySeconds(BonusManager::StaySeconds + BonusManager::PopSeconds * 2);
  EXPECT_FALSE(Shown());
  const double coins = PlayerData::Coins;
  // The balloon's position can still be read once it is gone, so this taps the place where it was
  // and must pay nothing.
  TapBalloon();
  EXPECT_EQ(PlayerData::Coins, coins);
  clock().AdvanceSeconds(GameConfig::MaxTimeWaitingAppearCurrency);
  PlaySeconds(GameConfig::MaxTimeWaitingAppearCurrency + 1.0f);
  EXPECT_TRUE(Shown());
}

TEST_F(Bonus, DiamondsAreOfferedForAVideoAndPaidWhenItIsWatched) {
  // Counts GetBonus events, so that watching one video is seen to report the mission exactly once.
  int missions = 0;
  const engine::Subscription counted = MissionManagerExtension::SubscribeMissionEvent(
      nullptr, MissionEnums::MissionId::GetBonus, &manager(), [&missions](const engine::Payload&) { ++missions; });
  PlayerData::Level = 3;
  Carry(BonusId::FreeDiamonds);
  TapBalloon();
  // The tap only opens the offer. The bonus stays enabled until the video is finished, which then
  // pays, closes the dialog and ends the bonus in one go.
  ASSERT_TRUE(manager().frame().IsOpen());
  EXPECT_EQ(manager().label_value_get->text(), std::to_string(Quantity(BonusId::FreeDiamonds)));
  EXPECT_TRUE(manager().is_enabled_bonus_currency) << "nothing taken yet";
  // The recording ads play nothing by themselves: the test marks a video as ready before the tap
  // on Watch and then finishes it as watched.
  ads().rewardedVideoReady = true;
  TapAndSettle(manager().frame().content().Find("Watch")->position());
  ads().FinishRewardedVideo(true);
  scene.PlayFrames(1);
  // Compared with the whole balance and not a difference, so this relies on the player starting
  // without diamonds.
  EXPECT_EQ(PlayerData::Diamonds, Quantity(BonusId::FreeDiamonds));
  EXPECT_FALSE(manager().frame().IsOpen());
  EXPECT_FALSE(manager().is_enabled_bonus_currency);
  EXPECT_EQ(missions, 1);
}

TEST_F(Bonus, TapsOnTheEdgeOrWhileADialogIsOpenAreNotTaken) {
  Carry(BonusId::FreeCash);
  const double coins = PlayerData::Coins;
  const float halfWidth = manager().width_bonus_currency / 2;
  const float halfHeight = manager().height_bonus_currency / 2;
  // The position is called directly to hit the edge exactly: half the width or height from the
  // centre is already outside. The returned bool says whether the tap was taken.
  EXPECT_FALSE(manager().PostPositionBonusCoins(Balloon() + engine::Vec2{halfWidth, 0})) << "the edge is outside";
  EXPECT_FALSE(manager().PostPositionBonusCoins(Balloon() + engine::Vec2{0, -halfHeight}));
  EXPECT_EQ(PlayerData::Coins, coins);
  OpenSettings();
  // The same centre point is refused while the settings are open and accepted after they close, so
  // the dialog alone makes the difference.
  EXPECT_FALSE(manager().PostPositionBonusCoins(Balloon()));
  TapCloseButton();
  EXPECT_TRUE(manager().PostPositionBonusCoins(Balloon()));
  EXPECT_GT(PlayerData::Coins, coins);
}

}  // namespace
}  // namespace boosts_test
