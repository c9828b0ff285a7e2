#pragma once
// Failures of the drawing backend that the caller cannot carry on from (no renderer, no font).

#include <stdexcept>
#include <string>

namespace engine {

// A renderer, window, surface or texture could not be created; the message names the call and
// SDL's reason.
class RenderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// No usable font file was found; the message lists every path tried and the package to install.
class FontNotFound : public RenderError {
 public:
  using RenderError::RenderError;
};

// Builds a RenderError for a failed SDL call: "<what>: <SDL_GetError()>".
RenderError SdlFailure(const std::string& what);

}  // namespace engine
