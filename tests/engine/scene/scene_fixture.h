#pragma once
// A headless screen with its caches, a renderer, an engine with a main camera and a UI pointer,
// and helpers to build UI, press the pointer and read pixels back.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera.h"
#include "engine/engine_calls.h"
#include "engine/engine_services.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render/art_cache.h"
#include "engine/render/canvas.h"
#include "engine/render/font_locator.h"
#include "engine/render/text_cache.h"
#include "engine/scene/render_context.h"
#include "engine/scene/scene_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_pointer.h"
#include "harness/owned_engine.h"

namespace engine::test_support {

inline constexpr Color kBackdrop{10, 20, 30, 255};
inline constexpr float kFrameSeconds = 1.0f / 60.0f;

class SceneFixture : public testing::Test {
 public:
  // services: what the engine is given (its defaults when empty).
  explicit SceneFixture(EngineServices services = {}) : engine_(std::move(services)) {
    // The pointer's object comes first, so it updates before everything else.
    pointer_ = &engine::CreateObject(engine_, "pointer").AddComponent<UIPointer>();
    GameObject& cameraObject = engine::CreateObject(engine_, "camera");
    cameraObject.SetTag(Camera::MainCameraTag);
    camera_ = &cameraObject.AddComponent<Camera>();
    // A square of one colour: tinting it gives any colour, and its pixels are exact.
    solid_ = art_.Register("solid", ArtShape{.width = 32, .height = 32, .layers = {RoundedRectLayer{.rect = {0, 0, 32, 32}}}});
  }

  // A UI canvas root at the screen's top-left corner, so children's positions are screen pixels.
  GameObject& MakeCanvas(int sortOrder = 0) {
    GameObject& root = engine::CreateObject(engine_, "canvas");
    root.AddComponent<UICanvas>().sortOrder = sortOrder;
    return root;
  }

  // A plain coloured rectangle centred at `centre` (screen pixels).
  Image& MakeImage(GameObject& parent, Vec2 centre, Vec2 size, Color color, std::string name = "image") {
    GameObject& object = engine::CreateObject(engine_, std::move(name), &parent.transform());
    object.transform().SetPosition(centre);
    Image& image = object.AddComponent<Image>();
    image.size = size;
    image.color = color;
    return image;
  }

  void Render() {
    canvas_.BeginFrame(kBackdrop);
    renderer_.Draw(engine_, context_);
    int width = 0;
    int height = 0;
    pixels_ = canvas_.ReadPixels(&width, &height);
  }

  Color PixelAt(int x, int y) const {
    const std::uint32_t argb = pixels_.at(static_cast<std::size_t>(y) * 540u + static_cast<std::size_t>(x));
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8), static_cast<std::uint8_t>(argb),
            static_cast<std::uint8_t>(argb >> 24)};
  }

  void Step() { engine::Step(engine_, kFrameSeconds); }
  void Press(Vec2 at) {
    engine::InputOf(engine_).Feed({PointerPhase::Down, at});
    Step();
  }
  void MoveTo(Vec2 at) {
    engine::InputOf(engine_).Feed({PointerPhase::Move, at});
    Step();
  }
  void Release(Vec2 at) {
    engine::InputOf(engine_).Feed({PointerPhase::Up, at});
    Step();
  }
  void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }

  // Members die in reverse: the engine's objects go before the caches their texts use.
  Canvas canvas_{540, 960};
  ArtCache art_{canvas_};
  TextCache texts_{canvas_, FontSearch{}};
  RenderContext context_{canvas_, art_, texts_};
  SceneRenderer renderer_;
  OwnedEngine engine_;
  UIPointer* pointer_ = nullptr;
  Camera* camera_ = nullptr;
  ArtId solid_{};
  std::vector<std::uint32_t> pixels_;
};

// Channels within one step of rounding.
inline bool Near(Color a, Color b, int tolerance = 2) {
  const auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

inline std::string Describe(Color c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

}  // namespace engine::test_support
