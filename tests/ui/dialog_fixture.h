#pragma once
// The game's dialogs over the HUD and the board (hud_board_fixture.h), set up as the game scene sets
// them up: the dialog queue, the store review (on a test store page that is only logged), a sound
// service on a device that did not open (so that what plays and what is muted can be read), and the
// settings dialog with the language picker; plus helpers that drive them with the pointer and the
// back key, as a player would.

#include <cmath>
#include <string>
#include <vector>

#include "engine/data_files.h"
#include "engine/settings.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/audio/mixer.h"
#include "foundation/application_manager.h"
#include "foundation/contains.h"
#include "foundation/scene_setup.h"
#include "hud_board_fixture.h"
#include "message_fixture.h"
#include "services/store_review.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_queue.h"
#include "ui/setting_manager.h"
#include "ui/settings_setup.h"
#include "ui/sound_register.h"
#include "ui/ui_language_manager.h"
#include "ui/ui_setting_manager.h"
#include "ui/web_pages.h"

namespace dialog_test {

inline constexpr const char* kTwitterPage = "https://fans.example/first";
inline constexpr const char* kFacebookPage = "https://fans.example/second";

// The run's settings and what the set-up keeps for the scene, made before the scene and gone after it.
struct DialogSceneData {
  engine::Settings settings_{engine::SettingCatalog({WebPageSettingGroup()}),
                             {"--twitter-url", kTwitterPage, "--facebook-url", kFacebookPage, "--store-url",
                              message_test::kStoreUrl}};
  SceneKeep kept_;
};

class DialogsOverBoard : private DialogSceneData, private message_test::SilentSoundDevice, public hud_test::HudOverBoard {
 protected:
  DialogsOverBoard() {
    engine::GameObject& managers = engine::CreateObject(scene.engine, "Dialog Managers");
    managers.AddComponent<DialogQueue>();
    managers.AddComponent<StoreReview>(message_test::kStoreUrl, false);
    managers.AddComponent<SoundManager>(device_);
    managers.AddComponent<SoundRegister>(OverlaySounds(), std::vector<MusicProperties>{});
    const engine::DataFiles data(hud_test::ShippedDataFolder());
    SceneSetup setup(scene.engine, data, {.settings = &settings_, .headless = true}, kept_, managers);
    SetUpSettings(setup);
    scene.PlayFrames(1);
  }

  ApplicationManager& app() const { return *ApplicationManager::Instance; }
  SettingManager& settings() const { return *SettingManager::Instance; }
  UISettingManager& view() const { return settings().view(); }
  UILanguageManager& picker() const { return *UILanguageManager::Instance; }
  const DialogFrame& pickerFrame() const { return *picker().gameObject().GetComponent<DialogFrame>(); }

  // The HUD's settings button, as the player finds it.
  engine::Vec2 SettingsButton() const {
    return hud->panel_buttons[HudPanelIndex(HudPanel::Settings)].button->transform().position();
  }
  static engine::Vec2 CentreOf(const engine::Transform& element) { return element.position(); }
  // A point on the dimmed backdrop, off every card.
  static constexpr engine::Vec2 Outside{270, 940};

  // Taps, then plays until every pop-in and slide of the dialogs has ended.
  void TapAndSettle(engine::Vec2 at) {
    TapScreen(at);
    PlaySeconds(DialogFrame::OpenSeconds + 0.05f);
  }
  void OpenSettings() { TapAndSettle(SettingsButton()); }

  static bool Shown(const DialogFrame& frame) { return frame.IsShown(); }
  bool TouchReady() const { return scene.board->IsTouchReady(); }
  int Taps() { return device_.Lock()->PlayingSounds(ClipName(AudioEnums::SoundId::TapOnButton)); }
  int SavedInt(const char* key) { return engine::PreferencesOf(scene.engine).GetInt(key, -1); }

 public:
  // The three ways out of a dialog.
  void TapCloseButton() { TapAndSettle(settings().frame().closeButton().transform().position()); }
  void TapOutside() { TapAndSettle(Outside); }
  void Back() {
    engine::InputOf(scene.engine).FeedBack();
    PlaySeconds(DialogFrame::OpenSeconds + 0.05f);
  }

  // What each switch of the settings changes, as it stands.
  bool SoundHeard() { return !device_.Lock()->IsMuted(engine::AudioChannel::Sound); }
  bool MusicHeard() { return !device_.Lock()->IsMuted(engine::AudioChannel::Music); }
  bool NotificationsAllowed() { return Contains::IsNotificationOn(); }
  bool SavingBattery() { return engine::TimeOf(scene.engine).targetFrameRate == 30; }
};

}  // namespace dialog_test
