/*
 * Draws one frame in two passes, the world and then the UI on top of it. The world pass gathers
 * enabled drawables into world_, sorts them and draws them; the UI pass walks the tree under each
 * collected canvas, handing alpha, tint and clip down as a UINodeState. The raw pointers in world_
 * are read only in the pass that collected them.
 */
#include "engine/scene/scene_renderer.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/render/canvas.h"
#include "engine/scene/render_context.h"
#include "engine/scene/world_drawable.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_node_state.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void SceneRenderer::Draw(Engine& engine, RenderContext& context) {
  DrawWorld(engine, context);
  DrawUI(engine, context);
}

void SceneRenderer::DrawWorld(Engine& engine, RenderContext& context) {
  const Camera* camera = Camera::main();
  if (camera == nullptr) return;
  world_.clear();
  std::uint32_t sequence = 0;
  for (const auto& object : engine::ObjectsOf(engine)) {
    if (object->isDestroying() || !object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      auto* drawable = dynamic_cast<WorldDrawable*>(component.get());
      if (drawable != nullptr && drawable->enabled()) world_.push_back({drawable->sortingOrder, sequence++, drawable});
    }
  }
  // std::sort is not stable, so the sequence breaks ties: drawables 0, 1 and 2 with orders 1, 0
  // and 1 draw as 1, 0, 2 every frame.
  std::sort(world_.begin(), world_.end(), [](const WorldEntry& a, const WorldEntry& b) {
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.sequence < b.sequence;
  });
  for (const WorldEntry& entry : world_) entry.drawable->Draw(context, *camera);
}

void SceneRenderer::DrawUI(Engine& engine, RenderContext& context) {
  CollectCanvases(engine, canvases_);
  context.canvas().ClearClip();
  for (UICanvas* canvas : canvases_) {
    GameObject& root = canvas->gameObject();
    DrawUIObject(root, true, StateAbove(root), context);
  }
}

void SceneRenderer::DrawUIObject(GameObject& object, bool isRoot, const UINodeState& outer, RenderContext& context) {
  if (!object.activeSelf() || object.isDestroying()) return;
  UIObjectParts parts;
  const UINodeState state = EnterUIObject(object, outer, &parts);
  if (parts.isCanvas && !isRoot) return;  // a nested canvas draws in its own turn
  // Alphas multiply down the tree, so nothing below a zero can show and the whole subtree is
  // skipped.
  if (state.alpha <= 0) return;
  if (state.clipped && (state.clip.w <= 0 || state.clip.h <= 0)) return;
  Canvas& canvas = context.canvas();
  // The clip changes only where it differs from the parent's; an equal one is already set.
  const bool newClip = state.clipped && !(outer.clipped && outer.clip == state.clip);
  if (newClip) canvas.SetClip(state.clip);
  const UIPaint paint{state.alpha, state.tint};
  for (const auto& component : object.components()) {
    auto* element = dynamic_cast<UIRect*>(component.get());
    if (element != nullptr && element->enabled()) element->DrawUI(context, paint);
  }
  for (Transform* child : object.transform().children()) DrawUIObject(child->gameObject(), false, state, context);
  if (!newClip) return;
  // Siblings drawn next rely on the parent's clip, so it is put back here.
  if (outer.clipped) {
    canvas.SetClip(outer.clip);
  } else {
    canvas.ClearClip();
  }
}

}  // namespace engine
