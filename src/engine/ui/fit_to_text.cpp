/*
 * Measures the text at draw time and writes the backdrop's size, drawing nothing itself.
 */
#include "engine/ui/fit_to_text.h"

#include <algorithm>

#include "engine/scene/render_context.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

FitToText::FitToText(Image& backdrop, Text& text) : backdrop_(&backdrop), text_(&text) { size = {0.0f, 0.0f}; }

void FitToText::DrawUI(RenderContext& context, const UIPaint& /*paint*/) {
  const PointF textSize = text_->Measure(context.texts());
  if (textSize.x <= 0) return;
  // A text 100 wide with padding 8 gives 116, or minimum.x if larger.
  backdrop_->size = {std::max(minimum.x, textSize.x + 2 * padding.x), std::max(minimum.y, textSize.y + 2 * padding.y)};
}

}  // namespace engine
