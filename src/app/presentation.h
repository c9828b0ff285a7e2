#pragma once

#include <memory>

#include "engine/render/art_cache.h"
#include "engine/render/canvas.h"
#include "engine/render/text_cache.h"
#include "engine/scene/render_context.h"
#include "engine/scene/scene_renderer.h"
#include "engine/subscription.h"
#include "engine/setting_declaration.h"

namespace engine {
class Engine;
class Settings;
class Window;
}  // namespace engine

namespace app {

// The settings of what a run draws with, for the game's catalog.
engine::SettingGroup DisplaySettingGroup();

// What a running game draws with: a canvas (on the window, or an off-screen surface when
// headless), the art and text caches, and the scene renderer. The caches must outlive the
// engine's objects, so a session destroys its engine before its presentation. Textures nothing
// drew lately are freed whenever the application controller's periodic clean-up asks.
class Presentation {
 public:
  // Draws off-screen at the logical size, for headless runs and screenshots.
  explicit Presentation(const engine::Settings& settings);
  // Draws into the window.
  Presentation(const engine::Settings& settings, engine::Window& window);
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;

  engine::Canvas& canvas() { return *canvas_; }
  engine::ArtCache& art() { return art_; }
  engine::RenderContext& context() { return context_; }

  // Draws one frame of the engine's scene (call before Present or a screenshot).
  void Draw(engine::Engine& engine);

  // Makes ready, a slice a call, what play draws, so that no frame of play reaches the heap for
  // it: the texture of every registered art, then room for the labels of the busiest play.
  // Returns how far it has come (0 to 1); register the art first.
  float PrepareForPlay();
  // Has the engine's scene loads wait for PrepareForPlay, a slice a frame, behind the loading
  // screen, whose bar shows how far it has come. The presentation must outlive the engine.
  void PrepareDuringLoads(engine::Engine& engine);

 private:
  Presentation(const engine::Settings& settings, std::unique_ptr<engine::Canvas> canvas);

  std::unique_ptr<engine::Canvas> canvas_;
  engine::ArtCache art_;
  engine::TextCache texts_;
  engine::RenderContext context_;
  engine::SceneRenderer renderer_;
  bool labelsReserved_ = false;
  engine::Subscription ReleaseListener_;  // last, so that it goes before the context it frees
};

}  // namespace app
