/*
 * Adds up the textures that both caches free in one clean-up pass.
 */
#include "engine/scene/render_context.h"

#include "engine/render/art_cache.h"
#include "engine/render/text_cache.h"

namespace engine {

int RenderContext::ReleaseUnused() { return art_->ReleaseUnused() + texts_->ReleaseUnused(); }

}  // namespace engine
