/*
 * Call this before another SDL call can replace the error text it reads.
 */
#include "engine/render/render_error.h"

#include <SDL.h>

namespace engine {

RenderError SdlFailure(const std::string& what) { return RenderError(what + ": " + SDL_GetError()); }

}  // namespace engine
