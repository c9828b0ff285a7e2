#pragma once
// Building blocks to synthesise the game's sounds at start-up instead of shipping files: tones
// and sweeps, noise bursts, an ADSR envelope, and mixing clips into one another (chords,
// sequences, a music loop).
//
//   Clip tap = Tone("tap", {.start_hz = 880, .end_hz = 1320, .seconds = 0.06f});
//   ApplyEnvelope(tap, {.attack = 0.002f, .decay = 0.03f, .sustain = 0.4f, .release = 0.02f});

#include "engine/audio/clip.h"

#include <cstdint>
#include <string>

namespace engine {

enum class Wave : std::uint8_t { Sine, Square, Triangle, Saw };

struct ToneDef {
  float start_hz = 440;
  float end_hz = 0;         // 0 holds start_hz; otherwise the pitch glides there (exponentially)
  float seconds = 0.2f;
  Wave wave = Wave::Sine;
  float volume = 0.5f;      // peak amplitude, 0..1
  int sample_rate = 22050;  // Hz
};

// A tone or a pitch sweep.
Clip Tone(std::string name, const ToneDef& def);

struct NoiseDef {
  float seconds = 0.2f;
  float volume = 0.5f;
  float smoothing = 0;      // 0..1: 0 is white noise, towards 1 a duller rumble (one-pole low-pass)
  std::uint32_t seed = 1;   // the same seed gives the same burst
  int sample_rate = 22050;
};

// A noise burst (hits, explosions, whooshes).
Clip Noise(std::string name, const NoiseDef& def);

// Times in seconds, sustain as a level 0..1. Attack rises from 0 to 1, decay falls to the
// sustain level, which holds until the release fades to 0 at the clip's end.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.1f;
};

// Shapes the clip's loudness in place.
void ApplyEnvelope(Clip& clip, const Envelope& envelope);

// Adds `source` (scaled by `gain`) into `target` starting `at_seconds` in, lengthening the
// target when needed. Both must share a sample rate; a source at another rate is ignored.
void MixInto(Clip& target, const Clip& source, float at_seconds, float gain = 1);

}  // namespace engine
