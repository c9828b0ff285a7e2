// A setting read straight from the environment: absent from --help, unchecked, unknown to the tests.
#include <cstdlib>

bool SoundsMuted() { return std::getenv("SQUADRON_MUTE") != nullptr; }
