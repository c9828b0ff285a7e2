#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/transform.h"
#include "message_fixture.h"
#include "support/shot_folder.h"
#include "ui/toast.h"

namespace message_test {
namespace {

using engine::test_support::Describe;
using engine::test_support::kBackdrop;
using engine::test_support::Near;

// What the player sees: screenshots for a look, and a few pixels that must hold.
class MessageOverlaysLookTest : public MessageFixture {
 public:
  // A pixel in the panel, clear of the text and the rounded corners.
  engine::Color PanelPixel(const engine::Transform& overlay, engine::Vec2 offset) {
    const engine::Vec2 at = overlay.position() + offset;
    return PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
  }
  // True when some pixel of the rect is nearly white (the text).
  bool HasWhiteText(engine::Vec2 centre, engine::Vec2 size) {
    for (int y = static_cast<int>(centre.y - size.y / 2); y < static_cast<int>(centre.y + size.y / 2); ++y) {
      for (int x = static_cast<int>(centre.x - size.x / 2); x < static_cast<int>(centre.x + size.x / 2); ++x) {
        const engine::Color c = PixelAt(x, y);
        if (c.r > 240 && c.g > 240 && c.b > 240) return true;
      }
    }
    return false;
  }

  engine::test_support::ShotFolder shots;
};

TEST_F(MessageOverlaysLookTest, MessageLineIsADarkPanelWithWhiteText) {
  manager->ShowMessage("Not enough coins!");
  Wait(0.3f);
  Render();
  canvas_.SaveScreenshot(shots.Path("messages_line.png"));
  const engine::Transform& line = *parts().TransformMessageHud_;
  const engine::Color panel = PanelPixel(line, {-220, 0});
  EXPECT_FALSE(Near(panel, kBackdrop, 4)) << Describe(panel);
  EXPECT_LT(panel.r + panel.g + panel.b, 3 * 90) << "dark " << Describe(panel);
  EXPECT_TRUE(HasWhiteText(line.position(), {440, 40}));
  EXPECT_TRUE(Near(PixelAt(270, 600), kBackdrop)) << "the rest of the screen is untouched";
}

TEST_F(MessageOverlaysLookTest, ForceMessageDimsTheScreenBehindItsPanel) {
  manager->ShowForceMessage("A new version of the game is ready. Update now to keep playing!", true, {}, {});
  Step();
  Render();
  canvas_.SaveScreenshot(shots.Path("messages_force.png"));
  const engine::Color dimmed = PixelAt(30, 900);
  EXPECT_LT(dimmed.b, kBackdrop.b) << "the mask darkens the board " << Describe(dimmed);
  EXPECT_TRUE(HasWhiteText(parts().ForceText_->transform().position(), {440, 120}));
}

TEST_F(MessageOverlaysLookTest, EveryOverlayAtOnceKeepsItsWordsVisible) {
  manager->ShowRate(false);
  NativeToast::Show("Video is not ready!");
  manager->ShowNotice("Mission completed!", engine::ArtRef(MessageArt::Star));
  manager->ShowMessage("Not enough diamonds!");
  Wait(0.3f);
  Render();
  canvas_.SaveScreenshot(shots.Path("messages_all.png"));
  EXPECT_TRUE(HasWhiteText(parts().Description_Rate_->transform().position(), {440, 60}));
  EXPECT_TRUE(HasWhiteText(parts().NoticeText_->transform().position(), {300, 40}));
  EXPECT_TRUE(HasWhiteText(parts().MessageText_->transform().position(), {300, 40}));
}

// A toast's pill holds its words and hugs them, from the first frame it is drawn: for a text wider
// than the pill began, for one that wraps, and for a short one.
TEST_F(MessageOverlaysLookTest, AToastPillHoldsItsWordsFromItsFirstFrame) {
  const engine::Vec2 toast = manager->transform().Find("Toast")->position();
  const int y = static_cast<int>(toast.y);
  const struct {
    const char* text;
    const char* shot;
  } cases[] = {
      {"Video is not ready! Prochaine vid\u00e9o dans 04:59", "toast_long.png"},
      {"Video is not ready! Next video in 04:59. The reward program pays again after the cool-down.",
       "toast_wrapped.png"},
      {"copied!", "toast_short.png"},
  };
  for (const auto& c : cases) {
    NativeToast::Show(c.text);
    Wait(0.3f);
    Render();
    canvas_.SaveScreenshot(shots.Path(c.shot));
    // The words' ends: the outermost bright pixels of the toast's rows.
    int left = 540;
    int right = -1;
    for (int row = y - 40; row <= y + 40; ++row) {
      for (int x = 0; x < 540; ++x) {
        const engine::Color pixel = PixelAt(x, row);
        if (pixel.r < 200 || pixel.g < 200 || pixel.b < 200) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    ASSERT_LT(left, right) << c.shot << ": the words show";
    for (const int x : {left - 8, right + 8}) {
      EXPECT_FALSE(Near(PixelAt(x, y), kBackdrop, 4)) << c.shot << ": the pill reaches past the words, at x " << x;
    }
    for (const int x : {left - 40, right + 40}) {
      if (x < 0 || x >= 540) continue;
      EXPECT_TRUE(Near(PixelAt(x, y), kBackdrop, 4)) << c.shot << ": and ends soon after them, at x " << x;
    }
  }
}

}  // namespace
}  // namespace message_test
