#pragma once
// The audio output: SDL's audio callback pulls from a Mixer (music and sound channels). Works
// with SDL_AUDIODRIVER=dummy; when no device opens (a machine without a sound card) it reports one
// warning line, without the sound library's own noise, and plays silent with the same state and
// fades (advanced by Update) so the game behaves the same.
//
//   AudioDevice audio;
//   audio.Lock()->PlaySound(tap_clip);
//   audio.Lock()->FadeTo(AudioChannel::Music, 0, 0.5f, FadeEnd::Mute);

#include "engine/audio/mixer.h"

#include <cstdint>
#include <string>

namespace engine {

struct AudioDeviceDef {
  int frequency = 44100;     // Hz asked of the device; the mixer follows what it grants
  int channels = 2;
  int buffer_frames = 1024;  // about 23 ms at 44100 Hz
  int voices = 8;            // overlapping sounds
  std::string device_name{};  // empty for the system's default output
  std::string driver{};       // e.g. "dummy", "pulseaudio"; empty lets SDL choose. The
                              // SDL_AUDIODRIVER environment variable wins over it.
};

class AudioDevice {
 public:
  explicit AudioDevice(const AudioDeviceDef& def = {});
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // True when a real (or dummy) device plays; false when silent.
  bool IsOpen() const { return device_ != 0; }

  // Holds the audio lock while it lives: every mixer call goes through one.
  class Locked {
   public:
    explicit Locked(AudioDevice& owner);
    ~Locked();
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    Mixer* operator->() const { return &owner_.mixer_; }
    Mixer& operator*() const { return owner_.mixer_; }

   private:
    AudioDevice& owner_;
  };
  Locked Lock() { return Locked(*this); }

  // Once a frame with the real (unscaled) frame time in seconds: when silent, advances the
  // mixer by that time so that fades still finish; with a device it does nothing.
  void Update(float real_seconds);

 private:
  static void Callback(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t device_ = 0;
  int channels_ = 1;
  Mixer mixer_;
  double pending_frames_ = 0;  // fractional frames carried between silent updates
};

}  // namespace engine
