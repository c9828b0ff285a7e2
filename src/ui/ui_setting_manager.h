#pragma once

#include <string>

#include "engine/component.h"
#include "ui/url_opener.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine
class LanguageIcon;

// The settings dialog's view (built by BuildSettingsDialog): four switches, the language button
// with the current language's icon, the fan pages, the rate button and the version line. Every
// scene reference may be missing; what needs one skips it.
class UISettingManager final : public engine::Component {
 public:
  static constexpr float ToggleSeconds = 0.1f;  // real seconds a knob takes across its track

  // opener: how the fan pages open (or are only logged); icons: the languages' icons, which must
  // outlive the view.
  UISettingManager(UrlOpener opener, const LanguageIcon& icons) : LanguageIcon_(&icons), Opener_(opener) {}

  // Scene data.
  engine::Transform* TransformSettingHud_ = nullptr;  // the card
  std::string TwitterFanpage_;                        // the two fan pages' addresses
  std::string FacebookFanpage_;
  // Each switch: a knob inside its track, and the knob's picture.
  engine::Transform* TransformSound_ = nullptr;
  engine::Transform* TransformMusic_ = nullptr;
  engine::Transform* TransformNotification_ = nullptr;
  engine::Transform* TransformBatterySaver_ = nullptr;
  engine::Transform* TransformPanelSound_ = nullptr;
  engine::Transform* TransformPanelMusic_ = nullptr;
  engine::Transform* TransformPanelNotification_ = nullptr;
  engine::Transform* TransformPanelBatterySaver_ = nullptr;
  engine::Image* image_sound_button = nullptr;
  engine::Image* image_music_button = nullptr;
  engine::Image* image_notification_button = nullptr;
  engine::Image* image_battery_button = nullptr;
  const char* SpriteActiveButton_ = nullptr;    // the knob's art while its setting is on
  const char* SpriteDeActiveButton_ = nullptr;  // and while off
  engine::Text* LabelSettings_ = nullptr;
  engine::Text* LabelLanguage_ = nullptr;
  engine::Text* LabelMusic_ = nullptr;
  engine::Text* LabelSound_ = nullptr;
  engine::Text* label_battery_saver = nullptr;
  engine::Text* label_notification = nullptr;
  engine::Text* label_description_follow = nullptr;
  engine::Text* label_version = nullptr;
  engine::Text* label_rate_us = nullptr;
  const LanguageIcon* LanguageIcon_;
  engine::Image* IconLanguage_ = nullptr;  // the current language's icon

  // Places the switches without moving them and writes every label.
  void EnableHud();
  // Writes the labels, the version line and the current language's icon.
  void RefreshLanguage();

  // Button actions; each plays the tap sound first.
  // The sound and music switches: flip the setting and switch the sound service's channel.
  void SetSound();
  void SetMusic();
  // Flips whether local notifications may be scheduled.
  void InteractNotification();
  // Flips the battery saver: 30 frames per second while on, 60 while off.
  void InteractSaveBattery();
  // Opens the language picker (which closes this dialog: one dialog at a time).
  void OpenLanguage();
  void CloseHud();
  void OpenTwitterFanpage();
  void OpenFacebookFanpage();
  // The store-review prompt (StoreReview).
  void InteractRateUs();

 private:
  // The tap sound, then the saved setting read by isOn flipped through setOn and its knob slid;
  // returns the setting's new value.
  bool Flip(bool (*isOn)(), void (*setOn)(bool), engine::Transform* knob, const engine::Transform* track,
            engine::Image* image);
  // Puts a knob at its track's end for on (right) or off (left) and gives it its picture; with
  // isAnimation it slides there in ToggleSeconds, after finishing a slide under way.
  void PlaceToggle(engine::Transform* knob, const engine::Transform* track, engine::Image* image, bool on,
                   bool isAnimation);
  void PlaceToggles(bool isAnimation);
  void PlayTap() const;

  UrlOpener Opener_;
};
