/*
 * The handler pointer here is never null, because installing nullptr puts the SDL logger back, so
 * a warning is sent without a check.
 */
#include "engine/render/presentation_warnings.h"

#include <SDL.h>

#include <string>

namespace engine {
namespace {

void LogThroughSdl(std::string_view message) {
  // "%s" needs a terminating zero, which a string_view does not promise, hence the copy.
  const std::string line(message);
  SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
}

PresentationWarningHandler g_handler = &LogThroughSdl;

}  // namespace

PresentationWarningHandler SetPresentationWarningHandler(PresentationWarningHandler handler) {
  PresentationWarningHandler previous = g_handler;
  g_handler = handler != nullptr ? handler : &LogThroughSdl;
  return previous;
}

void PresentationWarning(std::string_view message) { g_handler(message); }

}  // namespace engine
