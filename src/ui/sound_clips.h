#pragma once

#include <vector>

#include "ui/sound_properties.h"

// The game's sounds, synthesised at start-up instead of shipped as files, the same on every run.
struct SoundClipSet {
  std::vector<SoundProperties> soundItems;  // every sound id but None; frequent ones have variants
  std::vector<MusicProperties> musicItems;  // one loop per music id but None
};

// Short effects (22050 Hz, well under two seconds each), named "<sound>_<variant>", e.g. "coins_2".
std::vector<SoundProperties> MakeSoundItems();
// The two background loops (22050 Hz, 10 to 13 s): "background" and the faster "background_speed_up".
std::vector<MusicProperties> MakeMusicItems();
// Both of the above.
SoundClipSet MakeSoundClips();
