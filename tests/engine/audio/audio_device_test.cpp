/*
 * Checks that the audio device plays through its callback when it opens, and that the game can
 * carry on without sound when it does not. The tests reach the mixer through Lock(), and with no
 * device Update moves the fades on by frame time. The failure cases look at what is reported: one
 * warning through the handler, or one line on stderr from a child process.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/clip.h"
#include "engine/render/presentation_warnings.h"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_folder.h"

namespace engine {
namespace {

// Lets the warning handler, a lambda that captures nothing, reach the collected lines. The list
// lives as long as the process, so a test clears it before use.
std::vector<std::string>& Warnings() {
  static std::vector<std::string> lines;
  return lines;
}

TEST(AudioDevice, OpensOnTheDummyDriverAndPlaysThroughTheCallback) {
  AudioDevice audio({.driver = "dummy"});
  ASSERT_TRUE(audio.IsOpen());
  auto tone = std::make_shared<const Clip>(Clip{.name = "t", .sample_rate = 22050, .samples = std::vector<float>(2205, 0.1f)});
  // The result of Lock() is a temporary that ends with its statement, so it is not held while the
  // loop below sleeps.
  audio.Lock()->PlaySound(tone);
  EXPECT_EQ(audio.Lock()->PlayingSounds(), 1);
  // The dummy driver pulls samples on its own thread in real time: a tenth of a second.
  for (int wait = 0; wait < 100 && audio.Lock()->PlayingSounds() > 0; ++wait) SDL_Delay(10);
  // The loop waits up to 100 * 10 ms, one second for a clip of a tenth, and leaves early once the
  // clip has ended.
  EXPECT_EQ(audio.Lock()->PlayingSounds(), 0);
}

TEST(AudioDevice, WithoutADeviceItWarnsOnceAndFadesStillFinish) {
  Warnings().clear();
  const PresentationWarningHandler previous =
      SetPresentationWarningHandler([](std::string_view line) { Warnings().emplace_back(line); });
  // The warning comes from the constructor, so the handler has to be in place before this line and
  // can be put back right after it.
  AudioDevice audio({.device_name = "no such output", .driver = "dummy"});
  SetPresentationWarningHandler(previous);
  EXPECT_FALSE(audio.IsOpen());
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings()[0].find("the game plays without sound"), std::string::npos) << Warnings()[0];

  audio.Lock()->FadeTo(AudioChannel::Music, 0, 0.5f, FadeEnd::Mute);
  for (int frame = 0; frame < 40; ++frame) audio.Update(1.0f / 60);  // two thirds of a second
  EXPECT_FALSE(audio.Lock()->IsFading(AudioChannel::Music));
  EXPECT_TRUE(audio.Lock()->IsMuted(AudioChannel::Music));
}

// ALSA with a configuration that knows no sound card, as on a machine without one: everything
// the child writes to stderr is its one line, not ALSA's own.
TEST(AudioDevice, WithoutASoundCardSaysSoInOneLine) {
  const test_support::TestFolder folder;
  const std::filesystem::path config = folder.Write("no-card.conf", "");
  const std::filesystem::path errors = folder.Path() / "stderr.txt";
  // The child changes its environment and its stderr, and a fork keeps both changes away from the
  // other tests.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    unsetenv("SDL_AUDIODRIVER");
    setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
    const int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0 || dup2(file, STDERR_FILENO) < 0) _exit(2);
    const AudioDevice audio({.driver = "alsa"});
    // Exit code 0 means no device opened, 3 that one did, and 2 that stderr could not be
    // redirected. _exit skips the exit handlers and stream buffers inherited from the parent,
    // which must not run or be flushed twice.
    _exit(audio.IsOpen() ? 3 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "ALSA opened a device even without its configuration";
  ASSERT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(errors);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The message checks for an empty list first, since reading lines[0] or back() of one is
  // undefined.
  ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? std::string("nothing") : lines[0] + "\n" + lines.back());
  EXPECT_NE(lines[0].find("Audio: no sound device could be opened"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("the game plays without sound"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace engine
