#include "engine/audio/sound_library_quiet.h"

#ifdef SQUADRON_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace engine {

#ifdef SQUADRON_HAVE_ALSA
namespace {

// SDL loads the same libasound at run time, so the handler set here is the one it reports through.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

}  // namespace

SoundLibraryQuiet::SoundLibraryQuiet() { snd_lib_error_set_handler(&IgnoreAlsaError); }
// Null restores ALSA's own printing, for the errors of a device that did open.
SoundLibraryQuiet::~SoundLibraryQuiet() { snd_lib_error_set_handler(nullptr); }
#else
SoundLibraryQuiet::SoundLibraryQuiet() = default;
SoundLibraryQuiet::~SoundLibraryQuiet() = default;
#endif

}  // namespace engine
