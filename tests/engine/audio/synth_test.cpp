/*
 * Checks generated clips by measuring their samples: pitch by counting zero crossings, volume by
 * the peak, and noise by how much neighbouring samples differ. Tone and Noise make clips, while
 * ApplyEnvelope and MixInto change a clip in place. The low sample rates and flat inputs keep the
 * expected values easy to work out by hand.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rising zero crossings: one per cycle of a wave that starts at phase 0.
int RisingCrossings(const Clip& clip, std::size_t from, std::size_t to) {
  int crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i) crossings += clip.samples[i - 1] < 0 && clip.samples[i] >= 0 ? 1 : 0;
  return crossings;
}

float Peak(const Clip& clip) {
  float peak = 0;
  for (float s : clip.samples) peak = std::max(peak, std::abs(s));
  return peak;
}

TEST(Synth, ToneHasItsLengthPitchAndVolume) {
  const Clip tone = Tone("a", {.start_hz = 100, .seconds = 0.5f, .volume = 0.4f, .sample_rate = 10000});
  EXPECT_EQ(tone.samples.size(), 5000u);
  // 100 Hz for half a second is 50 cycles. The first cycle starts at sample 0 with nothing before
  // it to cross from, so the count may be one short.
  EXPECT_NEAR(RisingCrossings(tone, 0, tone.samples.size()), 50, 1);
  EXPECT_NEAR(Peak(tone), 0.4f, 1e-3f);
}

TEST(Synth, SweepGlidesFromStartToEndPitch) {
  const Clip sweep = Tone("s", {.start_hz = 100, .end_hz = 400, .seconds = 1, .wave = Wave::Square, .sample_rate = 10000});
  // The pitch grows by equal ratios: after a tenth of the time it is 100 * 4^0.1, about 115 Hz,
  // and at nine tenths 100 * 4^0.9, about 348 Hz.
  const int early = RisingCrossings(sweep, 0, 1000);
  const int late = RisingCrossings(sweep, 9000, 10000);
  EXPECT_NEAR(early, 10, 2);  // about 100-115 Hz in the first tenth
  EXPECT_NEAR(late, 38, 2);   // about 350-400 Hz in the last
}

TEST(Synth, NoiseIsRepeatableBySeedAndSmoothingDullsIt) {
  const Clip a = Noise("n", {.seconds = 0.1f, .seed = 7});
  const Clip b = Noise("n", {.seconds = 0.1f, .seed = 7});
  const Clip c = Noise("n", {.seconds = 0.1f, .seed = 8});
  EXPECT_EQ(a.samples, b.samples);
  EXPECT_NE(a.samples, c.samples);
  const Clip dull = Noise("n", {.seconds = 0.1f, .smoothing = 0.9f, .seed = 7});
  // Adds up the steps between neighbouring samples; smoother noise takes smaller steps, so its sum
  // is lower.
  const auto roughness = [](const Clip& clip) {
    float sum = 0;
    for (std::size_t i = 1; i < clip.samples.size(); ++i) sum += std::abs(clip.samples[i] - clip.samples[i - 1]);
    return sum;
  };
  EXPECT_LT(roughness(dull), roughness(a) * 0.5f);
  EXPECT_LE(Peak(dull), 1.0f);
}

TEST(Synth, EnvelopeShapesAttackSustainAndRelease) {
  Clip flat{.name = "f", .sample_rate = 1000, .samples = std::vector<float>(1000, 1.0f)};
  // The clip is 1 throughout and has 1000 samples per second, so each sample shows the envelope at
  // that millisecond. The attack ends at 100 and the decay at 200, and the release covers the last
  // 200 samples; at 900 it has gone half-way down from 0.5, to 0.25.
  ApplyEnvelope(flat, {.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f});
  EXPECT_FLOAT_EQ(flat.samples[0], 0.0f);
  EXPECT_NEAR(flat.samples[50], 0.5f, 1e-3f);   // half-way up the attack
  EXPECT_NEAR(flat.samples[100], 1.0f, 1e-3f);  // the peak
  EXPECT_NEAR(flat.samples[500], 0.5f, 1e-3f);  // sustain
  EXPECT_NEAR(flat.samples[900], 0.25f, 1e-2f); // half-way through the release
  EXPECT_NEAR(flat.samples[999], 0.0f, 1e-2f);
}

TEST(Synth, MixIntoLayersAndLengthens) {
  Clip target{.name = "t", .sample_rate = 100, .samples = {0.5f, 0.5f}};
  const Clip source{.name = "s", .sample_rate = 100, .samples = {0.25f, 0.25f, 0.75f}};
  // 0.01 s at 100 samples per second is an offset of one, so the three source samples land at 1 to
  // 3 and the target grows from two samples to four.
  MixInto(target, source, 0.01f, 1);  // one sample in
  EXPECT_EQ(target.samples, (std::vector<float>{0.5f, 0.75f, 0.25f, 0.75f}));
  // At gain 2 the first three sums are 1.0, 1.25 and 1.75, cut to 1. The source ends there, so the
  // fourth sample keeps its 0.75.
  MixInto(target, source, 0, 2);
  EXPECT_EQ(target.samples, (std::vector<float>{1.0f, 1.0f, 1.0f, 0.75f}));  // clamped
  MixInto(target, Clip{.name = "x", .sample_rate = 44100, .samples = {1}}, 0);
  EXPECT_EQ(target.samples.size(), 4u);  // another rate is ignored
}

}  // namespace
}  // namespace engine
