#pragma once

#include "foundation/audio_enums.h"

namespace engine {
class Component;
}

// One-line sound calls for any scene object. mono is the caller, which the sound service does not
// use. Each call does nothing when there is no SoundManager, otherwise it forwards to the
// SoundManager operation of the same meaning.
struct SoundManagerExtension {
  static void PlayAudioSound(const engine::Component* mono, AudioEnums::SoundId soundId);
  static void PlayAudioMusic(const engine::Component* mono, AudioEnums::MusicId musicId, bool IsLoop, bool IsReset);
  // The settings toggles: on or off with fading.
  static void SetStateMusic(bool IsEnable);
  static void SetStateSound(bool IsEnable);
};
