#pragma once
// Warnings of the drawing and audio backends (a texture that failed to load, an audio device
// that did not open). They go to a replaceable handler so that the engine log can take them
// over and tests can capture them; the default handler writes to SDL's log.

#include <string_view>

namespace engine {

// Receives one warning line; must not throw.
using PresentationWarningHandler = void (*)(std::string_view message);

// Installs `handler` (nullptr restores the default) and returns the previous one.
PresentationWarningHandler SetPresentationWarningHandler(PresentationWarningHandler handler);

// Reports one warning line through the installed handler.
void PresentationWarning(std::string_view message);

}  // namespace engine
