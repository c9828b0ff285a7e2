#include <array>
#include <string>

#include "engine/audio/clip.h"
#include "ui/sound_clip_layers.h"
#include "ui/sound_clips.h"

namespace {

using engine::Envelope;
using engine::Wave;

// A chiptune loop of eight bars in 4/4: a square lead over a walking triangle bass (C, Am, F, G
// twice) with a hiss on the off-beats. The melody ends on G so that the loop falls back into C.
struct Step {
  float midi;  // 0 is a rest
  float beats;
};

// One bar a line.
// clang-format off
constexpr std::array Melody{
    Step{76, 1}, Step{79, 1}, Step{84, 1}, Step{79, 1},                     // C
    Step{81, 1}, Step{76, 1}, Step{72, 2},                                  // Am
    Step{77, 1}, Step{81, 1}, Step{84, 1}, Step{81, 0.5f}, Step{79, 0.5f},  // F
    Step{79, 2}, Step{74, 1}, Step{71, 1},                                  // G
    Step{76, 0.5f}, Step{79, 0.5f}, Step{84, 1}, Step{86, 1}, Step{84, 1},  // C
    Step{81, 1}, Step{79, 0.5f}, Step{76, 0.5f}, Step{72, 2},               // Am
    Step{77, 1}, Step{76, 1}, Step{74, 1}, Step{77, 1},                     // F
    Step{74, 1}, Step{71, 1}, Step{79, 1.5f}, Step{0, 0.5f},                // G
};
// clang-format on
constexpr std::array BassRoots{48.0f, 45.0f, 41.0f, 43.0f, 48.0f, 45.0f, 41.0f, 43.0f};
// Eighth notes over each bar's root, in semitones.
constexpr std::array BassWalk{0.0f, 12.0f, 7.0f, 12.0f, 0.0f, 12.0f, 7.0f, 10.0f};
constexpr int BeatsPerBar = 4;
constexpr float LoopBeats = 8.0f * BeatsPerBar;

constexpr Envelope LeadShape{.attack = 0.005f, .decay = 0.05f, .sustain = 0.6f, .release = 0.04f};
constexpr Envelope BassShape{.attack = 0.004f, .decay = 0.04f, .sustain = 0.7f, .release = 0.03f};
constexpr Envelope HatShape{.attack = 0.001f, .decay = 0.01f, .sustain = 0.3f, .release = 0.015f};

struct Style {
  const char* name;
  float beatsPerMinute;
  float transpose;  // semitones
  Wave lead;
  bool hatOnEveryEighth;  // busier drums
  float peak;
};

std::shared_ptr<const engine::Clip> Loop(const Style& style) {
  const float beat = 60.0f / style.beatsPerMinute;
  ClipLayers layers(style.name);
  float at = 0;
  for (const Step& step : Melody) {
    // Notes stop a little short of the next, so that each one is heard on its own.
    if (step.midi > 0) {
      layers.Tone(at, Note(step.midi + style.transpose, step.beats * beat * 0.9f, style.lead), LeadShape, 0.8f);
    }
    at += step.beats * beat;
  }
  const float eighth = beat / 2;
  for (std::size_t bar = 0; bar < BassRoots.size(); ++bar) {
    for (std::size_t n = 0; n < BassWalk.size(); ++n) {
      const float start = (static_cast<float>(bar * BassWalk.size() + n)) * eighth;
      layers.Tone(start, Note(BassRoots[bar] + BassWalk[n] + style.transpose, eighth * 0.85f, Wave::Triangle),
                  BassShape);
      if (style.hatOnEveryEighth || n % 2 == 1) {
        const auto seed = static_cast<std::uint32_t>(bar * BassWalk.size() + n + 1);
        layers.Noise(start, Burst(0.03f, 0, seed), HatShape, 0.25f);
      }
    }
  }
  // Exactly the bars' length, so the loop point keeps the beat.
  return layers.Length(LoopBeats * beat).Finish(style.peak);
}

}  // namespace

std::vector<MusicProperties> MakeMusicItems() {
  constexpr Style Background{"background", 150, 0, Wave::Square, false, 0.45f};
  constexpr Style SpeedUp{"background_speed_up", 190, 2, Wave::Saw, true, 0.45f};
  return {{.MusicId = AudioEnums::MusicId::Background, .AudioClip = Loop(Background)},
          {.MusicId = AudioEnums::MusicId::Background_SpeedUp, .AudioClip = Loop(SpeedUp)}};
}
