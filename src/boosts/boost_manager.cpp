/*
 * Opens and closes the booster panel and passes refreshes on to its rows; opening recounts the
 * coins, so the amounts follow the earnings of that moment, and renews the texts.
 */
#include "boosts/boost_manager.h"

#include "boosts/boost_property.h"
#include "ui/dialog_frame.h"
#include "ui/sound_manager_extension.h"

void BoostManager::EnableHud() {
  Frame_->Open(*this);
  RefreshBoost();
  RefreshLanguage();
}

void BoostManager::DisableHud() { Frame_->Close(*this); }

void BoostManager::RefreshBoost() {
  for (BoostProperty* row : boost_properties) row->RefreshCash();
}

void BoostManager::RefreshLanguage() {
  for (BoostProperty* row : boost_properties) row->RefreshLanguage();
}

void BoostManager::InteractClose() {
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  DisableHud();
}
