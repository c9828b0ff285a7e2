#pragma once

namespace engine {

// While it lives, the sound library's own error printing is silenced. On a machine without a sound
// card ALSA writes a dozen "ALSA lib ... cannot find card '0'" lines to stderr before SDL gives up
// on it; AudioDevice reports the failure itself, in one line. Does nothing in a build without ALSA.
class SoundLibraryQuiet {
 public:
  SoundLibraryQuiet();
  ~SoundLibraryQuiet();
  SoundLibraryQuiet(const SoundLibraryQuiet&) = delete;
  SoundLibraryQuiet& operator=(const SoundLibraryQuiet&) = delete;
};

}  // namespace engine
