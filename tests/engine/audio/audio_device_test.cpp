#include "engine/audio/audio_device.h"

#include "engine/audio/clip.h"
#include "engine/render/presentation_warnings.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string>& Warnings() {
  static std::vector<std::string> lines;
  return lines;
}

TEST(AudioDevice, OpensOnTheDummyDriverAndPlaysThroughTheCallback) {
  AudioDevice audio({.driver = "dummy"});
  ASSERT_TRUE(audio.IsOpen());
  auto tone = std::make_shared<const Clip>(Clip{.name = "t", .sample_rate = 22050, .samples = std::vector<float>(2205, 0.1f)});
  audio.Lock()->PlaySound(tone);
  EXPECT_EQ(audio.Lock()->PlayingSounds(), 1);
  // The dummy driver pulls samples on its own thread in real time: a tenth of a second.
  for (int wait = 0; wait < 100 && audio.Lock()->PlayingSounds() > 0; ++wait) SDL_Delay(10);
  EXPECT_EQ(audio.Lock()->PlayingSounds(), 0);
}

TEST(AudioDevice, WithoutADeviceItWarnsOnceAndFadesStillFinish) {
  Warnings().clear();
  const PresentationWarningHandler previous =
      SetPresentationWarningHandler([](std::string_view line) { Warnings().emplace_back(line); });
  AudioDevice audio({.device_name = "no such output", .driver = "dummy"});
  SetPresentationWarningHandler(previous);
  EXPECT_FALSE(audio.IsOpen());
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings()[0].find("silent"), std::string::npos);

  audio.Lock()->FadeTo(AudioChannel::Music, 0, 0.5f, FadeEnd::Mute);
  for (int frame = 0; frame < 40; ++frame) audio.Update(1.0f / 60);  // two thirds of a second
  EXPECT_FALSE(audio.Lock()->IsFading(AudioChannel::Music));
  EXPECT_TRUE(audio.Lock()->IsMuted(AudioChannel::Music));
}

}  // namespace
}  // namespace engine
