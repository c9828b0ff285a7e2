/*
 * Drives the settings dialog and the language picker by taps and the back key, over a live board.
 * Most checks compare three views of the same state: what the widgets show, which dialog the
 * application holds open, and whether the board accepts touches. The ways to close and the four
 * switches are tables of member pointers, so one test body serves every row. Settings are checked
 * both through their getters and in the stored preferences.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/contains.h"
#include "foundation/player_data.h"
#include "dialog_fixture.h"
#include "ui/language_art.h"
#include "ui/setting_art.h"

namespace dialog_test {
namespace {

using SettingsDialog = DialogsOverBoard;

// The frame, the application's open dialog and the board's touch must change together. Touch is
// checked before opening as well, so that its loss can be put down to the dialog.
TEST_F(SettingsDialog, TheHudButtonOpensItOverTheBoardWhoseTouchStopsUntilItCloses) {
  ASSERT_TRUE(TouchReady());
  EXPECT_FALSE(hud->panel_buttons[HudPanelIndex(HudPanel::Settings)].button->greyed);
  OpenSettings();
  EXPECT_TRUE(settings().frame().IsOpen());
  EXPECT_EQ(app().OpenDialog(), &settings());
  EXPECT_TRUE(app().IsDialogEnable);
  EXPECT_FALSE(TouchReady());
  EXPECT_EQ(view().LabelSound_->text(), "Sound");
  EXPECT_EQ(view().label_version->text(), "v1.0 Squadron: merge, fly, defend");
  EXPECT_EQ(view().IconLanguage_->art.name(), language_art::English);

  TapAndSettle(CentreOf(view().label_description_follow->transform()));
  EXPECT_TRUE(settings().frame().IsOpen()) << "a tap on the card is no tap outside";
}

// One way to close the dialog, given as a method of the fixture.
struct CloseCase {
  const char* name;
  // Called on the running test with this->*, which works because SettingsClosing derives from
  // DialogsOverBoard.
  void (DialogsOverBoard::*close)();
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of CloseCase. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class SettingsClosing : public DialogsOverBoard, public testing::WithParamInterface<CloseCase> {};

// Whatever the way out, the same state must be left behind: no open dialog, touch restored and the
// frame gone from view.
TEST_P(SettingsClosing, ClosesAndGivesTheBoardItsTouchBack) {
  OpenSettings();
  // Opening the dialog may already have counted taps, so only the increase from here on is
  // compared.
  const int tapsBefore = Taps();
  (this->*GetParam().close)();
  EXPECT_FALSE(settings().frame().IsOpen());
  EXPECT_EQ(app().OpenDialog(), nullptr);
  EXPECT_FALSE(app().IsDialogEnable);
  EXPECT_TRUE(TouchReady());
  EXPECT_GT(Taps(), tapsBefore) << "closing sounds like any button";
  EXPECT_FALSE(Shown(settings().frame())) << "the pop-out is over";
  Back();
  EXPECT_FALSE(Shown(settings().frame())) << "the back key with no dialog open opens nothing";
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryWay, SettingsClosing,
                         testing::Values(CloseCase{"CloseButton", &DialogsOverBoard::TapCloseButton},
                                         CloseCase{"TapOutside", &DialogsOverBoard::TapOutside},
                                         CloseCase{"BackKey", &DialogsOverBoard::Back}),
                         [](const testing::TestParamInfo<CloseCase>& each) { return std::string(each.param.name); });

// One switch of the dialog: where it is, the setting it flips and what the setting changes.
struct SwitchCase {
  const char* name;
  // The widgets are pointers to members of UISettingManager. They are looked up on the view only
  // once the test runs, because no dialog exists when the table is built.
  engine::Transform* UISettingManager::*track;
  engine::Transform* UISettingManager::*knob;
  engine::Image* UISettingManager::*knobImage;
  // The preferences key under which the switch is stored, as 1 for on and 0 for off.
  const char* key;
  // The value expected before any tap. It is asserted first, so a changed default fails there and
  // not somewhere in the loop.
  bool startsOn;
  // Reads the setting itself, apart from the stored number and from the effect.
  bool (*read)();
  bool (DialogsOverBoard::*effectOn)();  // the effect of the setting, which must follow it
};

void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

class SettingsSwitches : public DialogsOverBoard, public testing::WithParamInterface<SwitchCase> {};

// Checks each tap twice: at once for the setting and the stored number, and after the slide for
// the knob's place, its picture and the effect.
TEST_P(SettingsSwitches, ATapFlipsTheSavedSettingItsEffectAndSlidesTheKnob) {
  const SwitchCase& c = GetParam();
  OpenSettings();
  const engine::Transform& track = *(view().*c.track);
  const engine::Transform& knob = *(view().*c.knob);
  // The knob's centre may travel half the difference of the two widths before its edge meets the
  // track's edge. With a track 100 wide and a knob 40 wide that is 30, so on lies at +30 and off
  // at -30.
  const float end = (track.gameObject().GetComponent<engine::Image>()->size.x -
                     knob.gameObject().GetComponent<engine::Image>()->size.x) /
                    2;
  ASSERT_EQ(c.read(), c.startsOn);
  EXPECT_FLOAT_EQ(knob.localPosition().x, c.startsOn ? end : -end) << "placed as saved, without a slide";
  EXPECT_EQ((this->*c.effectOn)(), c.startsOn);

  // Away from the starting value and back again, so both directions are tested and the setting
  // ends as it began. For the battery saver this is on, then off.
  for (const bool on : {!c.startsOn, c.startsOn}) {
    TapScreen(track.position());
    EXPECT_EQ(c.read(), on);
    EXPECT_EQ(SavedInt(c.key), on ? 1 : 0);
    EXPECT_NE(knob.localPosition().x, on ? end : -end) << "the knob slides, it does not jump";
    // Sound and music fade over FadeSeconds and are muted only at the end, so the effect can be
    // read only after that. The extra tenth covers the last frame.
    PlaySeconds(SoundManager::FadeSeconds + 0.1f);
    EXPECT_FLOAT_EQ(knob.localPosition().x, on ? end : -end);
    EXPECT_EQ((view().*c.knobImage)->art.name(), on ? setting_art::KnobOn : setting_art::KnobOff);
    EXPECT_EQ((this->*c.effectOn)(), on);
  }
}

// The battery saver is the one row that starts off; the other three start on.
INSTANTIATE_TEST_SUITE_P(
    EverySwitch, SettingsSwitches,
    testing::Values(SwitchCase{"Sound", &UISettingManager::TransformPanelSound_, &UISettingManager::TransformSound_,
                               &UISettingManager::image_sound_button, "IsSoundOn", true, &Contains::IsSoundOn,
                               &DialogsOverBoard::SoundHeard},
                    SwitchCase{"Music", &UISettingManager::TransformPanelMusic_, &UISettingManager::TransformMusic_,
                               &UISettingManager::image_music_button, "IsMusicOn", true, &Contains::IsMusicOn,
                               &DialogsOverBoard::MusicHeard},
                    SwitchCase{"Notifications", &UISettingManager::TransformPanelNotification_,
                               &UISettingManager::TransformNotification_, &UISettingManager::image_notification_button,
                               "IsNotificationOn", true, &Contains::IsNotificationOn,
                               &DialogsOverBoard::NotificationsAllowed},
                    SwitchCase{"BatterySaver", &UISettingManager::TransformPanelBatterySaver_,
                               &UISettingManager::TransformBatterySaver_, &UISettingManager::image_battery_button,
                               "IsBatteryOn", false, &Contains::IsBatteryOn, &DialogsOverBoard::SavingBattery}),
    [](const testing::TestParamInfo<SwitchCase>& each) { return std::string(each.param.name); });

// Opening pages is off in this setup, so the log line naming the page is the evidence that a
// button reached the right address.
TEST_F(SettingsDialog, TheFanPagesAndTheRateButtonOpenTheirPagesOrSayWhereTheyWouldGo) {
  OpenSettings();
  // The capture has to exist before the first tap, or that button's message would be missed.
  engine::LogCapture log;
  const engine::Transform& card = *view().TransformSettingHud_;
  // The buttons are found by their object names below the card, so renaming one in the layout
  // breaks this loop.
  for (const char* button : {"Twitter Fan Page", "Facebook Fan Page", "Rate Us"}) {
    TapAndSettle(card.Find(button)->position());
  }
  for (const char* page : {kTwitterPage, kFacebookPage, message_test::kStoreUrl}) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, std::string("Page not opened (opening pages is off): ") + page))
        << page;
  }
  EXPECT_TRUE(settings().frame().IsOpen()) << "the dialog stays for the next button";
}

// Follows one language change through everything that shows text: the open picker, the HUD and the
// closed settings dialog. The saved language is checked in PlayerData and in the preferences.
TEST_F(SettingsDialog, TheLanguagePickerReplacesTheDialogAndAChoiceRewritesEveryOpenLabel) {
  OpenSettings();
  TapAndSettle(view().IconLanguage_->transform().position());
  EXPECT_FALSE(settings().frame().IsOpen()) << "one dialog at a time";
  EXPECT_TRUE(pickerFrame().IsOpen());
  EXPECT_EQ(app().OpenDialog(), &picker());
  EXPECT_FALSE(TouchReady());

  ASSERT_EQ(picker().ListLanguages_.size(), 4u);
  // Looks a button up by its language code, so the order of the list does not matter. It throws
  // when there is none, since it has no button to return a reference to; GoogleTest reports that
  // as a failure of this test.
  const auto button = [this](const char* code) -> const UILanguageManager::LanguageButton& {
    for (const auto& item : picker().ListLanguages_) {
      if (item.code == code) return item;
    }
    throw std::runtime_error(std::string("no button for ") + code);
  };
  EXPECT_FALSE(button("en").button->interactable) << "the language in use cannot be chosen again";
  EXPECT_TRUE(button("en").current_mark->gameObject().activeSelf());
  // A tap on the disabled button must leave the language as it is.
  TapAndSettle(button("en").button->transform().position());
  EXPECT_EQ(ApplicationLanguage::Instance->CurrentLanguage(), "en");

  // Held by reference across the change, so the later check sees the same label rewritten and not
  // a new one.
  const engine::Text& settingsCaption = *hud->panel_buttons[HudPanelIndex(HudPanel::Settings)].label;
  ASSERT_EQ(settingsCaption.text(), "Settings");
  TapAndSettle(button("de").button->transform().position());
  EXPECT_EQ(PlayerData::DefaultLanguage, "de");
  EXPECT_EQ(engine::PreferencesOf(scene.engine).GetString("PlayerLanguage", ""), "de");
  EXPECT_EQ(picker().LabelLanguage_->text(), "Sprache") << "the open picker's own title";
  EXPECT_EQ(settingsCaption.text(), "Optionen") << "and the HUD's labels";
  // This word is the same before and after the change; the battery label below is the one that
  // shows the hidden dialog was rewritten.
  EXPECT_EQ(view().LabelSound_->text(), "Sound");
  EXPECT_EQ(view().label_battery_saver->text(), "Akku sparen") << "the hidden dialog is ready in German too";
  EXPECT_FALSE(button("de").button->interactable);
  EXPECT_TRUE(button("en").button->interactable);
  EXPECT_FALSE(button("en").current_mark->gameObject().activeSelf());

  // Back from the picker leads to the board and not to the settings, so the dialog is opened anew
  // to check its flag and title.
  Back();
  EXPECT_FALSE(pickerFrame().IsOpen());
  EXPECT_TRUE(TouchReady());
  OpenSettings();
  EXPECT_EQ(view().IconLanguage_->art.name(), language_art::German);
  EXPECT_EQ(view().LabelSettings_->text(), "Optionen");
}

}  // namespace
}  // namespace dialog_test
