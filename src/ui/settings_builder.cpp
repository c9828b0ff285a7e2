/*
 * Assembles two dialogs from shared widget helpers: the settings card and the language picker.
 * Each builder makes a dialog frame, puts the view component on the frame's object, fills the
 * view's public fields with pointers to the widgets it creates, and connects the frame's events
 * last. SettingsBuilder lays out the settings card line by line, and a table of member pointers
 * drives its four switches. The picker instead hands its view a function that makes one row, then
 * asks for the rows. Positions are offsets from the card's centre, converted by the frame's At
 * even for nested widgets.
 */
#include "ui/settings_builder.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "ui/copy_button.h"
#include "ui/dialog_art.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_widgets.h"
#include "ui/hud_widgets.h"
#include "ui/language_art.h"
#include "ui/panel_widgets.h"
#include "ui/setting_art.h"
#include "ui/setting_manager.h"
#include "ui/ui_language_manager.h"
#include "ui/ui_setting_manager.h"
#include "ui/web_pages.h"

namespace {

using engine::Color;
using engine::Vec2;
using namespace hud_widgets;

// The settings card, and its lines from the top down (offsets from the card's centre, y down).
constexpr Vec2 SettingsCard{460, 760};
// Rows stand 80 apart (-270, -190, -110, -30, then the language row at 50), so a height of 68
// leaves a gap of 12.
constexpr Vec2 SettingsRowSize{412, 68};
constexpr float RowIconX = -170;
constexpr float RowIconSize = 44;
constexpr float RowLabelX = -140;  // the labels' left edge
constexpr float RowLabelWidth = 196;
constexpr float SwitchX = 136;
constexpr Vec2 TrackSize{112, 52};
// Leaves 3 above and below inside the 52 high track, and (112 - 46) / 2 = 33 of travel to each
// side of its centre.
constexpr float KnobSize = 46;
constexpr float LanguageRowY = 50;
constexpr Vec2 LanguageButton{150, 56};
constexpr float LanguageButtonX = 116;
constexpr float FollowY = 128;
constexpr float FanPageY = 192;
constexpr float FanPageSize = 68;
constexpr float FanPageX = 46;
constexpr float SettingsRateY = 274;
constexpr Vec2 RateButton{280, 66};
constexpr float VersionY = 340;

// The language picker's card: a title, then a row per language.
constexpr float PickerWidth = 420;
// The card's height and the first row's place are both derived from these, so changing one moves
// the rows and the edge together.
constexpr float PickerTop = 100;     // from the card's top edge to the first row's centre
constexpr float PickerBottom = 70;   // from the last row's centre to the card's bottom edge
constexpr float PickerRowStep = 92;
constexpr Vec2 PickerRow{340, 78};
constexpr Vec2 EmblemSize{72, 48};

// Text wraps at the label's own width: from -140 it ends at 56, short of the switch track, which
// starts at 136 - 56 = 80.
engine::TextStyle RowLabelStyle() {
  return {.size = 22, .weight = engine::FontWeight::Bold, .wrap_width = static_cast<int>(RowLabelWidth),
          .align = engine::TextAlign::Left, .outline = 2};
}

// One switch of the settings: its row, and where its parts go in the view.
struct SwitchRow {
  const char* name;
  const char* icon;
  float y;
  // Pointers to members of the view, not to objects: Switch applies them to its view with .* and
  // so fills whichever fields the row names.
  engine::Text* UISettingManager::*label;
  engine::Transform* UISettingManager::*track;
  engine::Transform* UISettingManager::*knob;
  engine::Image* UISettingManager::*knobImage;
  // The view's method that a tap on the track runs.
  void (UISettingManager::*flip)();
};

// The pointers in a column share one type, so a row that mixes two switches still compiles; check
// that its four fields and its method belong together. A new row also needs a free y on the card.
constexpr SwitchRow Switches[] = {
    {"Sound", setting_art::Sound, -270, &UISettingManager::LabelSound_, &UISettingManager::TransformPanelSound_,
     &UISettingManager::TransformSound_, &UISettingManager::image_sound_button, &UISettingManager::SetSound},
    {"Music", setting_art::Music, -190, &UISettingManager::LabelMusic_, &UISettingManager::TransformPanelMusic_,
     &UISettingManager::TransformMusic_, &UISettingManager::image_music_button, &UISettingManager::SetMusic},
    {"Notification", setting_art::Notification, -110, &UISettingManager::label_notification,
     &UISettingManager::TransformPanelNotification_, &UISettingManager::TransformNotification_,
     &UISettingManager::image_notification_button, &UISettingManager::InteractNotification},
    {"Battery Saver", setting_art::Battery, -30, &UISettingManager::label_battery_saver,
     &UISettingManager::TransformPanelBatterySaver_, &UISettingManager::TransformBatterySaver_,
     &UISettingManager::image_battery_button, &UISettingManager::InteractSaveBattery},
};

// Lives for one BuildSettingsDialog call and adds the card's lines. The widgets it creates are
// reached later through the pointers it leaves in the view, so handlers must capture the view and
// not the builder.
class SettingsBuilder {
 public:
  SettingsBuilder(engine::Engine& engine, DialogFrame& frame, UISettingManager& view)
      : engine_(engine), frame_(frame), view_(view), card_(frame.content()) {}

  // A row plate with its icon and its label; returns the plate.
  engine::Transform& Row(const char* name, const char* icon, float y, engine::Text*& label) {
    // The plate is the parent of the icon, the label and whatever control the caller adds to the
    // row.
    engine::Transform& row =
        Panel(engine_, card_, name, dialog_art::Row, frame_.At({0, y}), SettingsRowSize, dialog_art::RowBorder)
            .transform();
    Picture(engine_, row, "Icon", icon, frame_.At({RowIconX, y}), {RowIconSize, RowIconSize});
    // Label is placed by its centre, so the left edge is turned into one: -140 + 196 / 2 = -42.
    // The reference parameter writes the new text straight into the caller's field, here a field
    // of the view.
    label = &Label(engine_, row, "Label", frame_.At({RowLabelX + RowLabelWidth / 2, y}),
                   {RowLabelWidth, SettingsRowSize.y}, RowLabelStyle(), panel_widgets::Caption);
    return row;
  }

  // Builds a row, then a track that is the button and a knob as the track's child. The method to
  // run is a value from the table, which is why the handler is a lambda and not the template form
  // of Add used for the language button.
  void Switch(const SwitchRow& switchRow) {
    engine::Transform& row = Row(switchRow.name, switchRow.icon, switchRow.y, view_.*switchRow.label);
    engine::Image& track = Picture(engine_, row, "Track", setting_art::Track, frame_.At({SwitchX, switchRow.y}), TrackSize);
    auto& button = track.gameObject().AddComponent<engine::Button>();
    // Copies the view's address and the method pointer, because the builder is gone by the time a
    // tap arrives.
    button.onClick.Add(&view_, [view = &view_, flip = switchRow.flip] { (view->*flip)(); });
    // Starts on the track's centre with the grey art, which is neither end position; the view
    // receives the transform and the image it needs to show the real state.
    engine::Image& knob =
        Picture(engine_, track.transform(), "Knob", setting_art::KnobOff, frame_.At({SwitchX, switchRow.y}), {KnobSize, KnobSize});
    view_.*switchRow.track = &track.transform();
    view_.*switchRow.knob = &knob.transform();
    view_.*switchRow.knobImage = &knob;
  }

  // Uses the same plate as the switches, with a button at the right in place of a track.
  void LanguageLine() {
    engine::Transform& row = Row("Language", setting_art::Language, LanguageRowY, view_.LabelLanguage_);
    engine::Button& button = dialog_widgets::SinkingButton(engine_, row, "Choose Language", dialog_art::ButtonBlue,
                                                           frame_.At({LanguageButtonX, LanguageRowY}), LanguageButton,
                                                           dialog_art::ButtonBorder);
    button.onClick.Add<&UISettingManager::OpenLanguage>(&view_);
    const Vec2 at = frame_.At({LanguageButtonX, LanguageRowY});
    // Created without art, since the emblem depends on the current language; the view keeps the
    // pointer so that it can be set later. The size is 72 x 48 scaled by 0.8, about 58 x 38, which
    // leaves room for the chevron at the right.
    engine::Image& emblem = Picture(engine_, button.transform(), "Icon", nullptr, at + Vec2{-18, -2}, EmblemSize * 0.8f);
    emblem.raycastTarget = false;
    view_.IconLanguage_ = &emblem;
    Picture(engine_, button.transform(), "More", setting_art::Chevron, at + Vec2{48, -2}, {26, 26}).raycastTarget = false;
  }

  // The caption and, below it, two round-numbered squares side by side that differ in art, icon
  // and the view method they run.
  void Follow() {
    view_.label_description_follow = &Label(
        engine_, card_, "Follow", frame_.At({0, FollowY}), {400, 50},
        {.size = 21, .weight = engine::FontWeight::Bold, .wrap_width = 400, .outline = 2}, panel_widgets::Caption);
    // The outer lambda captures by reference, as it is called only inside Follow. The click
    // handler inside it outlives this call and therefore copies the view's address and the method
    // pointer.
    const auto page = [&](const char* name, const char* art, const char* icon, float x, void (UISettingManager::*open)()) {
      engine::Button& button = dialog_widgets::SinkingButton(engine_, card_, name, art, frame_.At({x, FanPageY}),
                                                             {FanPageSize, FanPageSize}, dialog_art::ButtonBorder);
      button.onClick.Add(&view_, [view = &view_, open] { (view->*open)(); });
      Picture(engine_, button.transform(), "Icon", icon, frame_.At({x, FanPageY - 2}), {44, 44}).raycastTarget = false;
    };
    // Centres at -46 and 46 with a width of 68 leave 24 between the two buttons.
    page("Twitter Fan Page", dialog_art::ButtonOrange, setting_art::Follow, -FanPageX, &UISettingManager::OpenTwitterFanpage);
    page("Facebook Fan Page", dialog_art::ButtonBlue, setting_art::Talk, FanPageX, &UISettingManager::OpenFacebookFanpage);
  }

  void Rate() {
    engine::Button& button =
        dialog_widgets::SinkingButton(engine_, card_, "Rate Us", dialog_art::ButtonGreen, frame_.At({0, SettingsRateY}),
                                      RateButton, dialog_art::ButtonBorder);
    button.onClick.Add<&UISettingManager::InteractRateUs>(&view_);
    // The star's centre is -140 + 30 = -110, so it ends at -92; the label, 200 wide around 20,
    // starts at -80 and clears it.
    Picture(engine_, button.transform(), "Star", setting_art::Star,
            frame_.At({-RateButton.x / 2 + 30, SettingsRateY - 2}), {36, 36})
        .raycastTarget = false;
    view_.label_rate_us = &Label(engine_, button.transform(), "Label", frame_.At({20, SettingsRateY - 2}),
                                 {200, RateButton.y}, Bold(25), engine::kWhite);
  }

  void Version() {
    engine::Text& version = Label(engine_, card_, "Version", frame_.At({0, VersionY}), {400, 30},
                                  {.size = 16, .weight = engine::FontWeight::Regular}, panel_widgets::Quiet);
    // The text object is its own tap target: it gets a button and then a CopyButton, which is
    // handed this same text. No string is set here; the view holds the label.
    version.gameObject().AddComponent<engine::Button>();
    version.gameObject().AddComponent<CopyButton>(version);
    view_.label_version = &version;
  }

 private:
  // References only: the engine, the frame and the view must exist before the builder and outlast
  // it.
  engine::Engine& engine_;
  DialogFrame& frame_;
  UISettingManager& view_;
  engine::Transform& card_;
};

// One language's button: a face, the language's emblem, its name and the mark of the current one.
UILanguageManager::LanguageButton PickerRowTemplate(engine::Engine& engine, engine::Transform& group) {
  // Parts are placed from the group's position at the time of the call. BuildLanguagePicker puts
  // the group on the first row's centre, so a new row starts there.
  const Vec2 centre = group.position();
  engine::Button& button = dialog_widgets::SinkingButton(engine, group, "Language", dialog_art::ButtonBlue, centre,
                                                         PickerRow, dialog_art::ButtonBorder);
  // The current language is shown as chosen, not greyed out as a button that does not work.
  button.disabledTint = engine::kWhite;
  engine::Transform& face = button.transform();
  // The emblem spans -150 to -78 from the row's centre, the name -67 to 103 and the mark 116 to
  // 156, inside the face's half width of 170.
  Picture(engine, face, "Icon", nullptr, centre + Vec2{-PickerRow.x / 2 + 56, -2}, EmblemSize).raycastTarget = false;
  Label(engine, face, "Name", centre + Vec2{18, -2}, {170, PickerRow.y},
        {.size = 26, .weight = engine::FontWeight::Bold, .align = engine::TextAlign::Left, .outline = 2});
  engine::Image& mark =
      Picture(engine, face, "Current", language_art::Current, centre + Vec2{PickerRow.x / 2 - 34, -2}, {40, 40});
  mark.raycastTarget = false;
  // The code stays empty because the template does not know which language the row is for. The
  // face is the image on the button's own object, not one of the child pictures.
  return {.code = {}, .button = &button, .face = face.gameObject().GetComponent<engine::Image>(),
          .current_mark = &mark.transform()};
}

}  // namespace

SettingManager& BuildSettingsDialog(engine::Engine& engine, engine::GameObject& managers, const WebPages& pages,
                                    const LanguageIcon& icons) {
  // The title is passed as a member pointer and not as text, so it can be looked up again when the
  // language changes.
  DialogFrame& frame =
      BuildDialogFrame(engine, {.name = "Settings", .size = SettingsCard, .title = &ApplicationLanguage::Text_label_settings});
  auto& view = frame.gameObject().AddComponent<UISettingManager>(UrlOpener(pages.openInBrowser), icons);
  view.TransformSettingHud_ = &frame.content();
  view.TwitterFanpage_ = pages.twitter;
  view.FacebookFanpage_ = pages.facebook;
  // The view gets the names of both knob pictures because the knob's art changes with the switch's
  // state.
  view.SpriteActiveButton_ = setting_art::KnobOn;
  view.SpriteDeActiveButton_ = setting_art::KnobOff;
  view.LabelSettings_ = frame.title();

  // The view must already exist, as each step below writes widget pointers into it.
  SettingsBuilder build(engine, frame, view);
  for (const SwitchRow& switchRow : Switches) build.Switch(switchRow);
  build.LanguageLine();
  build.Follow();
  build.Rate();
  build.Version();

  // Connected after the widgets are in place, so these events cannot reach the view while its
  // fields are still unset.
  frame.onRefreshLanguage.Add<&UISettingManager::RefreshLanguage>(&view);
  frame.onCloseRequested.Add<&UISettingManager::CloseHud>(&view);
  return managers.AddComponent<SettingManager>(frame, view);
}

UILanguageManager& BuildLanguagePicker(engine::Engine& engine, const LanguageIcon& icons) {
  const ApplicationLanguage* language = ApplicationLanguage::InstanceAwake();
  const int count = language != nullptr ? language->GetSizeLanguage() : 0;
  // One row needs no step, so n rows add n - 1 of them: five languages give 100 + 70 + 92 * 4 =
  // 538. With no language service or no languages the count is 0, and the test keeps the height at
  // 170 instead of subtracting a step.
  const float height = PickerTop + PickerBottom + PickerRowStep * static_cast<float>(count > 0 ? count - 1 : 0);
  DialogFrame& frame = BuildDialogFrame(
      engine, {.name = "Language", .size = {PickerWidth, height}, .title = &ApplicationLanguage::Text_label_language});
  auto& picker = frame.gameObject().AddComponent<UILanguageManager>(frame, icons);
  picker.TransformHub_ = &frame.content();
  picker.LabelLanguage_ = frame.title();
  // Measured from the card's centre: for a height of 538 the first row is at 100 - 269 = -169, and
  // a fifth row at 199 leaves 70 to the bottom edge.
  picker.GroupButtonLanguage_ = &Node(engine, frame.content(), "Languages", frame.At({0, PickerTop - height / 2})).transform();
  // The picker keeps this function, and it refers to the engine, so the engine must outlive the
  // picker.
  picker.TransformButtonLanguage_ = [&engine](engine::Transform& group) { return PickerRowTemplate(engine, group); };
  // Comes after the group and the row template are set, because the rows are made from them.
  picker.InitButton(PickerRowStep);
  frame.onRefreshLanguage.Add<&UILanguageManager::RefreshLanguage>(&picker);
  frame.onCloseRequested.Add<&UILanguageManager::Close>(&picker);
  return picker;
}
