#pragma once
// The game's message overlays on a headless screen, with the texts they read, the sounds they ask
// for, and helpers to let time pass and to look at an overlay.

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/scene_fixture.h"
#include "engine/transform.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "foundation/player_data.h"
#include "ui/message_manager.h"
#include "ui/ui_message_manager.h"
#include "ui/ui_message_manager_art.h"
#include "ui/ui_message_manager_builder.h"

namespace message_test {

inline constexpr const char* kStoreUrl = "https://store.example/squadron";

class MessageFixture : public engine::test_support::SceneFixture {
 public:
  MessageFixture() {
    PlayerData::Load();
    ApplicationLanguage::Text_description_rate_me = "Enjoying the game? Rate us!";
    ApplicationLanguage::Text_label_rate_now = "Rate now";
    ApplicationLanguage::Text_label_later = "Later";
    ApplicationLanguage::Text_label_update_now = "Update now";
    RegisterMessageArt(art_);
    MessageOverlayOptions options;
    options.store = {.url = kStoreUrl, .openInBrowser = false};
    manager = &AddMessageOverlays(engine_, options);
    view = manager->gameObject().GetComponent<UIMessageManager>();
    MessageManager::OnPlaySound.Add(this, [this](AudioEnums::SoundId id) { sounds.push_back(id); });
  }
  ~MessageFixture() override { MessageManager::OnPlaySound.Remove(this); }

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

  int SoundCount(AudioEnums::SoundId id) const {
    int count = 0;
    for (AudioEnums::SoundId played : sounds) count += played == id ? 1 : 0;
    return count;
  }

  MessageManager* manager = nullptr;
  UIMessageManager* view = nullptr;
  std::vector<AudioEnums::SoundId> sounds;
};

}  // namespace message_test
