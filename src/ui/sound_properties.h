#pragma once

#include <memory>

#include "foundation/audio_enums.h"

namespace engine {
struct Clip;
}

// One registration row of a sound effect: the clip is one of the variants played for the id.
struct SoundProperties {
  AudioEnums::SoundId SoundId = AudioEnums::SoundId::None;
  std::shared_ptr<const engine::Clip> AudioClip;
};

// One registration row of a music track.
struct MusicProperties {
  AudioEnums::MusicId MusicId = AudioEnums::MusicId::None;
  std::shared_ptr<const engine::Clip> AudioClip;
};
