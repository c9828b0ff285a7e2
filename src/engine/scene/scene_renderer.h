#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class RenderContext;
class UICanvas;
class WorldDrawable;
struct UINodeState;

// Draws a frame of the scene: first the world drawables through the main camera, back to front
// by (sortingOrder, creation order), then every UI canvas in its sort order, each canvas's
// elements in hierarchy order (parents first). Inactive objects and disabled components draw
// nothing; canvas group alphas multiply down the UI tree and a scroll view clips its subtree.
// Without a main camera only the UI is drawn.
//
// The app calls Draw once per frame after Engine::Step, between Canvas::BeginFrame and
// Canvas::Present. The lists are reused, so a steady frame allocates nothing here.
class SceneRenderer {
 public:
  void Draw(Engine& engine, RenderContext& context);

 private:
  struct WorldEntry {
    int sortingOrder;
    std::uint32_t sequence;  // creation order among drawables
    WorldDrawable* drawable;
  };

  void DrawWorld(Engine& engine, RenderContext& context);
  void DrawUI(Engine& engine, RenderContext& context);
  void DrawUIObject(GameObject& object, bool isRoot, const UINodeState& outer, RenderContext& context);

  std::vector<WorldEntry> world_;
  std::vector<UICanvas*> canvases_;
};

}  // namespace engine
