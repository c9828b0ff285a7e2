/*
 * Turns the playing clips into output, one frame at a time. Starting a clip fills a voice; Render
 * then pulls a sample from the music voice and from the playing sound voices, scales both by their
 * channel's volume and steps both fades. Mix and Advance share that loop, so playback and fades
 * move alike whether or not samples are written.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

// At least one voice is kept, because PlaySound dereferences the voice it picks.
Mixer::Mixer(int output_rate, int voices) : output_rate_(output_rate), sounds_(std::max(1, voices)) {}

void Mixer::Start(Voice& voice, std::shared_ptr<const Clip> clip, bool loop) {
  // A 22050 Hz clip on a 44100 Hz output steps 0.5 samples a frame, so it keeps its pitch and
  // length.
  voice.step = clip->sample_rate > 0 ? static_cast<double>(clip->sample_rate) / output_rate_ : 1.0;
  voice.clip = std::move(clip);
  voice.position = 0;
  voice.loop = loop;
  // An empty clip is set but does not play, which keeps NextSample from indexing an empty vector.
  voice.playing = !voice.clip->samples.empty();
  voice.started = next_start_++;
}

void Mixer::PlayMusic(std::shared_ptr<const Clip> clip, bool loop) {
  if (clip == nullptr) return;
  Start(music_, std::move(clip), loop);
}

void Mixer::StopMusic() { music_.playing = false; }

void Mixer::PlaySound(std::shared_ptr<const Clip> clip) {
  if (clip == nullptr) return;
  // A free voice, else the one that started first.
  auto voice = std::find_if(sounds_.begin(), sounds_.end(), [](const Voice& v) { return !v.playing; });
  if (voice == sounds_.end()) {
    voice = std::min_element(sounds_.begin(), sounds_.end(),
                             [](const Voice& a, const Voice& b) { return a.started < b.started; });
  }
  Start(*voice, std::move(clip), false);
}

void Mixer::StopSounds() {
  for (Voice& voice : sounds_) voice.playing = false;
}

int Mixer::PlayingSounds() const {
  return static_cast<int>(std::count_if(sounds_.begin(), sounds_.end(), [](const Voice& v) { return v.playing; }));
}

int Mixer::PlayingSounds(std::string_view clip_name) const {
  return static_cast<int>(std::count_if(sounds_.begin(), sounds_.end(), [clip_name](const Voice& v) {
    return v.playing && v.clip != nullptr && v.clip->name == clip_name;
  }));
}

void Mixer::SetVolume(AudioChannel channel, float volume) {
  ChannelState& bus = Bus(channel);
  bus.volume = std::clamp(volume, 0.0f, 1.0f);
  // The mute flag is left alone: after a fade that ended in Mute, the channel also needs
  // SetMuted(false) to be heard.
  bus.fading = false;
}

void Mixer::FadeTo(AudioChannel channel, float target, float seconds, FadeEnd end) {
  ChannelState& bus = Bus(channel);
  bus.fade_target = std::clamp(target, 0.0f, 1.0f);
  bus.fade_end = end;
  const float frames = seconds * static_cast<float>(output_rate_);
  // From volume 1 to 0 over 0.5 s at 44100 Hz, the step is -1/22050 a frame. Below one frame, it
  // is the whole distance.
  bus.fade_step = frames >= 1 ? (bus.fade_target - bus.volume) / frames : bus.fade_target - bus.volume;
  bus.fading = true;
  // So short a fade takes its one step here, without waiting for a rendered frame.
  if (frames < 1) StepFade(channel);
}

void Mixer::StepFade(AudioChannel channel) {
  ChannelState& bus = Bus(channel);
  if (!bus.fading) return;
  bus.volume += bus.fade_step;
  // The comparison follows the direction of the fade. A fade to the current volume has step 0 and
  // counts as reached on its first step, so its end action still happens.
  const bool reached = bus.fade_step >= 0 ? bus.volume >= bus.fade_target : bus.volume <= bus.fade_target;
  if (reached) FinishFade(channel);
}

void Mixer::CompleteFade(AudioChannel channel) {
  if (Bus(channel).fading) FinishFade(channel);
}

void Mixer::FinishFade(AudioChannel channel) {
  ChannelState& bus = Bus(channel);
  // Removes any overshoot of the last step.
  bus.volume = bus.fade_target;
  bus.fading = false;
  if (bus.fade_end == FadeEnd::Mute) {
    bus.muted = true;
  } else if (bus.fade_end == FadeEnd::Stop) {
    if (channel == AudioChannel::Music) {
      StopMusic();
    } else {
      StopSounds();
    }
  }
}

float Mixer::NextSample(Voice& voice) {
  const std::vector<float>& samples = voice.clip->samples;
  const std::size_t count = samples.size();
  const auto index = static_cast<std::size_t>(voice.position);
  const float fraction = static_cast<float>(voice.position - static_cast<double>(index));
  // Linear interpolation towards the next sample (the first again when looping).
  const std::size_t next = index + 1 < count ? index + 1 : (voice.loop ? 0 : index);
  // At position 2.5, between samples of 0.2 and 0.6, this gives 0.4.
  const float value = samples[index] + (samples[next] - samples[index]) * fraction;
  voice.position += voice.step;
  if (voice.position >= static_cast<double>(count)) {
    if (voice.loop) {
      // The remainder is kept, not reset to 0, so the loop stays in time: with 4 samples and a
      // step of 1.5, position 3 moves to 4.5 and wraps to 0.5.
      voice.position = std::fmod(voice.position, static_cast<double>(count));
    } else {
      voice.playing = false;
    }
  }
  return value;
}

void Mixer::Render(float* out, int frames, int channels) {
  for (int frame = 0; frame < frames; ++frame) {
    float music = music_.playing ? NextSample(music_) : 0.0f;
    float sound = 0;
    for (Voice& voice : sounds_) {
      if (voice.playing) sound += NextSample(voice);
    }
    // Muting comes after the samples are pulled, so muted voices still move on and end.
    music *= music_bus_.muted ? 0.0f : music_bus_.volume;
    sound *= sound_bus_.muted ? 0.0f : sound_bus_.volume;
    // Fades step once a frame, not once per output channel, or stereo would fade twice as fast.
    StepFade(AudioChannel::Music);
    StepFade(AudioChannel::Sound);
    if (out == nullptr) continue;
    const float mixed = std::clamp(music + sound, -1.0f, 1.0f);
    for (int c = 0; c < channels; ++c) *out++ = mixed;
  }
}

void Mixer::Mix(std::span<float> out, int channels) {
  // Guards the division; 2048 floats for 2 channels make 1024 frames.
  const int safe_channels = std::max(1, channels);
  Render(out.data(), static_cast<int>(out.size()) / safe_channels, safe_channels);
}

void Mixer::Advance(int frames) { Render(nullptr, frames, 1); }

}  // namespace engine
