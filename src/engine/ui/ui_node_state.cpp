/*
 * Folds the enabled components of one UI object into a copy of the state around it, so siblings
 * entered from the same outer state do not affect each other. StateAbove repeats that step for
 * each ancestor, which lets a walk starting in the middle of the tree begin with what the objects
 * above pass down.
 */
#include "engine/ui/ui_node_state.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"

namespace engine {

RectF Intersect(const RectF& a, const RectF& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.w, b.x + b.w);
  const float bottom = std::min(a.y + a.h, b.y + b.h);
  // Rects apart give a negative extent: 0 to 10 against 20 to 30 yields 10 - 20, raised to 0.
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

UINodeState EnterUIObject(const GameObject& object, const UINodeState& outer, UIObjectParts* parts) {
  UINodeState state = outer;
  UIObjectParts found;
  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    Component* raw = component.get();
    if (const auto* group = dynamic_cast<const CanvasGroup*>(raw)) {
      state.alpha *= group->alpha();
      // The flags can only be switched off on the way down; an inner group cannot restore what an
      // outer one denies.
      state.interactable = state.interactable && group->interactable;
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    } else if (auto* button = dynamic_cast<Button*>(raw); button != nullptr && found.button == nullptr) {
      found.button = button;
    } else if (auto* scroll = dynamic_cast<ScrollView*>(raw); scroll != nullptr && found.scrollView == nullptr) {
      found.scrollView = scroll;
    } else if (dynamic_cast<const UICanvas*>(raw) != nullptr) {
      found.isCanvas = true;
    }
  }
  // Groups first: a button's look depends on every group on its object as well.
  if (found.button != nullptr) state.tint = MultiplyColors(state.tint, found.button->LookTint(state.interactable));
  if (found.scrollView != nullptr) {
    const RectF viewport = found.scrollView->ScreenRect();
    // Before the first scroll view the clip is an empty rect, and intersecting with it would cut
    // everything away.
    state.clip = state.clipped ? Intersect(state.clip, viewport) : viewport;
    state.clipped = true;
  }
  if (parts != nullptr) *parts = found;
  return state;
}

UINodeState StateAbove(const GameObject& root) {
  const Transform* parent = root.transform().parent();
  if (parent == nullptr) return {};
  const GameObject& above = parent->gameObject();
  // The recursion reaches the parentless object first, so states are applied from the top down.
  return EnterUIObject(above, StateAbove(above));
}

}  // namespace engine
