/*
 * Synthesises a clip by adding layers into one buffer. Each layer is generated, shaped by its
 * envelope and mixed in at its start time; Arpeggio is a run of Tone calls. Finish comes last: it
 * scales the sum to the wanted peak and moves the clip out, leaving the builder spent.
 */
#include "ui/sound_clip_layers.h"

#include <algorithm>
#include <cmath>

namespace {

// Layers go in at a quarter of their level so that a few full-scale layers overlapping stay
// below the mixing clamp; Finish brings the sum back up.
constexpr float LayerHeadroom = 0.25f;

}  // namespace

ClipLayers::ClipLayers(std::string name) : clip_{.name = std::move(name), .sample_rate = SampleRate, .samples = {}} {}

ClipLayers& ClipLayers::Tone(float at, const engine::ToneDef& def, const engine::Envelope& envelope, float gain) {
  engine::Clip layer = engine::Tone({}, def);
  engine::ApplyEnvelope(layer, envelope);
  engine::MixInto(clip_, layer, at, gain * LayerHeadroom);
  return *this;
}

ClipLayers& ClipLayers::Noise(float at, const engine::NoiseDef& def, const engine::Envelope& envelope, float gain) {
  engine::Clip layer = engine::Noise({}, def);
  engine::ApplyEnvelope(layer, envelope);
  engine::MixInto(clip_, layer, at, gain * LayerHeadroom);
  return *this;
}

ClipLayers& ClipLayers::Arpeggio(float at, std::initializer_list<float> midi, float step, const engine::ToneDef& note,
                                 const engine::Envelope& envelope, float gain) {
  float start = at;
  for (float pitch : midi) {
    // Only the start pitch is replaced, so callers may pass any pitch in `note`. Notes longer than
    // `step` overlap.
    engine::ToneDef def = note;
    def.start_hz = MidiHz(pitch);
    Tone(start, def, envelope, gain);
    start += step;
  }
  return *this;
}

ClipLayers& ClipLayers::Length(float seconds) {
  // Negative lengths count as 0 and the 0.5 rounds to the nearest sample: 1.5 s gives 33075. Call
  // it after the layers, as a later one could run past the end.
  clip_.samples.resize(static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(SampleRate) + 0.5f));
  return *this;
}

std::shared_ptr<const engine::Clip> ClipLayers::Finish(float peak) {
  float loudest = 0;
  for (float sample : clip_.samples) loudest = std::max(loudest, std::abs(sample));
  // A silent or empty clip would divide by zero. Otherwise quiet sums are raised too: a loudest
  // sample of 0.25 with peak 0.5 doubles everything.
  if (loudest > 0) {
    const float scale = std::clamp(peak, 0.0f, 1.0f) / loudest;
    for (float& sample : clip_.samples) sample *= scale;
  }
  return std::make_shared<const engine::Clip>(std::move(clip_));
}

// Twelve notes double the frequency: 81 gives 880 Hz.
float MidiHz(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

engine::ToneDef Note(float midi, float seconds, engine::Wave wave) {
  return {.start_hz = MidiHz(midi),
          .end_hz = 0,
          .seconds = seconds,
          .wave = wave,
          .volume = 0.5f,
          .sample_rate = ClipLayers::SampleRate};
}

engine::ToneDef Sweep(float from_hz, float to_hz, float seconds, engine::Wave wave) {
  return {.start_hz = from_hz,
          .end_hz = to_hz,
          .seconds = seconds,
          .wave = wave,
          .volume = 0.5f,
          .sample_rate = ClipLayers::SampleRate};
}

engine::NoiseDef Burst(float seconds, float smoothing, std::uint32_t seed) {
  return {
      .seconds = seconds, .volume = 0.5f, .smoothing = smoothing, .seed = seed, .sample_rate = ClipLayers::SampleRate};
}
