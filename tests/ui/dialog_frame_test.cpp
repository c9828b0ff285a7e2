/*
 * Checks how dialog frames, the dialog queue and the board's touch work together. Small test
 * panels are built on the full dialog scene, requested through the queue or opened directly, and
 * closed by the back key, a tap outside or a direct call. The tests then read who is open, who
 * still waits and whether the board takes touches. Closing a dialog needs some frames to play
 * before the next one in the queue is up, so the order of waits matters.
 */
#include "ui/dialog_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dialog_fixture.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "ui/hud_widgets.h"

namespace dialog_test {
namespace {

// The smallest panel: a frame with one localised line, opened and closed through it.
class TestPanel final : public engine::Component, public IDialog {
 public:
  explicit TestPanel(DialogFrame& frame) : frame_(&frame) {}
  void EnableHud() override {
    // Counts each opening, so a test can tell a panel that never opened from one that opened and
    // closed again.
    ++opened;
    // The panel hands itself over as the open dialog; app().OpenDialog() returns this same pointer
    // while the panel is up.
    frame_->Open(*this);
  }
  void DisableHud() override { frame_->Close(*this); }
  DialogFrame& frame() const { return *frame_; }

  int opened = 0;

 private:
  DialogFrame* frame_;
};

class DialogFrameTest : public DialogsOverBoard {
 protected:
  // The panel component sits on the frame's own game object, so destroying that object takes both
  // away together. The returned reference is dead after that.
  TestPanel& MakePanel(const std::string& name) {
    DialogFrame& frame = BuildDialogFrame(
        scene.engine, {.name = name, .size = {300, 300}, .title = &ApplicationLanguage::Text_label_shop});
    engine::Text& line =
        hud_widgets::Label(scene.engine, frame.content(), "Line", frame.At({0, 0}), {200, 40}, hud_widgets::Bold(20));
    frame.Localise(line, ApplicationLanguage::Text_label_buy);
    lines.push_back(&line);
    return frame.gameObject().AddComponent<TestPanel>(frame);
  }
  DialogQueue& queue() const { return *DialogQueue::Instance; }

  // One label per MakePanel call, in the order of the calls.
  std::vector<engine::Text*> lines;
};

TEST_F(DialogFrameTest, QueuedPanelsWaitForTheOpenDialogAndOpenOneAtATimeInTheirOrder) {
  TestPanel& levelUp = MakePanel("Level Up");
  TestPanel& unlock = MakePanel("Unlock");
  OpenSettings();
  queue().Request(levelUp);
  queue().Request(unlock);
  // The third request repeats a panel that already waits, so the count stays at two and Level Up
  // keeps its place ahead of Unlock.
  queue().Request(levelUp);
  EXPECT_EQ(queue().WaitingCount(), 2) << "a panel that waits keeps its place, once";
  PlaySeconds(2.0f);
  EXPECT_EQ(levelUp.opened, 0) << "nothing opens over the settings";
  EXPECT_TRUE(settings().frame().IsOpen());

  // Closes the settings, which lets the first waiting panel open within the time Back plays.
  Back();
  EXPECT_EQ(levelUp.opened, 1);
  EXPECT_TRUE(levelUp.frame().IsOpen());
  EXPECT_EQ(app().OpenDialog(), &levelUp);
  EXPECT_FALSE(TouchReady());
  EXPECT_EQ(unlock.opened, 0) << "never two at once";

  // Without a close handler, the tap outside closes through the panel's DisableHud.
  TapOutside();
  // TapOutside has already played the opening time; this adds the closing time, so that Unlock has
  // had its turn.
  PlaySeconds(DialogFrame::CloseSeconds);
  EXPECT_FALSE(levelUp.frame().IsOpen());
  EXPECT_EQ(unlock.opened, 1);
  EXPECT_EQ(app().OpenDialog(), &unlock);
  EXPECT_EQ(queue().WaitingCount(), 0);

  Back();
  EXPECT_EQ(app().OpenDialog(), nullptr);
  EXPECT_TRUE(TouchReady());
}

TEST_F(DialogFrameTest, ARequestOnAFreeScreenOpensAtOnceAndAGoneDialogIsSkipped) {
  TestPanel& offline = MakePanel("Offline");
  TestPanel& gone = MakePanel("Gone");
  TestPanel& next = MakePanel("Next");
  queue().Request(offline);
  EXPECT_EQ(offline.opened, 1) << "the offline earnings at start do not wait for a frame";
  queue().Request(gone);
  queue().Request(next);
  // Destroyed while it waits behind Offline. The queue has to pass over it and still reach Next,
  // without calling into the dead panel.
  engine::Destroy(gone.gameObject());
  Back();
  PlaySeconds(DialogFrame::CloseSeconds);
  EXPECT_EQ(next.opened, 1);
  EXPECT_EQ(app().OpenDialog(), &next);
}

TEST_F(DialogFrameTest, LabelsFollowTheLanguageAlsoWhileHiddenAndAClosedPanelLeavesTheTouchAlone) {
  TestPanel& panel = MakePanel("Shop");
  ASSERT_EQ(lines[0]->text(), "Buy");
  ASSERT_TRUE(ApplicationLanguage::Instance->ChangeLanguage("fr"));
  const nlohmann::json french =
      nlohmann::json::parse(engine::DataFiles(hud_test::ShippedDataFolder()).ReadText("lang/fr.json"));
  // The panel has not been opened yet, so the label was changed while hidden. The title is
  // compared after opening.
  EXPECT_EQ(lines[0]->text(), french["Text_label_buy"].get<std::string>());
  panel.EnableHud();
  EXPECT_EQ(panel.frame().title()->text(), french["Text_label_shop"].get<std::string>());

  // This first close gives back the panel's own hold on the touch. The hold taken next belongs to
  // someone else, and the second close must leave it in place.
  panel.DisableHud();
  scene.board->DisableTouch();  // another feature (the tutorial, say) holds the board
  panel.DisableHud();
  EXPECT_FALSE(TouchReady()) << "closing a closed panel again gives nobody's touch back";
}

}  // namespace
}  // namespace dialog_test
