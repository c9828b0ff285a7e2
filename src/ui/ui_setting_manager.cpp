/*
 * Keeps the settings dialog in step with the saved settings and carries out its buttons. The four
 * switches share one path: Flip changes the setting and slides the knob, then the caller passes
 * the new value on where something must react at once, such as the sound channels or the frame
 * rate. Opening the dialog takes the other way, reading each setting afresh and placing the knobs
 * without a slide. Closing goes through SettingManager, not through the view itself.
 */
#include "ui/ui_setting_manager.h"

#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/contains.h"
#include "foundation/game_config.h"
#include "foundation/language_enums.h"
#include "foundation/player_data.h"
#include "foundation/version.h"
#include "services/store_review.h"
#include "ui/language_icon.h"
#include "ui/setting_manager.h"
#include "ui/sound_manager_extension.h"
#include "ui/ui_language_manager.h"
#include "ui/view_parts.h"
#include "ui/web_pages.h"

namespace {

using view_parts::SetText;

// An element without a UIRect counts as zero wide. The pointer itself must not be null;
// PlaceToggle checks it first.
float WidthOf(const engine::Transform* element) {
  const auto* rect = element->gameObject().GetComponent<engine::UIRect>();
  return rect != nullptr ? rect->size.x : 0.0f;
}

}  // namespace

void UISettingManager::EnableHud() {
  // No slide here, so the dialog opens with its knobs already in place.
  PlaceToggles(false);
  RefreshLanguage();
}

void UISettingManager::RefreshLanguage() {
  SetText(LabelLanguage_, ApplicationLanguage::Text_label_language);
  SetText(LabelMusic_, ApplicationLanguage::Text_label_music);
  SetText(LabelSettings_, ApplicationLanguage::Text_label_settings);
  SetText(LabelSound_, ApplicationLanguage::Text_label_sound);
  SetText(label_description_follow, ApplicationLanguage::Text_description_follow_and_talk_us);
  SetText(label_battery_saver, ApplicationLanguage::Text_label_battery_saver);
  SetText(label_notification, ApplicationLanguage::Text_label_notification);
  SetText(label_rate_us, ApplicationLanguage::Text_label_rate_me);
  SetText(label_version, engine::Format(GameConfig::VersionLabel, Version::version));
  if (IconLanguage_ != nullptr) {
    const char* icon = LanguageIcon_->GetIcon(LanguageEnums::GetLanguageId(PlayerData::DefaultLanguage));
    // Without an icon for the language, the former picture stays.
    if (icon != nullptr) IconLanguage_->art.Set(icon);
  }
}

void UISettingManager::SetSound() {
  // Flip asks for the tap before anything changes, so the tap that turns sound off is requested
  // while sound is still on. The channel is switched last, with the value just saved.
  SoundManagerExtension::SetStateSound(
      Flip(&Contains::IsSoundOn, &Contains::SetIsSoundOn, TransformSound_, TransformPanelSound_, image_sound_button));
}

void UISettingManager::SetMusic() {
  SoundManagerExtension::SetStateMusic(
      Flip(&Contains::IsMusicOn, &Contains::SetIsMusicOn, TransformMusic_, TransformPanelMusic_, image_music_button));
}

void UISettingManager::InteractNotification() {
  Flip(&Contains::IsNotificationOn, &Contains::SetIsNotificationOn, TransformNotification_,
       TransformPanelNotification_, image_notification_button);
}

void UISettingManager::InteractSaveBattery() {
  const bool on = Flip(&Contains::IsBatteryOn, &Contains::SetIsBatteryOn, TransformBatterySaver_,
                       TransformPanelBatterySaver_, image_battery_button);
  // Applied at once, so the new frame rate does not wait for a restart.
  time().targetFrameRate = ApplicationManager::TargetFrameRate(on);
}

// The setting is read once, before the write, so the saved value, the knob and the returned value
// cannot differ. The setting flips even when the knob, track or picture is missing.
bool UISettingManager::Flip(bool (*isOn)(), void (*setOn)(bool), engine::Transform* knob,
                            const engine::Transform* track, engine::Image* image) {
  PlayTap();
  const bool on = !isOn();
  setOn(on);
  PlaceToggle(knob, track, image, on, true);
  return on;
}

void UISettingManager::OpenLanguage() {
  PlayTap();
  if (UILanguageManager* picker = UILanguageManager::InstanceAwake()) {
    picker->EnableHud();
  } else {
    engine::LogWarning("UISettingManager > OpenLanguage(), log: no language picker in the scene");
  }
}

void UISettingManager::CloseHud() {
  PlayTap();
  if (SettingManager* manager = SettingManager::InstanceAwake()) manager->DisableHud();
}

void UISettingManager::OpenTwitterFanpage() {
  PlayTap();
  // The result is dropped because ShowWebPage itself tells the player about a page that failed to
  // open.
  ShowWebPage(Opener_, TwitterFanpage_);
}

void UISettingManager::OpenFacebookFanpage() {
  PlayTap();
  ShowWebPage(Opener_, FacebookFanpage_);
}

void UISettingManager::InteractRateUs() {
  PlayTap();
  // The reward program's rate pop-up, once it is in the game, asks through the same prompt.
  if (const StoreReview* review = StoreReview::InstanceAwake()) {
    review->RequestReview();
  } else {
    engine::LogWarning("UISettingManager > InteractRateUs(), log: no store review in the scene");
  }
}

void UISettingManager::PlaceToggles(bool isAnimation) {
  PlaceToggle(TransformSound_, TransformPanelSound_, image_sound_button, Contains::IsSoundOn(), isAnimation);
  PlaceToggle(TransformMusic_, TransformPanelMusic_, image_music_button, Contains::IsMusicOn(), isAnimation);
  PlaceToggle(TransformNotification_, TransformPanelNotification_, image_notification_button,
              Contains::IsNotificationOn(), isAnimation);
  PlaceToggle(TransformBatterySaver_, TransformPanelBatterySaver_, image_battery_button, Contains::IsBatteryOn(),
              isAnimation);
}

void UISettingManager::PlaceToggle(engine::Transform* knob, const engine::Transform* track, engine::Image* image,
                                   bool on, bool isAnimation) {
  if (knob != nullptr && track != nullptr) {
    // The knob's travel to either side of the track's centre, from which its local x is measured.
    // A track of 100 and a knob of 40 give 30, so on is x = 30 and off is x = -30, each flush with
    // an end.
    const float half = (WidthOf(track) - WidthOf(knob)) / 2;
    const float x = on ? half : -half;
    if (isAnimation) {
      // A quick second tap finishes the first slide, so two tweens never pull the knob in opposite
      // directions.
      tweens().Complete(knob->gameObject());
      // SetUpdate(true) runs the slide on real time, so it also works while game time is stopped.
      tweens().LocalMoveX(knob->gameObject(), x, ToggleSeconds).SetUpdate(true);
    } else {
      // A slide still running would otherwise carry the knob away from the place set next.
      tweens().Kill(knob->gameObject());
      knob->SetLocalPosition({x, knob->localPosition().y});
    }
  }
  // Kept apart from the placing above, so the picture still shows the state when the knob or track
  // is missing.
  if (image != nullptr) {
    const char* art = on ? SpriteActiveButton_ : SpriteDeActiveButton_;
    if (art != nullptr) image->art.Set(art);
  }
}

void UISettingManager::PlayTap() const { SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton); }
