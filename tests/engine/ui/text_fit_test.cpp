// A caption that shrinks to its rect: a translation longer than its ribbon or button is drawn
// smaller, inside the rect, and a caption that fits keeps its size.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/text.h"
#include "engine/scene/scene_fixture.h"

namespace engine {
namespace {

using test_support::SceneFixture;

class TextFitTest : public SceneFixture {
 protected:
  static constexpr Vec2 Centre{270, 480};

  // The columns the glyphs cover on the text's middle rows: first and one past the last.
  std::pair<int, int> InkColumns() const {
    int left = 540;
    int right = 0;
    for (int y = static_cast<int>(Centre.y) - 20; y <= static_cast<int>(Centre.y) + 20; ++y) {
      for (int x = 0; x < 540; ++x) {
        const Color pixel = PixelAt(x, y);
        if (pixel.r < 128) continue;
        left = std::min(left, x);
        right = std::max(right, x + 1);
      }
    }
    return {left, right};
  }

  // Draws the text, bold 30, in a rect `width` wide under a parent scaled by parentScale, and
  // returns the columns its glyphs cover.
  std::pair<int, int> Draw(const std::string& words, float width, bool shrink, float parentScale = 1.0f) {
    GameObject& canvas = MakeCanvas();
    GameObject& holder = engine::CreateObject(engine_, "holder", &canvas.transform());
    holder.transform().SetPosition(Centre);
    holder.transform().SetLocalScale({parentScale, parentScale});
    GameObject& object = engine::CreateObject(engine_, "caption", &holder.transform());
    object.transform().SetPosition(Centre);
    Text& text = object.AddComponent<Text>();
    text.size = {width, 40};
    text.SetStyle({.size = 30, .weight = FontWeight::Bold});
    text.SetText(words);
    text.shrinkToFit = shrink;
    Step();
    Render();
    const std::pair<int, int> columns = InkColumns();
    engine::Destroy(canvas);
    Step();
    return columns;
  }
};

TEST_F(TextFitTest, ALongCaptionShrinksIntoItsRectAndAShortOneKeepsItsSize) {
  const std::string longWords = "Tienda de diamantes";
  const auto [wideLeft, wideRight] = Draw(longWords, 200, false);
  ASSERT_GT(wideRight - wideLeft, 260) << "the caption is wider than its rect unshrunk";
  const auto [left, right] = Draw(longWords, 200, true);
  EXPECT_LE(right - left, 201);
  EXPECT_GE(right - left, 180) << "shrunk to the rect, not below it";
  EXPECT_NEAR((left + right) / 2.0, Centre.x, 2) << "still centred";

  const auto [shortLeft, shortRight] = Draw("Shop", 200, false);
  EXPECT_EQ(Draw("Shop", 200, true), std::make_pair(shortLeft, shortRight));
}

TEST_F(TextFitTest, TheRectIsMeasuredAtTheCaptionsOwnScale) {
  // A panel popping in scales its captions: the caption fits the scaled rect all the way.
  const auto [left, right] = Draw("Bureau de change et plus", 200, true, 0.5f);
  EXPECT_LE(right - left, 101);
  EXPECT_GE(right - left, 85);
}

}  // namespace
}  // namespace engine
