#pragma once

#include <vector>

#include "engine/component.h"

namespace engine {

class Engine;

// The root of a screen-space UI tree (see ui_rect.h for its layout). Canvases draw after the
// world, in sortOrder (then creation order), each above the ones before; the elements of one
// canvas draw in hierarchy order, parents before children, siblings in order. A canvas nested
// under another is drawn by itself, in its own sort order.
class UICanvas : public Component {
 public:
  int sortOrder = 0;  // higher draws on top, and takes presses first
};

// Replaces `out` with the active, enabled canvases of the engine, back to front. Reuses the
// vector's storage, so a steady frame allocates nothing.
void CollectCanvases(const Engine& engine, std::vector<UICanvas*>& out);

}  // namespace engine
