/*
 * Looks the SoundManager up anew on each call and keeps no pointer to it, so the calls work before
 * it exists and after it is gone.
 */
#include "ui/sound_manager_extension.h"

#include "ui/sound_manager.h"

void SoundManagerExtension::PlayAudioSound(const engine::Component* /*mono*/, AudioEnums::SoundId soundId) {
  // The clip that PlaySound returns is dropped, so callers cannot tell whether the id had one.
  if (SoundManager* manager = SoundManager::InstanceAwake()) manager->PlaySound(soundId);
}

void SoundManagerExtension::PlayAudioMusic(const engine::Component* /*mono*/, AudioEnums::MusicId musicId, bool IsLoop,
                                           bool IsReset) {
  if (SoundManager* manager = SoundManager::InstanceAwake()) manager->PlayMusic(musicId, IsLoop, IsReset);
}

void SoundManagerExtension::SetStateMusic(bool IsEnable) {
  if (SoundManager* manager = SoundManager::InstanceAwake()) manager->SetStateMusic(IsEnable);
}

void SoundManagerExtension::SetStateSound(bool IsEnable) {
  if (SoundManager* manager = SoundManager::InstanceAwake()) manager->SetStateSound(IsEnable);
}
