/*
 * Builds a small scene by hand to show the engine at work: a camera, three moving sprites, a text
 * that follows one of them, and a HUD with a title and a frame counter. Two helpers make the
 * sprites and labels. The motion comes from looping tweens started once here, so this code needs
 * no update of its own. RegisterShowcaseArt supplies the pictures, which the sprites find by name.
 */
#include "app/frame_counter.h"
#include "app/scenes.h"
#include "engine/camera.h"
#include "engine/ease.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/render/art_cache.h"
#include "engine/render/sample_art.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/world_text.h"
#include "engine/tween_builder.h"
#include "engine/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_canvas.h"

namespace app {
namespace {

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Vec2;

constexpr Color kSkyBlue{90, 170, 255, 255};
constexpr Color kWingWhite{235, 240, 255, 255};
constexpr Color kGold{255, 205, 60, 255};
constexpr Color kOrange{255, 120, 40, 255};
constexpr Color kVirusGreen{110, 220, 120, 255};
// An alpha of 200 out of 255 lets about a fifth of the scene show through behind the title.
constexpr Color kPanel{10, 14, 30, 200};

// Takes world units, and one number for both sides, so the sprites are square. The art name must
// be one that RegisterShowcaseArt registers.
GameObject& Sprite(engine::Engine& engine, const char* name, const char* art, Vec2 at, float size) {
  GameObject& object = engine::CreateObject(engine, name);
  object.transform().SetPosition(at);
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.art.Set(art);
  sprite.size = {size, size};
  return object;
}

// Makes the object a child of the canvas. Bold labels get an outline of 2 and other weights none.
// The text itself is left for the caller to set through the returned reference.
engine::Text& Label(engine::Engine& engine, engine::Transform& canvas, const char* name, Vec2 centre,
                    Vec2 size, int fontSize, engine::FontWeight weight) {
  GameObject& object = engine::CreateObject(engine, name, &canvas);
  object.transform().SetPosition(centre);
  auto& text = object.AddComponent<engine::Text>();
  text.size = size;
  text.SetStyle({.size = fontSize, .weight = weight, .outline = weight == engine::FontWeight::Bold ? 2 : 0});
  return text;
}

}  // namespace

void BuildShowcase(engine::Engine& engine) {
  GameObject& cameraObject = engine::CreateObject(engine, "Main Camera");
  cameraObject.SetTag(engine::Camera::MainCameraTag);
  cameraObject.AddComponent<engine::Camera>().orthographicSize = 8.0f;

  // A plane crossing the field, an enemy that pulses and a coin star that wobbles.
  GameObject& plane = Sprite(engine, "Plane", "showcase_plane", {-3.0f, -3.0f}, 3.0f);
  // Starts at x -3, reaches 3 after two seconds and comes back the same way, so a round trip takes
  // four.
  engine::TweensOf(engine).MoveX(plane, 3.0f, 2.0f).SetEase(Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
  GameObject& enemy = Sprite(engine, "Enemy", "showcase_virus", {0.0f, 3.5f}, 2.5f);
  engine::TweensOf(engine).PunchScale(enemy, {0.25f, 0.25f}, 1.0f).SetLoops(-1);
  GameObject& star = Sprite(engine, "Star", "showcase_star", {2.5f, 0.5f}, 1.5f);
  engine::TweensOf(engine).ShakeScale(star, 1.5f, 0.3f).SetLoops(-1);
  // As a child of the enemy, the text moves with it: the offset of -1.6 from the enemy's y of 3.5
  // puts it at 1.9 while the enemy is at its normal scale.
  GameObject& hitText = engine::CreateObject(engine, "Hit", &enemy.transform());
  hitText.transform().SetLocalPosition({0.0f, -1.6f});
  auto& hit = hitText.AddComponent<engine::WorldText>();
  hit.SetText("1.25K");
  hit.SetStyle({.size = 26, .weight = engine::FontWeight::Bold, .outline = 2});
  hit.color = kGold;

  GameObject& ui = engine::CreateObject(engine, "HUD");
  ui.AddComponent<engine::UICanvas>();
  GameObject& panel = engine::CreateObject(engine, "Title Panel", &ui.transform());
  // HUD positions are in logical pixels, not world units: x 270 is the middle of the 540-pixel
  // width. Centred on y 70 and 100 high, the panel spans 20 to 120, which holds the title (25 to
  // 85) and the subtitle (85 to 115).
  panel.transform().SetPosition({270.0f, 70.0f});
  auto& panelImage = panel.AddComponent<engine::Image>();
  panelImage.size = {500.0f, 100.0f};
  panelImage.color = kPanel;
  Label(engine, ui.transform(), "Title", {270.0f, 55.0f}, {500.0f, 60.0f}, 44, engine::FontWeight::Bold)
      .SetText("Squadron");
  Label(engine, ui.transform(), "Subtitle", {270.0f, 100.0f}, {500.0f, 30.0f}, 20, engine::FontWeight::Regular)
      .SetText("merge planes, hold the sky");
  engine::Text& counter =
      Label(engine, ui.transform(), "Frame Counter", {270.0f, 920.0f}, {500.0f, 40.0f}, 24, engine::FontWeight::Regular);
  // Label returns only the text, so its object is looked up by name. The name must match the one
  // given to Label just above, as the result is used at once.
  ui.transform().Find("Frame Counter")->gameObject().AddComponent<FrameCounter>(counter);
}

void RegisterShowcaseArt(engine::ArtCache& art) {
  // These names are the link to BuildShowcase: change one here and the matching Sprite call must
  // change too.
  art.Register("showcase_plane", engine::SamplePlane(kSkyBlue, kWingWhite));
  art.Register("showcase_virus", engine::SampleCircle(kVirusGreen, 96));
  art.Register("showcase_star", engine::SampleStar(kGold, kOrange, 5, 64));
}

}  // namespace app
