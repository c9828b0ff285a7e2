/*
 * Makes clips from arithmetic instead of recordings. Tone and Noise each fill a new clip of a
 * given length; ApplyEnvelope then shapes a clip's loudness in place, and MixInto layers one clip
 * over another. Samples are computed from the arguments alone, noise included, so equal
 * definitions give equal clips.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

std::size_t SampleCount(float seconds, int sample_rate) {
  // Adding 0.5 rounds to the nearest sample: 0.0125 s at 22050 Hz is 275.625, so 276. A negative
  // length counts as 0.
  return static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(sample_rate) + 0.5f);
}

// One cycle of `wave` at phase 0..1.
float WaveAt(Wave wave, double phase) {
  const auto p = static_cast<float>(phase);
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * std::numbers::pi_v<float> * p);
    case Wave::Square:
      return p < 0.5f ? 1.0f : -1.0f;
    case Wave::Triangle:
      // Rises from -1 at phase 0 to 1 at 0.5, then falls back, crossing 0 at 0.25 and 0.75.
      return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Saw:
      break;
  }
  return 2 * p - 1;
}

// xorshift32: a fixed, seedable noise source, so a burst sounds the same on every run.
std::uint32_t NextNoise(std::uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

}  // namespace

Clip Tone(std::string name, const ToneDef& def) {
  Clip clip{.name = std::move(name), .sample_rate = def.sample_rate, .samples = {}};
  const std::size_t count = SampleCount(def.seconds, def.sample_rate);
  clip.samples.resize(count);
  const double start = std::max(1.0f, def.start_hz);
  // An end pitch of 0 or less means no glide. The start is at least 1 Hz, so the ratio below never
  // divides by zero.
  const double end = def.end_hz > 0 ? static_cast<double>(def.end_hz) : start;
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    clip.samples[i] = def.volume * WaveAt(def.wave, phase);
    // The pitch moves by ratio, not by difference: from 400 to 1600 Hz, t = 0.5 gives 800 Hz. A
    // single sample would divide by zero here, so it takes t = 0.
    const double t = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0;
    // Accumulating the phase keeps the wave continuous while the pitch moves.
    phase += start * std::pow(end / start, t) / def.sample_rate;
    phase -= std::floor(phase);
  }
  return clip;
}

Clip Noise(std::string name, const NoiseDef& def) {
  Clip clip{.name = std::move(name), .sample_rate = def.sample_rate, .samples = {}};
  const std::size_t count = SampleCount(def.seconds, def.sample_rate);
  clip.samples.resize(count);
  // Xorshift maps 0 to 0, so a zero seed would give a constant instead of noise.
  std::uint32_t state = def.seed != 0 ? def.seed : 1;
  // Staying below 1 keeps the makeup's divisor above zero. At 0.6, each sample is 0.6 of the last
  // and 0.4 new noise, and the makeup is 2.
  const float keep = std::clamp(def.smoothing, 0.0f, 0.99f);
  // The low-pass shrinks the noise's spread by sqrt((1 - k) / (1 + k)); make it up so that
  // `volume` sets about the same loudness whatever the smoothing.
  const float makeup = std::sqrt((1 + keep) / (1 - keep));
  float filtered = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float white = static_cast<float>(NextNoise(state)) / 2147483648.0f - 1.0f;
    filtered = filtered * keep + white * (1 - keep);
    clip.samples[i] = std::clamp(def.volume * filtered * makeup, -1.0f, 1.0f);
  }
  return clip;
}

void ApplyEnvelope(Clip& clip, const Envelope& envelope) {
  const auto rate = static_cast<float>(clip.sample_rate);
  const float total = static_cast<float>(clip.samples.size()) / rate;
  const float release_start = std::max(0.0f, total - envelope.release);
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    float level = envelope.sustain;
    if (t < envelope.attack) {
      level = t / envelope.attack;
    } else if (t < envelope.attack + envelope.decay) {
      // With attack 0.01, decay 0.1 and sustain 0.5, the level at 0.06 s is 0.75. An attack or
      // decay of 0 fails its test above, so neither is divided by.
      level = 1 - (1 - envelope.sustain) * (t - envelope.attack) / envelope.decay;
    }
    // The release multiplies whatever level is reached, even mid-attack. If longer than the clip,
    // it starts part-way down: 0.4 s on a 0.2 s clip begins at half.
    if (t >= release_start && envelope.release > 0) level *= std::max(0.0f, (total - t) / envelope.release);
    clip.samples[i] *= level;
  }
}

void MixInto(Clip& target, const Clip& source, float at_seconds, float gain) {
  // Samples are added one to one without resampling, so a source at another rate is ignored.
  if (source.sample_rate != target.sample_rate) return;
  const std::size_t offset = SampleCount(at_seconds, target.sample_rate);
  // The target only grows, and any gap before the source is filled with zeros, which is silence.
  if (target.samples.size() < offset + source.samples.size()) target.samples.resize(offset + source.samples.size());
  for (std::size_t i = 0; i < source.samples.size(); ++i) {
    target.samples[offset + i] = std::clamp(target.samples[offset + i] + source.samples[i] * gain, -1.0f, 1.0f);
  }
}

}  // namespace engine
