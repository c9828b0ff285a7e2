#pragma once
// A sound as plain samples: mono, float in -1..1, at its own sample rate (22050 or 44100 Hz
// usually). The mixer resamples to the device rate.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct Clip {
  std::string name;        // compared by the game to tell "the same music is already on"
  int sample_rate = 22050;  // Hz
  std::vector<float> samples;

  // Length in seconds.
  double Seconds() const {
    return sample_rate > 0 ? static_cast<double>(samples.size()) / static_cast<double>(sample_rate) : 0;
  }
};

// A clip from signed 16-bit mono PCM.
Clip ClipFromPcm16(std::string name, int sample_rate, std::span<const std::int16_t> pcm);

}  // namespace engine
