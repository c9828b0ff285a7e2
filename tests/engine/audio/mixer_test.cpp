/*
 * Checks the sample arithmetic of the mixer without any audio device, by asking it for a few
 * frames and comparing their values. Clips played as music or sounds are resampled, scaled by
 * their channel's volume, summed and clamped. Fades run on mixed or advanced frames, so at the
 * small rate used here one frame is one millisecond. A fade may also mute or stop its channel when
 * it ends.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/clip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int kRate = 1000;  // a small output rate keeps the sample arithmetic readable

// A clip with one value throughout gives the same contribution at each position, so the expected
// sum does not depend on how far playback has got.
std::shared_ptr<const Clip> Constant(float value, int samples, int rate = kRate) {
  return std::make_shared<const Clip>(
      Clip{.name = "c", .sample_rate = rate, .samples = std::vector<float>(static_cast<std::size_t>(samples), value)});
}

std::vector<float> MixFrames(Mixer& mixer, int frames, int channels = 1) {
  // The buffer starts at -9, which lies outside the clamped range, so a sample that Mix fails to
  // write stands out.
  std::vector<float> out(static_cast<std::size_t>(frames * channels), -9.0f);
  mixer.Mix(out, channels);
  return out;
}

TEST(Mixer, SumsChannelsWithTheirVolumesAndClamps) {
  Mixer mixer(kRate);
  mixer.PlayMusic(Constant(0.5f, 100), true);
  mixer.PlaySound(Constant(0.25f, 100));
  mixer.PlaySound(Constant(0.25f, 100));  // overlaps the first
  mixer.SetVolume(AudioChannel::Sound, 0.7f);
  // Both sounds are heard together: 0.5 + 0.7 * (0.25 + 0.25) = 0.85.
  EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.5f + 0.7f * 0.5f);

  mixer.SetVolume(AudioChannel::Sound, 1);
  // At full volume the voices add up to 0.5 + 0.25 + 0.25 + 0.9 = 1.9, which is past the limit of
  // 1.
  mixer.PlaySound(Constant(0.9f, 100));
  EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 1.0f);  // 2.4 clamped
}

TEST(Mixer, EveryOutputChannelGetsTheMonoMix) {
  Mixer mixer(kRate);
  mixer.PlaySound(Constant(0.3f, 10));
  // Two frames of two channels make four interleaved values.
  const std::vector<float> out = MixFrames(mixer, 2, 2);
  EXPECT_EQ(out, (std::vector<float>{0.3f, 0.3f, 0.3f, 0.3f}));
}

TEST(Mixer, MutedChannelKeepsPlayingUnheard) {
  Mixer mixer(kRate);
  mixer.SetMuted(AudioChannel::Sound, true);
  mixer.PlaySound(Constant(0.5f, 10));
  // Half of the ten samples pass in silence here, and the five frames mixed below use up the rest.
  EXPECT_FLOAT_EQ(MixFrames(mixer, 5)[4], 0.0f);
  EXPECT_EQ(mixer.PlayingSounds(), 1);
  MixFrames(mixer, 5);
  EXPECT_EQ(mixer.PlayingSounds(), 0);  // ended at the same time as an audible one would
}

TEST(Mixer, MusicLoopsAndAOneShotEnds) {
  Mixer mixer(kRate);
  auto clip = std::make_shared<const Clip>(Clip{.name = "m", .sample_rate = kRate, .samples = {0.1f, 0.2f, 0.3f}});
  mixer.PlayMusic(clip, true);
  const std::vector<float> looped = MixFrames(mixer, 7);
  EXPECT_EQ(looped, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f}));
  EXPECT_TRUE(mixer.IsMusicPlaying());

  // The loop above stopped after the first sample of its third round. Playing again replaces that
  // music and starts from the beginning, so the next frame is 0.1 and not 0.2.
  mixer.PlayMusic(clip, false);
  const std::vector<float> once = MixFrames(mixer, 5);
  EXPECT_EQ(once, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.0f, 0.0f}));
  EXPECT_FALSE(mixer.IsMusicPlaying());
  EXPECT_EQ(mixer.Music(), clip.get());  // the clip stays on the channel, as the game expects
}

TEST(Mixer, ResamplesClipsToTheOutputRate) {
  Mixer mixer(2 * kRate);
  auto clip = std::make_shared<const Clip>(Clip{.name = "r", .sample_rate = kRate, .samples = {0.0f, 1.0f, 0.0f}});
  mixer.PlaySound(clip);
  // Half a clip sample per output frame, interpolated in between.
  const std::vector<float> out = MixFrames(mixer, 6);
  EXPECT_EQ(out, (std::vector<float>{0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.0f}));
  EXPECT_EQ(mixer.PlayingSounds(), 0);
}

TEST(Mixer, AFullSoundChannelCutsTheOldestVoice) {
  // The second argument limits the sound channel to two voices, so the third sound pushes out the
  // first and leaves 0.2 + 0.4 = 0.6.
  Mixer mixer(kRate, 2);
  const auto named = [](std::string name, float value) {
    return std::make_shared<const Clip>(
        Clip{.name = std::move(name), .sample_rate = kRate, .samples = std::vector<float>(100, value)});
  };
  mixer.PlaySound(named("first", 0.1f));
  mixer.PlaySound(named("second", 0.2f));
  mixer.PlaySound(named("third", 0.4f));
  EXPECT_EQ(mixer.PlayingSounds(), 2);
  EXPECT_EQ(mixer.PlayingSounds("first"), 0);
  EXPECT_EQ(mixer.PlayingSounds("third"), 1);
  EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.6f);
}

struct FadeCase {
  const char* name;
  FadeEnd end;
  bool muted_after;
  bool music_after;
};

// Runs the same fade once for each end action; muted_after and music_after are the states expected
// when it is over.
class MixerFade : public testing::TestWithParam<FadeCase> {};

TEST_P(MixerFade, ReachesItsTargetOnTimeThenActs) {
  const FadeCase& c = GetParam();
  Mixer mixer(kRate);
  // The clip is only ten samples long but loops, so the music cannot run out by itself and only
  // the end action can stop it.
  mixer.PlayMusic(Constant(1.0f, 10), true);
  mixer.FadeTo(AudioChannel::Music, 0, 0.5f, c.end);
  // The fade lasts 0.5 s, or 500 frames, so 250 frames bring the volume half-way from 1 to 0. The
  // first frame is still near 1, which shows that the volume moves within a buffer and not once
  // per buffer.
  const std::vector<float> first = MixFrames(mixer, 250);
  EXPECT_NEAR(first[0], 1.0f, 1e-6f);
  EXPECT_NEAR(mixer.Volume(AudioChannel::Music), 0.5f, 1e-3f);  // half-way after half the time
  EXPECT_TRUE(mixer.IsFading(AudioChannel::Music));
  // This makes 501 frames in all, one more than the fade needs, which leaves room for rounding.
  MixFrames(mixer, 251);
  EXPECT_FALSE(mixer.IsFading(AudioChannel::Music));
  EXPECT_FLOAT_EQ(mixer.Volume(AudioChannel::Music), 0.0f);
  EXPECT_EQ(mixer.IsMuted(AudioChannel::Music), c.muted_after);
  EXPECT_EQ(mixer.IsMusicPlaying(), c.music_after);
}

INSTANTIATE_TEST_SUITE_P(Ends, MixerFade,
                         testing::Values(FadeCase{"Keep", FadeEnd::Keep, false, true},
                                         FadeCase{"Mute", FadeEnd::Mute, true, true},
                                         FadeCase{"Stop", FadeEnd::Stop, false, false}),
                         [](const testing::TestParamInfo<FadeCase>& param_info) { return param_info.param.name; });

TEST(Mixer, FadeUpAndImmediateChanges) {
  Mixer mixer(kRate);
  mixer.SetVolume(AudioChannel::Sound, 0);
  mixer.FadeTo(AudioChannel::Sound, 0.7f, 1.0f);
  // Advance moves the fade on without producing samples; the one second fade takes 1000 frames,
  // plus one to spare.
  mixer.Advance(1001);
  EXPECT_FLOAT_EQ(mixer.Volume(AudioChannel::Sound), 0.7f);
  // A zero-length fade lands at once; setting a volume ends a running fade.
  mixer.FadeTo(AudioChannel::Sound, 0.2f, 0, FadeEnd::Mute);
  EXPECT_FLOAT_EQ(mixer.Volume(AudioChannel::Sound), 0.2f);
  EXPECT_TRUE(mixer.IsMuted(AudioChannel::Sound));
  mixer.FadeTo(AudioChannel::Sound, 1, 1);
  mixer.SetVolume(AudioChannel::Sound, 0.3f);
  // This is twice the length of the cancelled fade, which would have brought the volume to 1 had
  // it still been running.
  mixer.Advance(2000);
  EXPECT_FLOAT_EQ(mixer.Volume(AudioChannel::Sound), 0.3f);
  // Completing a fade lands on its target and runs its end action at once.
  mixer.PlayMusic(Constant(1.0f, 10), true);
  mixer.FadeTo(AudioChannel::Music, 0, 5, FadeEnd::Stop);
  // No frame of the five second fade has run, so both the volume and the stop below come from this
  // call.
  mixer.CompleteFade(AudioChannel::Music);
  EXPECT_FLOAT_EQ(mixer.Volume(AudioChannel::Music), 0.0f);
  EXPECT_FALSE(mixer.IsMusicPlaying());
}

}  // namespace
}  // namespace engine
