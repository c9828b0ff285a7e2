/*
 * Feeds SDL's audio callback from a mixer, or steps that mixer by frame time when no device
 * opened. The constructor settles which: with a nonzero device_ the callback thread pulls the
 * samples, with zero Update moves playback and fades. The game and the callback share the mixer,
 * so the game reaches it through Locked, which skips the SDL lock when there is no device and so
 * no callback.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/sound_library_quiet.h"
#include "engine/render/presentation_warnings.h"

#include <SDL.h>

#include <cmath>
#include <span>

namespace engine {
namespace {

// Opens the output device and fills `granted`; returns 0, with SDL's reason in `failure`, when none opens.
SDL_AudioDeviceID OpenDevice(const AudioDeviceDef& def, SDL_AudioCallback callback, void* user,
                             SDL_AudioSpec* granted, std::string* failure) {
  const SoundLibraryQuiet quiet;  // the failure is reported once, by the caller
  if (!def.driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, def.driver.c_str(), SDL_HINT_NORMAL);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    *failure = SDL_GetError();
    return 0;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = def.frequency;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = static_cast<Uint8>(def.channels);
  wanted.samples = static_cast<Uint16>(def.buffer_frames);
  wanted.callback = callback;
  wanted.userdata = user;
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(def.device_name.empty() ? nullptr : def.device_name.c_str(),
                                                       0, &wanted, granted,
                                                       SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device == 0) {
    *failure = SDL_GetError();
    // Undoes the init above, after the reason was copied, since quitting may change SDL's error
    // text. A successful open leaves this call to the destructor.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return device;
}

}  // namespace

AudioDevice::Locked::Locked(AudioDevice& owner) : owner_(owner) {
  if (owner_.device_ != 0) SDL_LockAudioDevice(owner_.device_);
}

AudioDevice::Locked::~Locked() {
  if (owner_.device_ != 0) SDL_UnlockAudioDevice(owner_.device_);
}

AudioDevice::AudioDevice(const AudioDeviceDef& def) : mixer_(def.frequency, def.voices) {
  SDL_AudioSpec granted{};
  std::string failure;
  device_ = OpenDevice(def, &AudioDevice::Callback, this, &granted, &failure);
  if (device_ == 0) {
    PresentationWarning("Audio: no sound device could be opened (" + failure + "); the game plays without sound");
    return;
  }
  channels_ = granted.channels;
  // SDL opens a device paused, so the callback cannot run while the mixer is replaced by one at
  // the granted rate. Unpausing must stay last.
  mixer_ = Mixer(granted.freq, def.voices);
  SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
  if (device_ == 0) return;
  // Closing ends the callback before mixer_ is destroyed.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto* device = static_cast<AudioDevice*>(self);
  const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(float);
  device->mixer_.Mix(std::span<float>(reinterpret_cast<float*>(stream), count), device->channels_);
}

void AudioDevice::Update(float real_seconds) {
  if (device_ != 0 || real_seconds <= 0) return;
  pending_frames_ += static_cast<double>(real_seconds) * mixer_.OutputRate();
  const double whole = std::floor(pending_frames_);
  // The fraction is carried so that silent playback keeps time: 0.016 s at 44100 Hz is 705.6
  // frames, so 705 are advanced and 0.6 waits for the next call.
  pending_frames_ -= whole;
  mixer_.Advance(static_cast<int>(whole));
}

}  // namespace engine
