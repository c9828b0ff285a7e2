#include "engine/engine_services.h"
#include "engine/game_object.h"
#include "engine/ui/scroll_view.h"

#include <string>

#include "engine/scene/scene_fixture.h"
#include "engine/ui/button.h"

namespace engine {
namespace {

using test_support::kBackdrop;
using test_support::Near;

constexpr Color kRow{250, 180, 90, 255};

// A 300 x 200 viewport centred on the screen (top edge at y 380) over a list of ten 50-pixel
// rows (500 pixels), each row a button.
class ScrollViewTest : public test_support::SceneFixture {
 public:
  ScrollViewTest() {
    GameObject& viewObject = engine::CreateObject(engine_, "list", &hud.transform());
    viewObject.transform().SetPosition({270, 480});
    view = &viewObject.AddComponent<ScrollView>();
    view->size = {300, 200};
    content = &engine::CreateObject(engine_, "rows", &viewObject.transform());
    rows = &content->AddComponent<UIRect>();
    rows->size = {300, 500};
    for (int row = 0; row < 10; ++row) {
      Image& image = MakeImage(*content, {}, {280, 46}, kRow, "row " + std::to_string(row));
      image.transform().SetLocalPosition({0, -250 + 25 + 50 * static_cast<float>(row)});
      Button& button = image.gameObject().AddComponent<Button>();
      button.onClick.Add(this, [this, row] { log += "click " + std::to_string(row) + " "; });
    }
    view->SetContent(*content);
  }

  // Where the content's top edge is on screen.
  float ContentTop() const { return content->transform().position().y - 0.5f * rows->size.y; }

  GameObject& hud = MakeCanvas();
  ScrollView* view = nullptr;
  GameObject* content = nullptr;
  UIRect* rows = nullptr;
  std::string log;
};

TEST_F(ScrollViewTest, PositionsRunFromTopToBottomAndClamp) {
  struct Case {
    const char* name;
    void (*scroll)(ScrollView& view);
    float offset;
    float normalized;
  };
  const Case cases[] = {
      {"top", [](ScrollView& v) { v.SetVerticalNormalizedPosition(1); }, 0, 1},
      {"bottom", [](ScrollView& v) { v.SetVerticalNormalizedPosition(0); }, 300, 0},
      {"middle", [](ScrollView& v) { v.SetVerticalNormalizedPosition(0.5f); }, 150, 0.5f},
      {"above the top", [](ScrollView& v) { v.SetVerticalNormalizedPosition(1.5f); }, 0, 1},
      {"below the bottom", [](ScrollView& v) { v.SetVerticalNormalizedPosition(-2); }, 300, 0},
      {"scrolled past the end", [](ScrollView& v) { v.ScrollBy(1000); }, 300, 0},
      {"scrolled back past the start", [](ScrollView& v) { v.ScrollBy(-1000); }, 0, 1},
  };
  for (const Case& c : cases) {
    c.scroll(*view);
    EXPECT_FLOAT_EQ(view->scrollOffset(), c.offset) << c.name;
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), c.normalized) << c.name;
    EXPECT_FLOAT_EQ(ContentTop(), 380 - c.offset) << c.name;
  }
}

TEST_F(ScrollViewTest, ContentThatShrinksStaysWithinTheView) {
  view->SetVerticalNormalizedPosition(0);
  rows->size.y = 300;
  Step();  // the view settles after the frame's updates
  EXPECT_FLOAT_EQ(view->scrollOffset(), 100);
  EXPECT_FLOAT_EQ(ContentTop(), 280);
  rows->size.y = 150;  // fits: stays at the top
  Step();
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1);
  EXPECT_FLOAT_EQ(ContentTop(), 380);
  view->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(ContentTop(), 380);
}

TEST_F(ScrollViewTest, DraggingScrollsAndLetsGoOfTheRowWithoutAClick) {
  Press({270, 500});  // row 2
  MoveTo({270, 494});  // within the threshold: still a press on the row
  EXPECT_FLOAT_EQ(view->scrollOffset(), 0);
  MoveTo({270, 450});
  EXPECT_TRUE(pointer_->isDragging());
  EXPECT_FLOAT_EQ(view->scrollOffset(), 50);  // the whole way from the press
  MoveTo({270, 300});
  EXPECT_FLOAT_EQ(view->scrollOffset(), 200);
  MoveTo({270, 100});
  EXPECT_FLOAT_EQ(view->scrollOffset(), 300);  // clamped at the bottom
  MoveTo({270, 150});
  EXPECT_FLOAT_EQ(view->scrollOffset(), 250);  // and back at once
  Release({270, 150});
  EXPECT_FALSE(pointer_->isDragging());
  EXPECT_EQ(log, "");
  // A tap now lands on the row that scrolled under the pointer: 380 - 250 + 2.5 rows.
  Tap({270, 395});
  EXPECT_EQ(log, "click 5 ");
}

TEST_F(ScrollViewTest, DragsFollowTheFingerInTheViewsOwnScale) {
  hud.transform().SetLocalScale({2, 2});  // the view is now 600 x 400 around (540, 960)
  Press({540, 960});
  MoveTo({540, 860});
  EXPECT_FLOAT_EQ(view->scrollOffset(), 50);
}

TEST_F(ScrollViewTest, ClipsItsContentToTheViewport) {
  view->ScrollBy(125);  // row 2 (355 to 405) cut by the top edge, row 6 (555 to 605) by the bottom
  Render();
  EXPECT_TRUE(Near(PixelAt(270, 385), kRow));       // row 2 inside the viewport
  EXPECT_TRUE(Near(PixelAt(270, 375), kBackdrop));  // row 2 above the top edge
  EXPECT_TRUE(Near(PixelAt(270, 575), kRow));       // row 6 inside
  EXPECT_TRUE(Near(PixelAt(270, 590), kBackdrop));  // row 6 below the bottom edge
  // Clipped rows take no presses either.
  EXPECT_FALSE(pointer_->IsOverUI({270, 375}));
  Tap({270, 375});
  Tap({270, 385});
  EXPECT_EQ(log, "click 2 ");
}

}  // namespace
}  // namespace engine
