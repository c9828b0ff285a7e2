#include <gtest/gtest.h>

#include "engine/render/canvas.h"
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

}  // namespace
}  // namespace message_test
