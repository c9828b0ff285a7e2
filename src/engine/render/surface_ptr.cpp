/*
 * Defines the deleter here so the header needs no SDL include.
 */
#include "engine/render/surface_ptr.h"

#include <SDL.h>

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

}  // namespace engine
