// The small components panels put on their objects: the sinking button, the copy button, the top
// safe-area shift and the visibility notifier.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/memory_preferences.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/drop_shadow.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_pointer.h"
#include "foundation/action_event_dispatcher.h"
#include "foundation/application_language.h"
#include "foundation/player_data.h"
#include "harness/owned_engine.h"
#include "hud_fixture.h"
#include "support/recording_native_services.h"
#include "ui/button_controller.h"
#include "ui/copy_button.h"
#include "ui/dialog_widgets.h"
#include "ui/hud_widgets.h"
#include "ui/top_safe_area.h"
#include "ui/view_event.h"

namespace {

using engine::Vec2;
using engine::test_support::RecordingNativeServices;

constexpr float Frame = 1.0f / 60.0f;

// A new engine for each test, with the pointer that input needs, the event and language managers,
// and an empty canvas to build widgets on.
class WidgetTest : public testing::Test {
 protected:
  WidgetTest() {
    PlayerData::Load();
    engine::CreateObject(engine, "Pointer").AddComponent<engine::UIPointer>();
    engine::GameObject& managers = engine::CreateObject(engine, "Managers");
    managers.AddComponent<ActionEventDispatcher>();
    managers.AddComponent<ApplicationLanguage>(engine::DataFiles(hud_test::ShippedDataFolder()));
    engine::GameObject& root = engine::CreateObject(engine, "Canvas");
    root.AddComponent<engine::UICanvas>();
    canvas = &root.transform();
  }

  void Play(float seconds) {
    // Rounds to the nearest whole frame: 0.05 seconds is 3 frames. Without the added half, a
    // quotient just under 3 would be cut to 2.
    for (int frame = 0; frame < static_cast<int>(seconds / Frame + 0.5f); ++frame) engine::Step(engine, Frame);
  }
  // Steps one frame after feeding the event, so the press is handled on return, and that frame
  // counts towards any animation it starts.
  void Press(Vec2 at) {
    engine::InputOf(engine).Feed({engine::PointerPhase::Down, at});
    engine::Step(engine, Frame);
  }
  void Release(Vec2 at) {
    engine::InputOf(engine).Feed({engine::PointerPhase::Up, at});
    engine::Step(engine, Frame);
  }

  // Must be declared before `engine`, whose initializer takes ownership of it. The raw pointer
  // stays so that tests can read the recorded calls and set a refusal.
  RecordingNativeServices* native = new RecordingNativeServices;  // owned by the engine
  engine::test_support::OwnedEngine engine{{.clock = nullptr, .random = nullptr,
                         .preferences = std::make_unique<engine::MemoryPreferences>(),
                         .native = std::unique_ptr<engine::NativeServices>(native)}};
  engine::Transform* canvas = nullptr;
};

// The references point at components owned by the base class's engine, which is built before them
// and outlives them. The first step gives the new button a frame before a test reads it.
class SinkingButtonTest : public WidgetTest {
 protected:
  SinkingButtonTest()
      : button(dialog_widgets::SinkingButton(engine, *canvas, "Rate", nullptr, Centre, {120, 60})),
        controller(*button.gameObject().GetComponent<ButtonController>()),
        shadow(*button.gameObject().GetComponent<engine::DropShadow>()) {
    engine::Step(engine, Frame);
  }

  // Distance from the resting place, positive when lower on the screen, since y grows downwards.
  float Sunk() const { return button.transform().position().y - Centre.y; }

  static constexpr Vec2 Centre{200, 300};
  engine::Button& button;
  ButtonController& controller;
  engine::DropShadow& shadow;
};

TEST_F(SinkingButtonTest, APressSinksItAsItsShadowShrinksAndASecondPressWhileDownDoesNothing) {
  // The resting shadow offset is also the depth the button sinks, so the checks below scale with
  // it instead of fixing a number.
  const auto sink = static_cast<float>(controller.shadowValue);
  ASSERT_EQ(shadow.effectDistance.y, sink);
  Press(Centre);
  EXPECT_EQ(controller.click, ButtonController::ClickStates::Down);
  Play(0.05f);
  EXPECT_GT(Sunk(), sink * 0.9f) << "down, nearly all the way";
  EXPECT_LT(shadow.effectDistance.y, sink * 0.1f) << "the shadow under it";
  // `currentPosition` is where the button is heading, not where it is drawn. Were a second
  // ClickState to move it again, the button would sink deeper with each press.
  const Vec2 target = controller.currentPosition;
  controller.ClickState();
  EXPECT_EQ(controller.currentPosition, target) << "a press while down moves nothing";

  Release(Centre);
  Play(0.15f);
  // Exact equality on purpose: the button has to land on its resting place, or repeated presses
  // would make it drift.
  EXPECT_EQ(Sunk(), 0.0f);
  EXPECT_EQ(shadow.effectDistance.y, sink);
  EXPECT_EQ(controller.click, ButtonController::ClickStates::Up);
}

TEST_F(SinkingButtonTest, ItComesBackUpWithinATenthOfASecondAndItsTravelWhileStillHeldOrSlidOff) {
  Press(Centre);
  // The hold time plus 0.15 seconds for the travel, with no release fed, so only the button's own
  // timer can bring it up.
  Play(ButtonController::FallBackSeconds + 0.15f);
  EXPECT_EQ(Sunk(), 0.0f) << "held, yet up again";
  Release(Centre);

  // A quick second press sinks it again, to the same depth from the same resting place.
  Press(Centre);
  Play(0.05f);
  EXPECT_NEAR(Sunk(), static_cast<float>(controller.shadowValue), 0.05f);
  Release(Centre);
  Play(0.2f);
  EXPECT_EQ(Sunk(), 0.0f);

  engine::LogCapture log;
  // The exit message is logged at Debug level. The minimum level is set without naming an engine,
  // so it would outlast this fixture and is put back to Info at the end.
  engine::SetMinimumLogLevel(engine::LogLevel::Debug);
  Press(Centre);
  // The button is 120 wide, so it reaches 60 to each side; 300 to the right is well outside it.
  engine::InputOf(engine).Feed({engine::PointerPhase::Move, Centre + Vec2{300, 0}});
  engine::Step(engine, Frame);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "Mouse Exit"));
  // Reads the target rather than the drawn position, so the rise is seen to begin without waiting
  // for it to finish.
  EXPECT_EQ(controller.currentPosition.y, Centre.y) << "sliding off lets it rise at once";
  engine::SetMinimumLogLevel(engine::LogLevel::Info);
}

TEST_F(WidgetTest, TheCopyButtonPutsTheLabelOnTheClipboardAndSaysSoOrSaysItCouldNot) {
  engine::Text& code = hud_widgets::Label(engine, *canvas, "Invite", {270, 400}, {300, 40}, hud_widgets::Bold(20));
  code.SetText("https://invite.example/?code=42");
  code.gameObject().AddComponent<engine::Button>();
  code.gameObject().AddComponent<CopyButton>(code);
  engine::Step(engine, Frame);
  engine::LogCapture log;

  // A tap is a press and a release at the same place, each handled in its own frame.
  Press({270, 400});
  Release({270, 400});
  EXPECT_EQ(native->copied, std::vector<std::string>{"https://invite.example/?code=42"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Toast: copied!"));

  // Makes the recording service turn the copy down with this reason, which has to reach the log
  // while the player gets a general toast.
  native->refusal = "no clipboard owner";
  Press({270, 400});
  Release({270, 400});
  // The refused attempt is recorded too, hence two entries.
  EXPECT_EQ(native->copied.size(), 2u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no clipboard owner"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Toast: Could not copy the text."));
}

TEST_F(WidgetTest, TheTopSafeAreaMovesAStripDownByTheNotchOnceAndNotAtAllOnTheDesktop) {
  engine::GameObject& strip = hud_widgets::Node(engine, *canvas, "Strip", {270, 40});
  strip.AddComponent<TopSafeArea>(strip.transform());
  EXPECT_EQ(strip.transform().position(), (Vec2{270, 40})) << "a desktop window has no inset";

  // A phone with a 44-pixel notch above and a 34-pixel bar below the safe area.
  engine::ScreenOf(engine).safeArea = {0, 44, 540, 960 - 44 - 34};
  // The inset is the safe area's top edge, 44; the bar below shortens the height to 882 but plays
  // no part in the shift.
  EXPECT_EQ(TopSafeArea::TopInset(engine::ScreenOf(engine)), 44.0f);
  // Switching the strip off and on enables its component again, which is when the inset is
  // applied: 40 + 44 = 84.
  strip.SetActive(false);
  strip.SetActive(true);
  EXPECT_EQ(strip.transform().position(), (Vec2{270, 84}));
  strip.SetActive(false);
  strip.SetActive(true);
  // A shift added on each showing would give 128 here.
  EXPECT_EQ(strip.transform().position(), (Vec2{270, 84})) << "shown again, it does not slide further";
}

TEST_F(WidgetTest, TheViewEventTellsWhenItsPictureComesIntoSightAndLeavesIt) {
  std::vector<std::string> seen;
  // The address of `seen` only identifies the listener. `name` is copied as a pointer, which stays
  // valid because the callers pass string literals.
  const auto watch = [&seen](ViewEvent& view, const char* name) {
    view.OnVisible.Add(&seen, [&seen, name] { seen.push_back(std::string(name) + " visible"); });
    view.OnInVisible.Add(&seen, [&seen, name] { seen.push_back(std::string(name) + " hidden"); });
  };
  engine::Image& badge = hud_widgets::Picture(engine, *canvas, "Badge", nullptr, {100, 100}, {40, 40});
  watch(badge.gameObject().AddComponent<ViewEvent>(), "badge");
  engine::GameObject& cameraObject = engine::CreateObject(engine, "Camera");
  // An orthographic size of 10 is half the view's height, so the plane is in sight at the origin.
  cameraObject.AddComponent<engine::Camera>().orthographicSize = 10.0f;
  engine::GameObject& plane = engine::CreateObject(engine, "Plane");
  plane.AddComponent<engine::SpriteRenderer>().size = {1, 1};
  watch(plane.AddComponent<ViewEvent>(), "plane");

  engine::Step(engine, Frame);
  // At x -100 the 40-wide badge ends at -80, left of the canvas. The plane at y 12 starts at 11.5,
  // above the camera's 10.
  badge.transform().SetPosition({-100, 100});
  plane.transform().SetPosition({0, 12});
  engine::Step(engine, Frame);
  // The badge now spans 0 to 40 and is back in sight, while the plane stays out and must not
  // report again.
  badge.transform().SetPosition({20, 100});
  engine::Step(engine, Frame);
  // Deactivating the object counts as leaving sight, though its position has not changed.
  badge.gameObject().SetActive(false);
  engine::Step(engine, Frame);
  EXPECT_EQ(seen, (std::vector<std::string>{"badge visible", "plane visible", "badge hidden", "plane hidden",
                                            "badge visible", "badge hidden"}));
}

}  // namespace
