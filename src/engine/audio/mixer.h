#pragma once
// The mixing arithmetic of the audio device, free of SDL so that it can be tested directly:
// a music channel (one clip, looping or not) and a sound channel (a few overlapping one-shot
// voices), each with a volume, a mute flag and a fade that advances with the mixed samples, so
// fades run on real time whatever the game's time scale.
//
// Not thread-safe by itself: AudioDevice holds SDL's audio lock around every call. The mixing
// never frees a clip; finished voices keep theirs until the main thread replaces it.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

struct Clip;

enum class AudioChannel : std::uint8_t { Music, Sound };

// What happens when a fade reaches its target.
enum class FadeEnd : std::uint8_t {
  Keep,  // nothing more
  Mute,  // mute the channel (its volume stays at the target)
  Stop,  // stop what the channel plays
};

class Mixer {
 public:
  // `output_rate` in Hz; `voices` is how many sounds overlap before the oldest is cut.
  explicit Mixer(int output_rate, int voices = 8);

  // Starts `clip` on the music channel from its beginning (replacing what played).
  void PlayMusic(std::shared_ptr<const Clip> clip, bool loop);
  void StopMusic();
  bool IsMusicPlaying() const { return music_.playing; }
  // The clip last set on the music channel, playing or not; nullptr before any.
  const Clip* Music() const { return music_.clip.get(); }

  // Plays `clip` once on the sound channel, over the sounds already playing.
  void PlaySound(std::shared_ptr<const Clip> clip);
  void StopSounds();
  int PlayingSounds() const;
  // How many of the playing sounds play a clip of this name.
  int PlayingSounds(std::string_view clip_name) const;

  // Sets a channel's volume (0..1) at once, ending its fade.
  void SetVolume(AudioChannel channel, float volume);
  float Volume(AudioChannel channel) const { return Bus(channel).volume; }
  // A muted channel keeps playing, unheard.
  void SetMuted(AudioChannel channel, bool muted) { Bus(channel).muted = muted; }
  bool IsMuted(AudioChannel channel) const { return Bus(channel).muted; }

  // Moves the volume linearly to `target` over `seconds` of output, then does `end`; zero
  // seconds or less reaches the target at once. Replaces a running fade.
  void FadeTo(AudioChannel channel, float target, float seconds, FadeEnd end = FadeEnd::Keep);
  // Ends a fade where it is, without its end action.
  void StopFade(AudioChannel channel) { Bus(channel).fading = false; }
  // Jumps a running fade to its target and does its end action now.
  void CompleteFade(AudioChannel channel);
  bool IsFading(AudioChannel channel) const { return Bus(channel).fading; }

  // Overwrites `out` with the next out.size() / channels frames, interleaved; every output
  // channel gets the same mono mix, clamped to -1..1.
  void Mix(std::span<float> out, int channels);
  // Advances playback and fades by `frames` output frames without producing samples (the
  // device stand-in when no audio device opened).
  void Advance(int frames);

  int OutputRate() const { return output_rate_; }

 private:
  struct Voice {
    std::shared_ptr<const Clip> clip;
    double position = 0;  // in clip samples
    double step = 1;      // clip samples per output frame
    bool playing = false;
    bool loop = false;
    std::uint64_t started = 0;  // order of starting, to find the oldest
  };
  struct ChannelState {
    float volume = 1;
    bool muted = false;
    bool fading = false;
    float fade_target = 0;
    float fade_step = 0;  // volume change per output frame
    FadeEnd fade_end = FadeEnd::Keep;
  };

  ChannelState& Bus(AudioChannel channel) { return channel == AudioChannel::Music ? music_bus_ : sound_bus_; }
  const ChannelState& Bus(AudioChannel channel) const {
    return channel == AudioChannel::Music ? music_bus_ : sound_bus_;
  }
  void Start(Voice& voice, std::shared_ptr<const Clip> clip, bool loop);
  float NextSample(Voice& voice);
  void StepFade(AudioChannel channel);
  void FinishFade(AudioChannel channel);
  void Render(float* out, int frames, int channels);

  int output_rate_;
  Voice music_;
  std::vector<Voice> sounds_;
  ChannelState music_bus_;
  ChannelState sound_bus_;
  std::uint64_t next_start_ = 0;
};

}  // namespace engine
