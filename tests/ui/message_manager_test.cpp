/*
 * Drives the three overlays of the message manager in game time: the short message line, the
 * mission notice and the force message with its accept and close buttons. Tests show something
 * through the manager, let frames pass or tap, then read visibility, scale, text and the number of
 * playing sounds. The line and the notice hide on timers of their own, while the force message
 * stays until a button or a call puts it away. The sound clips last 30 seconds, longer than the
 * waits here, so the playing count equals the times a sound was asked for.
 */
#include "engine/game_object.h"
#include "harness/owned_engine.h"
#include "ui/message_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/log.h"
#include "engine/scene/art_ref.h"
#include "engine/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_raycast.h"
#include "message_fixture.h"
#include "ui/hud_layout.h"
#include "ui/message_manager_extension.h"

namespace message_test {
namespace {

using SoundId = AudioEnums::SoundId;

using MessageLineTest = MessageFixture;

// The waits add up: 0.1 s is in the middle of the pop-in, 0.25 s after it, 0.9 s still visible and
// 1.1 s gone.
TEST_F(MessageLineTest, PopsInAndHidesAboutASecondLater) {
  MessageManagerExtension::ShowMessage(nullptr, "Not enough coins!");
  ASSERT_TRUE(MessageShown());
  EXPECT_EQ(MessageText(), "Not enough coins!");
  EXPECT_EQ(parts().TransformMessageHud_->localScale().x, 0.0f) << "the pop-in starts from nothing";
  Wait(0.1f);
  EXPECT_GT(parts().TransformMessageHud_->localScale().x, 0.5f);
  Wait(0.15f);
  EXPECT_EQ(parts().TransformMessageHud_->localScale().x, 1.0f);
  Wait(0.65f);
  EXPECT_TRUE(MessageShown()) << "0.9 s";
  Wait(0.2f);
  EXPECT_FALSE(MessageShown()) << "1.1 s";
  EXPECT_FALSE(manager->IsEnableMessage());
}

// Messages come at 0, 0.3 and 0.6 s. Counted from the third, the line is still up at 1.0 and 1.4 s
// and gone at 2.0 s, so a new message extends the time but need not restart it exactly.
TEST_F(MessageLineTest, EachNewMessageReplacesTheTextAndKeepsTheLineUpAfterTheLatest) {
  manager->ShowMessage("first");
  Wait(0.3f);
  manager->ShowMessage("second");
  Wait(0.3f);
  manager->ShowMessage("third");
  EXPECT_EQ(MessageText(), "third");
  EXPECT_EQ(parts().TransformMessageHud_->localScale().x, 1.0f) << "a line already up does not pop in again";
  Wait(1.0f);
  EXPECT_TRUE(MessageShown()) << "never gone within a second of the latest message";
  Wait(0.4f);
  EXPECT_TRUE(MessageShown());
  Wait(0.6f);
  EXPECT_FALSE(MessageShown()) << "gone within two seconds of the latest message";
}

TEST_F(MessageLineTest, ATapPutsTheLineAwayAndTheNextMessageShowsAgain) {
  manager->ShowMessage("first");
  Wait(0.3f);
  Tap(CentreOf(*parts().TransformMessageHud_));
  EXPECT_FALSE(MessageShown());
  EXPECT_EQ(SoundsPlaying(), 0);
  manager->ShowMessage("second");
  EXPECT_TRUE(MessageShown()) << "a message right after the tap must not be lost";
  EXPECT_EQ(MessageText(), "second");
  // The first message would have hidden the line about 0.7 s after the second one appeared. Still
  // being up at 0.9 s shows that the tap cancelled that timer.
  Wait(0.9f);
  EXPECT_TRUE(MessageShown()) << "the earlier message's hiding no longer runs";
  Wait(0.2f);
  EXPECT_FALSE(MessageShown());
}

TEST_F(MessageLineTest, AManagerPutAwayAndBackStillHidesItsLine) {
  manager->ShowMessage("first");
  manager->gameObject().SetActive(false);
  // Neither this message nor the first may appear when the manager comes back. The one sent after
  // that must show and hide on its normal time, so no stale state may block its timer.
  manager->ShowMessage("ignored while away");
  manager->gameObject().SetActive(true);
  EXPECT_FALSE(MessageShown());
  manager->ShowMessage("back");
  EXPECT_TRUE(MessageShown());
  Wait(1.1f);
  EXPECT_FALSE(MessageShown());
}

// A plain TEST without the fixture, because the fixture would create a manager.
TEST(MessageManagerExtensionTest, DoesNothingWithoutAManager) {
  engine::test_support::OwnedEngine engine;
  MessageManagerExtension::ShowMessage(nullptr, "nobody listens");
  EXPECT_EQ(MessageManager::Instance, nullptr);
}

using NoticeTest = MessageFixture;

// The second notice comes at 1.5 s. It is still up 2.0 s later and gone after 3.05 s, so it
// outlives the time the first would have had.
TEST_F(NoticeTest, ASecondNoticeReplacesTheFirstSilentlyAndStaysAboutTwoSecondsAfterIt) {
  manager->ShowNotice("Mission completed!", engine::ArtRef("mission_merge"));
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(SoundCount(SoundId::NoticeMissionCompleted), 1);
  Wait(1.5f);
  manager->ShowNotice("Another mission completed!", engine::ArtRef("mission_tap"));
  EXPECT_EQ(parts().NoticeText_->text(), "Another mission completed!");
  EXPECT_EQ(parts().NoticeIcon_->art.name(), "mission_tap");
  EXPECT_EQ(SoundCount(SoundId::NoticeMissionCompleted), 1) << "no second sound";
  Wait(2.0f);
  EXPECT_TRUE(NoticeShown()) << "two seconds after the latest notice";
  Wait(1.05f);
  EXPECT_FALSE(NoticeShown()) << "three seconds after it";
  // By now the screen is empty, so this counts as a new notice and sounds. The empty art reference
  // must switch the icon's object off.
  manager->ShowNotice("Later one", engine::ArtRef{});
  EXPECT_EQ(SoundCount(SoundId::NoticeMissionCompleted), 2) << "a notice on an empty screen sounds again";
  EXPECT_FALSE(parts().NoticeIcon_->gameObject().activeSelf()) << "no icon: no white box either";
}

// Both start together; the line is gone at 1.1 s and the notice at 2.1 s, so hiding one must not
// touch the other.
TEST_F(NoticeTest, ANoticeAndAMessageKeepTheirOwnTimes) {
  manager->ShowNotice("Mission completed!", engine::ArtRef("mission_merge"));
  manager->ShowMessage("Not enough coins!");
  Wait(1.1f);
  EXPECT_FALSE(MessageShown());
  EXPECT_TRUE(NoticeShown());
  Wait(1.0f);
  EXPECT_FALSE(NoticeShown());
}

// The mission notice comes when a mission completes, just when the player goes for the Missions
// button: lying over a side button, the notice took that tap and the missions stayed shut.
TEST_F(NoticeTest, APressOnAnySideButtonReachesTheButtonWhileTheNoticeIsUp) {
  manager->ShowNotice("Mission completed!", engine::ArtRef("mission_merge"));
  Wait(0.3f);  // popped in to its full size
  ASSERT_TRUE(NoticeShown());
  std::vector<engine::UICanvas*> canvases;
  engine::CollectCanvases(engine_, canvases);
  const engine::Transform& notice = *parts().TransformNoticeHud_;
  // The ray may hit a child of the notice, such as its text or icon, so the walk goes up the
  // parents until it meets the notice or runs out.
  const auto onNotice = [&](engine::Vec2 at) {
    const engine::GameObject* target = engine::RaycastUI(canvases, at).target;
    for (const engine::Transform* hit = target != nullptr ? &target->transform() : nullptr; hit != nullptr;
         hit = hit->parent()) {
      if (hit == &notice) return true;
    }
    return false;
  };
  // Proves that the raycast can find the notice at all; without it, the checks below would also
  // pass if nothing was ever hit.
  ASSERT_TRUE(onNotice(notice.position())) << "the notice itself still takes a tap";
  using namespace hud_layout;
  // Stays one unit inside the button's edge, so that the outer points still lie on the button.
  constexpr float Half = SideButtonSize / 2 - 1;
  for (const float column : {LeftColumn, RightColumn}) {
    for (int row = 0; row < 3; ++row) {
      const engine::Vec2 centre{column, ColumnTop + ColumnStep * static_cast<float>(row)};
      // Nine points per button: corners, edge middles and centre. With three rows in two columns
      // that makes 54 presses tested.
      for (const float dx : {-Half, 0.0f, Half}) {
        for (const float dy : {-Half, 0.0f, Half}) {
          const engine::Vec2 at = centre + engine::Vec2{dx, dy};
          EXPECT_FALSE(onNotice(at)) << "the notice covers " << at.x << "," << at.y;
        }
      }
    }
  }
}

// Counts how often each callback runs, so a test can tell accept from close and once from twice.
class ForceMessageTest : public MessageFixture {
 public:
  void Show(bool canClose) {
    manager->ShowForceMessage(
        "A new version is out!", canClose, [this] { ++completed; }, [this] { ++closed; });
  }
  engine::Vec2 AcceptButton() const { return CentreOf(parts().label_accept_force->transform()); }
  engine::Vec2 CloseButton() const { return CentreOf(*parts().transform_close_update); }

  int completed = 0;
  int closed = 0;
};

TEST_F(ForceMessageTest, WithoutCloseItStaysUntilAcceptedAndCompletesOnce) {
  Show(false);
  EXPECT_TRUE(ForceShown());
  EXPECT_EQ(parts().transform_close_update->gameObject().activeInHierarchy(), false);
  EXPECT_EQ(parts().label_accept_force->text(), "Update now");
  EXPECT_EQ(parts().TransformForceGroup_->localScale().x, 1.0f) << "shown at once, no pop-in";
  Wait(10.0f);
  EXPECT_TRUE(ForceShown()) << "no timer";
  // The position can still be read while the button is inactive, so this taps the spot where it
  // would be.
  Tap(CloseButton());
  EXPECT_TRUE(ForceShown()) << "the hidden close button takes no press";
  Tap(AcceptButton());
  EXPECT_FALSE(ForceShown());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(SoundCount(SoundId::TapOnButton), 1);
  // Calls the view directly, since the button is gone. The callback was used up by the first
  // accept and must not run again.
  view->AcceptMessage();
  EXPECT_EQ(completed, 1) << "a second accept runs nothing more";
  EXPECT_EQ(closed, 0);
}

TEST_F(ForceMessageTest, CloseRunsTheCloseCallbackOnly) {
  Show(true);
  ASSERT_TRUE(parts().transform_close_update->gameObject().activeInHierarchy());
  Tap(CloseButton());
  EXPECT_FALSE(ForceShown());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(SoundCount(SoundId::TapOnButton), 1);
  // The message is already closed, so a second close finds no callback left to run.
  manager->DoCloseForceMessage();
  EXPECT_EQ(closed, 1);
}

TEST_F(ForceMessageTest, ACompletionMayShowTheNextMessageWithItsOwnCallbacks) {
  int second = 0;
  // The second message is shown from inside the first one's callback. The manager must hide the
  // first and let go of its callbacks before running this one; doing so afterwards would wipe out
  // the second message.
  manager->ShowForceMessage("first", false, [&] { manager->ShowForceMessage("second", false, [&] { ++second; }, {}); },
                            {});
  Tap(AcceptButton());
  ASSERT_TRUE(ForceShown()) << "the second message is up";
  EXPECT_EQ(parts().ForceText_->text(), "second");
  Tap(AcceptButton());
  EXPECT_EQ(second, 1);
}

// The second ShowForceMessage drops both callbacks of the first, even though its own close
// callback is empty. DisableForceHud only hides the overlay, so completing afterwards still runs
// the latest callback once, and the old counters stay at zero.
TEST_F(ForceMessageTest, ANewMessageReplacesTheStoredCallbacksAndDisablingKeepsThem) {
  Show(true);
  int replaced = 0;
  manager->ShowForceMessage("again", true, [&] { ++replaced; }, {});
  manager->DisableForceHud();
  EXPECT_FALSE(ForceShown());
  manager->DoCompletedForceMessage();
  manager->DoCloseForceMessage();
  EXPECT_EQ(replaced, 1);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace message_test
