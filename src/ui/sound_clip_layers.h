#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/audio/synth.h"

// Builds one synthesised clip from layers (tones, sweeps, noise bursts, runs of notes) placed at
// start times, then scales it to a chosen peak, so that each sound's loudness is set in one place
// and no layer sum can clip.
//
//   ClipLayers("coins_1").Tone(0, Note(83, 0.06f, Wave::Square), Blip).Finish(0.5f);
class ClipLayers {
 public:
  static constexpr int SampleRate = 22050;  // Hz, of every game clip

  explicit ClipLayers(std::string name);

  // A tone or sweep starting `at` seconds in, shaped by `envelope`; `gain` weighs it against the
  // other layers.
  ClipLayers& Tone(float at, const engine::ToneDef& def, const engine::Envelope& envelope, float gain = 1);
  // A noise burst starting `at` seconds in.
  ClipLayers& Noise(float at, const engine::NoiseDef& def, const engine::Envelope& envelope, float gain = 1);
  // Notes (MIDI numbers) one after another every `step` seconds, each shaped like `note`.
  ClipLayers& Arpeggio(float at, std::initializer_list<float> midi, float step, const engine::ToneDef& note,
                       const engine::Envelope& envelope, float gain = 1);
  // Makes the clip exactly `seconds` long, cutting or padding with silence (a music loop's length).
  ClipLayers& Length(float seconds);

  // The clip scaled so that its loudest sample is `peak` (0..1); silent clips stay silent.
  std::shared_ptr<const engine::Clip> Finish(float peak);

 private:
  engine::Clip clip_;
};

// The pitch of a MIDI note number in Hz (69 is 440 Hz; fractions bend between notes).
float MidiHz(float midi);

// A held note of the game's rate: MIDI pitch, seconds, wave; volume 0.5.
engine::ToneDef Note(float midi, float seconds, engine::Wave wave);
// A pitch glide of the game's rate from `from_hz` to `to_hz`; volume 0.5.
engine::ToneDef Sweep(float from_hz, float to_hz, float seconds, engine::Wave wave);
// A noise burst of the game's rate: seconds, smoothing 0 (hiss) .. towards 1 (rumble), seed.
engine::NoiseDef Burst(float seconds, float smoothing, std::uint32_t seed);
