/*
 * Follows a toast from NativeToast::Show to its disappearance by waiting real time and reading the
 * opacity of its canvas group. The UIToast component sits on the message manager's own object,
 * while the group that fades is on its child named "Toast". The last test uses a bare engine
 * instead of the fixture, leaving the log line as the one visible result.
 */
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "harness/owned_engine.h"
#include "ui/toast.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "message_fixture.h"

namespace message_test {
namespace {

class ToastTest : public MessageFixture {
 public:
  UIToast& toast() const { return *manager->gameObject().GetComponent<UIToast>(); }
  engine::CanvasGroup& group() const {
    return *manager->transform().Find("Toast")->gameObject().GetComponent<engine::CanvasGroup>();
  }
};

TEST_F(ToastTest, FadesInStaysTwoSecondsAndFadesOutOnRealTime) {
  engine::LogCapture log;
  engine::TimeOf(engine_).timeScale = 0.0f;  // a paused game does not hold the toast
  NativeToast::Show("Video is not ready!");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Toast: Video is not ready!"));
  ASSERT_TRUE(toast().IsShowing());
  // The waits add up to 0.2, 2.1, 2.3 and 2.5 s after Show: full, still full, partly faded, gone.
  Wait(0.2f);
  EXPECT_EQ(group().alpha(), 1.0f);
  Wait(1.9f);
  EXPECT_EQ(group().alpha(), 1.0f) << "2.1 s: still at full opacity";
  Wait(0.2f);
  EXPECT_LT(group().alpha(), 1.0f) << "fading out";
  EXPECT_TRUE(toast().IsShowing());
  Wait(0.2f);
  EXPECT_FALSE(toast().IsShowing()) << "2.5 s: gone";
}

TEST_F(ToastTest, ANewToastReplacesTheTextAndStartsItsTimeAgain) {
  NativeToast::Show("Link is not ready!");
  Wait(2.0f);
  NativeToast::Show("copied!");
  // Now 4.0 s after the first Show but 2.0 s after the second. On the first toast's clock it would
  // have been gone by 2.5 s, so full opacity proves the restart.
  Wait(2.0f);
  EXPECT_TRUE(toast().IsShowing());
  EXPECT_EQ(group().alpha(), 1.0f);
  EXPECT_EQ(manager->transform().Find("Toast")->Find("Text")->gameObject().GetComponent<engine::Text>()->text(),
            "copied!");
  Wait(0.5f);
  EXPECT_FALSE(toast().IsShowing());
}

TEST_F(ToastTest, PressesGoThroughIt) {
  int clicks = 0;
  engine::GameObject& hud = MakeCanvas(0);
  // The button lies exactly under the toast's centre, where the tap lands, so a toast that caught
  // presses would leave clicks at 0.
  auto& button = MakeImage(hud, CentreOf(*manager->transform().Find("Toast")), {300, 80}, engine::kWhite)
                     .gameObject()
                     .AddComponent<engine::Button>();
  button.onClick.Add(this, [&clicks] { ++clicks; });
  NativeToast::Show("Video is not ready!");
  Tap(CentreOf(*manager->transform().Find("Toast")));
  EXPECT_EQ(clicks, 1);
}

TEST(NativeToastTest, WithoutAToastInTheSceneOnlyLogs) {
  engine::test_support::OwnedEngine engine;
  engine::LogCapture log;
  NativeToast::Show("copied!");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Toast: copied!"));
}

}  // namespace
}  // namespace message_test
