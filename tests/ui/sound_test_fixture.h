#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/clip.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/render/presentation_warnings.h"
#include "harness/owned_engine.h"
#include "ui/sound_manager.h"
#include "ui/sound_properties.h"

// Keeps the "no output device" warning of the silent test device out of the test output.
class QuietPresentationWarnings {
 public:
  QuietPresentationWarnings() : previous_(engine::SetPresentationWarningHandler([](std::string_view) {})) {}
  ~QuietPresentationWarnings() { engine::SetPresentationWarningHandler(previous_); }
  QuietPresentationWarnings(const QuietPresentationWarnings&) = delete;
  QuietPresentationWarnings& operator=(const QuietPresentationWarnings&) = delete;

 private:
  engine::PresentationWarningHandler previous_;
};

// An engine with an audio device that did not open: the mixer then moves only when the sound
// manager's Update hands it the frame time, so fades land on exact frames. The sound manager draws
// its variants from `draws`.
class SoundTest : public testing::Test {
 protected:
  static constexpr float Frame = 1.0f / 60;

  // The manager on its own object, reading the saved switches as they are now.
  SoundManager& CreateManager() {
    return engine::CreateObject(engine, "Sound").AddComponent<SoundManager>(device, &draws);
  }

  // Plays whole frames of about `seconds` of real time.
  void Play(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / Frame));
    for (int frame = 0; frame < frames; ++frame) engine::Step(engine, Frame);
  }

  // A quiet constant clip of `seconds` at 22050 Hz.
  static std::shared_ptr<const engine::Clip> ClipOf(std::string name, float seconds = 0.2f) {
    return std::make_shared<const engine::Clip>(
        engine::Clip{.name = std::move(name),
                     .sample_rate = 22050,
                     .samples = std::vector<float>(static_cast<std::size_t>(seconds * 22050), 0.1f)});
  }

  engine::AudioDevice::Locked Mixer() { return device.Lock(); }
  float Volume(engine::AudioChannel channel) { return Mixer()->Volume(channel); }
  bool Muted(engine::AudioChannel channel) { return Mixer()->IsMuted(channel); }

  QuietPresentationWarnings quiet;
  engine::AudioDevice device{{.device_name = "no such output", .driver = "dummy"}};
  engine::ScriptedRandom draws;
  engine::test_support::OwnedEngine engine;  // last, so its objects go before the device they play on
};
