/*
 * Opens the HUD's panels. Each button's method names its panel and passes through OpenPanel, which
 * applies the same checks in the same order and reports whether the panel was opened. Methods with
 * a follow-up, such as clearing a notice or completing a tutorial step, do it only after a true
 * result.
 */
#include "foundation/application_manager.h"
#include "foundation/player_data.h"
#include "foundation/string_extensions.h"
#include "ui/toast.h"
#include "ui/tutorial_manager_extension.h"
#include "ui/ui_game_manager.h"

// A HUD that is not ready ignores the tap without a sound. After that the tap is heard even if it
// is refused, first for a panel that is not there and then for a level that is too low. With a
// gate of 5, level 4 gets the alert and level 5 gets in; a gate of 0 means no level is required.
bool UIGameManager::OpenPanel(HudPanel panel) {
  if (!IsInteractReady_) return false;
  PlaySound(AudioEnums::SoundId::TapOnButton);
  if (!HasPanel(panel)) {
    NativeToast::Show(StringExtensions::Localize(ComingSoonKey));
    return false;
  }
  const int gate = HudPanelRequiredLevel(panel);
  if (gate > 0 && PlayerData::Level < gate) {
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->AlertLevelRequire(gate);
    return false;
  }
  // Keep this call below the HasPanel check, which decides whether there is an opener to run.
  PanelOpeners_[HudPanelIndex(panel)]();
  return true;
}

void UIGameManager::OpenShop() { OpenPanel(HudPanel::Shop); }

// A refused tap leaves the shop's notice showing and the tutorial step open.
void UIGameManager::OpenKittyShop() {
  if (!OpenPanel(HudPanel::ItemShop)) return;
  SetStateNoticeShop(false);
  TutorialManagerExtension::PostCompletedTutorial(this, TutorialEnums::TutorialId::HowToPlayGame);
}

void UIGameManager::OpenUpgradeShop() {
  if (!OpenPanel(HudPanel::EquipmentShop)) return;
  SetStateNoticeEquipments(false);
  TutorialManagerExtension::PostCompletedTutorial(this, TutorialEnums::TutorialId::HowToPlayGame);
}

void UIGameManager::OpenSpeedUp() {
  if (OpenPanel(HudPanel::SpeedUp)) {
    TutorialManagerExtension::PostCompletedTutorial(this, TutorialEnums::TutorialId::HowToPlayGame);
  }
}

void UIGameManager::OpenTradeCoca() { OpenPanel(HudPanel::TradeCoca); }

void UIGameManager::OpenDiamondsShop() { OpenPanel(HudPanel::DiamondsShop); }

void UIGameManager::OpenWheelLucky() { OpenPanel(HudPanel::WheelLucky); }

void UIGameManager::OpenSettings() { OpenPanel(HudPanel::Settings); }

void UIGameManager::OpenMission() { OpenPanel(HudPanel::Mission); }

void UIGameManager::InteractMoreCash() { OpenPanel(HudPanel::MoreCash); }

void UIGameManager::InteractBoostShop() { OpenPanel(HudPanel::BoostShop); }

void UIGameManager::OpenRewardProgram() { OpenPanel(HudPanel::RewardProgram); }

void UIGameManager::InteractFoodShop() {
  if (IsInteractReady_) PlaySound(AudioEnums::SoundId::TapOnButton);
}

void UIGameManager::InteractLeaderBoard() {
  if (IsInteractReady_) PlaySound(AudioEnums::SoundId::TapOnButton);
}
