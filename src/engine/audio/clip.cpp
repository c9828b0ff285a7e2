/*
 * Converts 16-bit samples to floats by dividing by 32768: -32768 becomes -1, and 32767 stays just
 * under 1.
 */
#include "engine/audio/clip.h"

namespace engine {

Clip ClipFromPcm16(std::string name, int sample_rate, std::span<const std::int16_t> pcm) {
  Clip clip{.name = std::move(name), .sample_rate = sample_rate, .samples = {}};
  clip.samples.reserve(pcm.size());
  for (std::int16_t value : pcm) clip.samples.push_back(static_cast<float>(value) / 32768.0f);
  return clip;
}

}  // namespace engine
