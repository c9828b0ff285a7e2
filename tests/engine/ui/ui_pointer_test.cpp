/*
 * Drives the UI pointer with presses, moves and releases and checks which button hears them, how a
 * held button is drawn, and when the pointer counts as being over UI. The fixture builds one
 * canvas with one button whose handlers append to a shared string, so a single comparison checks
 * which events fired and in what order. The parameterized cases change that scene before the
 * press; the other tests extend or query it directly.
 */
#include "engine/engine_services.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/ui_pointer.h"

#include <string>

#include "engine/scene/scene_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using test_support::Near;

constexpr Vec2 kInside{270, 480};
constexpr Vec2 kOutside{50, 50};

// A HUD canvas with one white button in the middle of the screen that logs its events.
class UIPointerTest : public test_support::SceneFixture {
 public:
  UIPointerTest() { button = &MakeLoggedButton(hud, kInside, "button"); }

  // Builds a button on a white 200 by 80 image with three logging handlers. They capture the name
  // by value, because they run after the caller's string may be gone, and end an entry with a
  // space, so the expected logs end in one too.
  Button& MakeLoggedButton(GameObject& parent, Vec2 centre, const std::string& name) {
    Button& made = MakeImage(parent, centre, {200, 80}, kWhite, name).gameObject().AddComponent<Button>();
    made.onClick.Add(this, [this, name] { log += name + " click "; });
    made.onPointerDown.Add(this, [this, name] { log += name + " down "; });
    made.onPointerUp.Add(this, [this, name] { log += name + " up "; });
    return made;
  }

  // Declared ahead of the button because the constructor body builds the button on it. These
  // members are public so that the functions in the case table can reach them.
  GameObject& hud = MakeCanvas();
  Button* button = nullptr;
  std::string log;
};

// setUp is a plain function pointer, so the lambdas in the table capture nothing and get the scene
// as their argument; null leaves the scene as built.
struct ClickCase {
  const char* name;
  void (*setUp)(UIPointerTest& test);
  Vec2 press;
  Vec2 release;
  const char* log;
};

class ButtonClickTest : public UIPointerTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClickTest, ClickNeedsAPressAndAReleaseOnTheSameUsableButton) {
  const ClickCase& c = GetParam();
  if (c.setUp != nullptr) c.setUp(*this);
  Press(c.press);
  MoveTo(c.release);
  Release(c.release);
  Step();
  EXPECT_EQ(log, c.log);
}

// The button covers x 170 to 370 and y 440 to 520, so a release at (330, 500) is still on it. An
// up is logged even when the release lands elsewhere, and it comes before the click.
const ClickCase kClickCases[] = {
    ClickCase{"PressAndReleaseInside", nullptr, kInside, kInside + Vec2{60, 20}, "button down button up button click "},
    ClickCase{"ReleasedOutside", nullptr, kInside, kOutside, "button down button up "},
    ClickCase{"PressedOutside", nullptr, kOutside, kInside, ""},
    ClickCase{"NotInteractable", [](UIPointerTest& t) { t.button->interactable = false; }, kInside, kInside, ""},
    ClickCase{"GroupNotInteractable",
              [](UIPointerTest& t) { t.hud.AddComponent<CanvasGroup>().interactable = false; }, kInside, kInside, ""},
    ClickCase{"GroupLetsPressesThrough",
              [](UIPointerTest& t) { t.hud.AddComponent<CanvasGroup>().blocksRaycasts = false; }, kInside, kInside, ""},
    ClickCase{"ObjectInactive", [](UIPointerTest& t) { t.button->gameObject().SetActive(false); }, kInside, kInside, ""},
    ClickCase{"ComponentDisabled", [](UIPointerTest& t) { t.button->SetEnabled(false); }, kInside, kInside, ""},
    ClickCase{"CoveredByALaterImage",
              [](UIPointerTest& t) { t.MakeImage(t.hud, kInside, {40, 40}, kWhite, "cover"); }, kInside, kInside, ""},
    ClickCase{"MadeUnusableWhileHeld",
              [](UIPointerTest& t) {
                // Turns the button off from inside its own press: the release is still reported to
                // it, but makes no click.
                t.button->onPointerDown.Add(&t, [&t] { t.button->interactable = false; });
              },
              kInside, kInside, "button down button up "},
    ClickCase{"DestroyedWhileHeld",
              [](UIPointerTest& t) {
                t.button->onPointerDown.Add(&t, [&t] { engine::Destroy(t.button->gameObject()); });
              },
              kInside, kInside, "button down "},
    ClickCase{"UnderItsOwnLabel",
              [](UIPointerTest& t) {
                Text& label = engine::CreateObject(t.engine_, "label", &t.button->transform()).AddComponent<Text>();
                label.size = {200, 80};
                label.raycastTarget = true;  // the press lands on the label and goes up to its button
              },
              kInside, kInside, "button down button up button click "},
};

std::string CaseName(const testing::TestParamInfo<ClickCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, ButtonClickTest, testing::ValuesIn(kClickCases), CaseName);

TEST_F(UIPointerTest, PressAndReleaseInOneFrameClickOnce) {
  // Both events wait in the input before the first frame runs. The second frame shows that the
  // click is not repeated.
  engine::InputOf(engine_).Feed({PointerPhase::Down, kInside});
  engine::InputOf(engine_).Feed({PointerPhase::Up, kInside});
  Step();
  Step();
  EXPECT_EQ(log, "button down button up button click ");
}

TEST_F(UIPointerTest, TheTopmostButtonTakesThePress) {
  MakeLoggedButton(button->gameObject(), kInside, "child");
  // The dialog's button covers y 500 to 580 and the first one y 440 to 520, so a tap at y 510 hits
  // both while a tap at y 480 misses the dialog.
  MakeLoggedButton(MakeCanvas(3), kInside + Vec2{0, 60}, "dialog");
  MakeLoggedButton(MakeCanvas(-1), kInside, "lower");
  Tap(kInside + Vec2{0, 30});  // on the button, its child and the dialog's button
  Tap(kInside);                // on the button, its child and the lower canvas's button
  EXPECT_EQ(log, "dialog down dialog up dialog click child down child up child click ");
}

TEST_F(UIPointerTest, PressedButtonLooksDarkerWhileHeldOverIt) {
  Press(kInside);
  Render();
  EXPECT_TRUE(button->isPressed());
  EXPECT_TRUE(Near(PixelAt(270, 480), button->pressedTint));
  MoveTo(kOutside);
  Render();
  EXPECT_FALSE(button->isPressed());
  EXPECT_TRUE(Near(PixelAt(270, 480), kWhite));
  MoveTo(kInside);
  EXPECT_TRUE(button->isPressed());
  Release(kInside);
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(log, "button down button up button click ");
  // Greyed while it cannot be used.
  button->interactable = false;
  Render();
  // Grey 150 at 200/255 over the backdrop's red of 10.
  EXPECT_NEAR(static_cast<float>(PixelAt(270, 480).r), 10.0f + 140.0f * 200.0f / 255.0f, 3.0f);
}

TEST_F(UIPointerTest, IsPointerOverUIWhilePressesThatBeganOnUIGoOn) {
  MakeImage(hud, {270, 60}, {540, 120}, {0, 0, 0, 120}, "top bar");
  Text& hint = engine::CreateObject(engine_, "hint", &hud.transform()).AddComponent<Text>();
  hint.transform().SetPosition({270, 700});
  hint.size = {400, 100};
  struct Case {
    const char* name;
    Vec2 at;
    bool overUI;
  };
  const Case cases[] = {
      {"on a button", kInside, true},
      {"on an image", {100, 60}, true},
      {"on a text that lets presses through", {270, 700}, false},
      {"on nothing", {270, 850}, false},
  };
  // Where the press began decides the answer: dragging to the empty spot at y 850 and releasing
  // there leave it unchanged, and the next frame clears it. IsOverUI asks about a point with no
  // press involved.
  for (const Case& c : cases) {
    Press(c.at);
    EXPECT_EQ(pointer_->IsPointerOverUI(), c.overUI) << c.name << " (pressed)";
    MoveTo({270, 850});
    EXPECT_EQ(pointer_->IsPointerOverUI(), c.overUI) << c.name << " (dragged off)";
    Release({270, 850});
    EXPECT_EQ(pointer_->IsPointerOverUI(), c.overUI) << c.name << " (released)";
    Step();
    EXPECT_FALSE(pointer_->IsPointerOverUI()) << c.name << " (after)";
    EXPECT_EQ(pointer_->IsOverUI(c.at), c.overUI) << c.name;
  }
}

TEST_F(UIPointerTest, GroupsDecideWhetherPressesLandOnTheirElements) {
  // The group sits on the button itself here, while the cases above put it on the canvas; it
  // governs the button from either place.
  CanvasGroup& group = button->gameObject().AddComponent<CanvasGroup>();
  group.SetAlpha(0);  // invisible, yet it still takes presses
  EXPECT_TRUE(pointer_->IsOverUI(kInside));
  group.blocksRaycasts = false;
  EXPECT_FALSE(pointer_->IsOverUI(kInside));
}

}  // namespace
}  // namespace engine
