#pragma once

#include <vector>

#include "engine/component.h"
#include "ui/sound_properties.h"

// Scene data that hands its clips to the SoundManager: every row is registered each time the
// component is enabled; when disabled with IsAutomaticClear they are taken out again. Without a
// SoundManager it does nothing.
class SoundRegister final : public engine::Component {
 public:
  SoundRegister(std::vector<SoundProperties> sounds, std::vector<MusicProperties> music, bool automaticClear = false);

  std::vector<SoundProperties> soundItems;
  std::vector<MusicProperties> musicItems;
  bool IsAutomaticClear = false;

  void OnEnable() override;
  void OnDisable() override;
  // Takes every row out of the SoundManager.
  void Clear();
};
