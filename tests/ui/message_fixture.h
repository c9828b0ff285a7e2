#pragma once
// The game's message overlays on a headless screen, with the texts they read, the sounds they
// play through the sound service, and helpers to let time pass and to look at an overlay.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/clip.h"
#include "engine/audio/mixer.h"
#include "engine/engine_services.h"
#include "engine/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/transform.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "foundation/player_data.h"
#include "sound_test_fixture.h"
#include "ui/message_manager.h"
#include "ui/sound_manager.h"
#include "ui/sound_properties.h"
#include "ui/sound_register.h"
#include "ui/ui_message_manager.h"
#include "ui/ui_message_manager_art.h"
#include "ui/ui_message_manager_builder.h"

namespace message_test {

inline constexpr const char* kStoreUrl = "https://store.example/squadron";

// A sound device that did not open, made before the scene so that it outlives the sound service's
// objects. Every id the overlays play has one long clip named for it, so that what is playing tells
// which sounds were asked for.
class SilentSoundDevice {
 protected:
  static constexpr float ClipSeconds = 30.0f;  // longer than any test waits
  static constexpr int ClipRate = 8000;

  static std::string ClipName(AudioEnums::SoundId id) { return "sound " + std::to_string(static_cast<int>(id)); }
  static std::vector<SoundProperties> OverlaySounds() {
    std::vector<SoundProperties> rows;
    for (AudioEnums::SoundId id : {AudioEnums::SoundId::TapOnButton, AudioEnums::SoundId::NoticeMissionCompleted}) {
      rows.push_back({.SoundId = id,
                      .AudioClip = std::make_shared<const engine::Clip>(engine::Clip{
                          .name = ClipName(id),
                          .sample_rate = ClipRate,
                          .samples = std::vector<float>(static_cast<std::size_t>(ClipSeconds * ClipRate), 0.1f)})});
    }
    return rows;
  }

  QuietPresentationWarnings quiet_;
  engine::AudioDevice device_{{.device_name = "no such output", .driver = "dummy"}};
};

class MessageFixture : private SilentSoundDevice, public engine::test_support::SceneFixture {
 public:
  MessageFixture() {
    PlayerData::Load();
    ApplicationLanguage::Text_description_rate_me = "Enjoying the game? Rate us!";
    ApplicationLanguage::Text_label_rate_now = "Rate now";
    ApplicationLanguage::Text_label_later = "Later";
    ApplicationLanguage::Text_label_update_now = "Update now";
    RegisterMessageArt(art_);
    manager = &AddMessageOverlays(engine_);
    view = manager->gameObject().GetComponent<UIMessageManager>();
    engine::GameObject& sound = engine::CreateObject(engine_, "Sound");
    sound.AddComponent<SoundManager>(device_);
    sound.AddComponent<SoundRegister>(OverlaySounds(), std::vector<MusicProperties>{});
  }

  // Plays whole frames until about `seconds` of game time have passed.
  void Wait(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / engine::test_support::kFrameSeconds));
    for (int i = 0; i < frames; ++i) Step();
  }

  const UIMessageManagerParts& parts() const { return view->Parts(); }
  static bool Shown(const engine::Transform* overlay) { return overlay->gameObject().activeInHierarchy(); }
  // The centre of an element on screen, to tap it.
  static engine::Vec2 CentreOf(const engine::Transform& element) { return element.position(); }

  bool MessageShown() const { return Shown(parts().TransformMessageHud_); }
  bool NoticeShown() const { return Shown(parts().TransformNoticeHud_); }
  bool ForceShown() const { return Shown(parts().TransformForceGroup_); }
  bool RateShown() const { return Shown(parts().transform_rate_hud); }
  std::string MessageText() const { return parts().MessageText_->text(); }

  // How many times the sound service is playing the id's sound.
  int SoundCount(AudioEnums::SoundId id) { return device_.Lock()->PlayingSounds(ClipName(id)); }
  int SoundsPlaying() { return device_.Lock()->PlayingSounds(); }

  MessageManager* manager = nullptr;
  UIMessageManager* view = nullptr;
};

}  // namespace message_test
