/*
 * Copies its rows into the SoundManager on enable and takes them out through Clear, one list entry
 * per row.
 */
#include "ui/sound_register.h"

#include <utility>

#include "ui/sound_manager.h"

SoundRegister::SoundRegister(std::vector<SoundProperties> sounds, std::vector<MusicProperties> music,
                             bool automaticClear)
    : soundItems(std::move(sounds)), musicItems(std::move(music)), IsAutomaticClear(automaticClear) {}

void SoundRegister::OnEnable() {
  SoundManager* manager = SoundManager::InstanceAwake();
  if (manager == nullptr) return;
  for (const SoundProperties& row : soundItems) manager->RegisterSound(row);
  for (const MusicProperties& row : musicItems) manager->RegisterMusic(row);
}

void SoundRegister::OnDisable() {
  // Without the flag the clips stay registered, so disabling and enabling again lists each one
  // twice, and SoundCount goes from 1 to 2.
  if (IsAutomaticClear) Clear();
}

void SoundRegister::Clear() {
  SoundManager* manager = SoundManager::InstanceAwake();
  if (manager == nullptr) return;
  for (const SoundProperties& row : soundItems) manager->RemoveSound(row);
  for (const MusicProperties& row : musicItems) manager->RemoveMusic(row);
}
