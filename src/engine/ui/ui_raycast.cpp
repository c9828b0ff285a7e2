/*
 * Searches the canvases from front to back, each as a depth-first walk that tries the last child
 * first and the object itself after its children. The first object to take the press ends the
 * search, and the hit carries the button and scroll view gathered on the way down to it.
 */
#include "engine/ui/ui_raycast.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_node_state.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// The nearest button and scroll view seen on the way down.
struct Around {
  Button* button = nullptr;
  bool buttonUsable = false;
  ScrollView* scrollView = nullptr;
};

// An object without an enabled UIRect cannot be hit itself, though its children can.
bool TakesPressAt(const GameObject& object, bool hasButton, PointF point) {
  for (const auto& component : object.components()) {
    const auto* rect = dynamic_cast<const UIRect*>(component.get());
    if (rect == nullptr || !rect->enabled() || !(rect->raycastTarget || hasButton)) continue;
    if (rect->ScreenRect().Contains(point)) return true;
  }
  return false;
}

bool RaycastObject(GameObject& object, bool isRoot, const UINodeState& outer, Around around, PointF point,
                   UIHit& hit) {
  if (!object.activeSelf() || object.isDestroying()) return false;
  UIObjectParts parts;
  const UINodeState state = EnterUIObject(object, outer, &parts);
  if (parts.isCanvas && !isRoot) return false;  // a nested canvas takes its own turn
  // Only the clip prunes a whole branch by position; children reaching outside their parent's own
  // rect can still be hit.
  if (state.clipped && !state.clip.Contains(point)) return false;
  // The nearer button replaces the outer one even when it is not usable, so a disabled inner
  // button does not pass the press to the button around it.
  if (parts.button != nullptr) around = {parts.button, state.interactable && parts.button->interactable, around.scrollView};
  if (parts.scrollView != nullptr) around.scrollView = parts.scrollView;
  const auto& children = object.transform().children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (RaycastObject((*child)->gameObject(), false, state, around, point, hit)) return true;
  }
  if (!state.blocksRaycasts || !TakesPressAt(object, parts.button != nullptr, point)) return false;
  hit = {&object, around.button, around.buttonUsable, around.scrollView};
  return true;
}

}  // namespace

UIHit RaycastUI(std::span<UICanvas* const> canvases, Vec2 screen) {
  UIHit hit;
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    GameObject& root = (*canvas)->gameObject();
    if (RaycastObject(root, true, StateAbove(root), {}, {screen.x, screen.y}, hit)) break;
  }
  return hit;
}

}  // namespace engine
