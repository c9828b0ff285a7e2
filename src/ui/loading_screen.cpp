/*
 * Builds the loading screen as one object tree: the root carries the loader, the canvas, the
 * canvas group and the overlay component, and the pictures and labels hang below it. While
 * AddLoadingScreen creates the pieces, it collects those the overlay works on in
 * UILoadingOverlayParts, then hands them over together with the loader. RegisterLoadingArt
 * registers the sky and the trail under the same names the pictures ask for.
 */
#include "ui/loading_screen.h"

#include <string>

#include "board/board_art.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/render/art_cache.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_canvas.h"
#include "foundation/loading_manager.h"
#include "ui/hud_art.h"
#include "ui/hud_art_shapes.h"
#include "ui/hud_layout.h"
#include "ui/hud_widgets.h"
#include "ui/ui_loading_overlay.h"

namespace {

using engine::Color;
using engine::Vec2;
using namespace hud_art_shapes;
using namespace hud_widgets;

constexpr const char* Sky = "loading_sky";
constexpr const char* Trail = "loading_trail";

constexpr int OverlaySortOrder = 2000;  // above the HUD, every panel and the messages
// The centred pieces share x 270 and so stand in one column, from the title at y 250 down to the
// percentage at y 812.
constexpr Vec2 Title{270, 250};
constexpr Vec2 Formation{270, 500};
constexpr float LeadSize = 150;
constexpr float WingmanSize = 112;
// Mirrored in x for the left wingman: with the lead at (270, 500) the wingmen stand at (152, 592)
// and (388, 592), behind it on either side.
constexpr Vec2 WingmanOffset{118, 92};
constexpr Vec2 Information{270, 724};
constexpr Vec2 Bar{270, 770};
constexpr Vec2 LoadingBarSize{320, 26};
constexpr Vec2 Percent{270, 812};
constexpr Color LoadingTitleGold{255, 214, 70, 255};
constexpr Color LoadingCaption{205, 220, 255, 255};
// The lead is the first delta a player flies; the wingmen the jets before and after it.
constexpr int LeadLevel = 6;
constexpr int LeftWingmanLevel = 4;
constexpr int RightWingmanLevel = 8;

// The HUD's night, darker towards the ground, with a scatter of stars.
engine::ArtShape SkyShape() {
  // The star positions below are in this 270 by 480 texel space; the picture then stretches the
  // whole sky to the screen size.
  constexpr int Width = 270;
  constexpr int Height = 480;
  engine::ArtShape shape{.width = Width, .height = Height, .layers = {}};
  shape.layers.push_back(Rounded({0, 0, Width, Height}, 0, {34, 52, 104, 255}, {8, 12, 30, 255}));
  constexpr PointF Stars[] = {{22, 40},  {70, 18},  {118, 64}, {190, 30}, {244, 82},  {40, 150},
                              {150, 132}, {230, 176}, {14, 250}, {96, 214}, {206, 262}, {254, 330},
                              {60, 330},  {132, 300}, {30, 420}, {178, 400}, {240, 450}, {110, 460}};
  for (const PointF star : Stars) shape.layers.push_back(Disc(star, 1.6f, {255, 255, 255, 220}, {200, 220, 255, 0}));
  return shape;
}

// A vapour trail behind a plane: bright at the tail, gone further back.
engine::ArtShape TrailShape() {
  engine::ArtShape shape{.width = 16, .height = 96, .layers = {}};
  // The trail narrows from 8 texels at the top to 2 at the bottom while its alpha falls from 150
  // to 0.
  shape.layers.push_back(Polygon({{4, 0}, {12, 0}, {9, 96}, {7, 96}}, {255, 255, 255, 150}, {255, 255, 255, 0}));
  return shape;
}

void Plane(engine::Engine& engine, engine::Transform& parent, int level, Vec2 centre, float size) {
  // The trail is made first so that the plane is drawn over its upper end. For size 150 it is 18
  // by 135 and runs from 45 to 180 below the plane's centre; the plane reaches 75 below, so they
  // overlap by 30 and show no gap.
  Picture(engine, parent, "Trail", Trail, centre + Vec2{0, size * 0.75f}, {size * 0.12f, size * 0.9f});
  Picture(engine, parent, "Plane", LevelArtName("plane_", level).c_str(), centre, {size, size});
}

}  // namespace

LoadingManager& AddLoadingScreen(engine::Engine& engine) {
  if (LoadingManager* loader = LoadingManager::InstanceAwake()) return *loader;
  engine::GameObject& root = engine::CreateObject(engine, "Loading");
  auto& loader = root.AddComponent<LoadingManager>();
  loader.SetPersistent(true);
  root.AddComponent<engine::UICanvas>().sortOrder = OverlaySortOrder;
  UILoadingOverlayParts parts;
  parts.group = &root.AddComponent<engine::CanvasGroup>();
  engine::Transform& canvas = root.transform();
  // Takes every press while it shows, so that nothing behind it is touched as it fades.
  Picture(engine, canvas, "Sky", Sky, hud_layout::Screen / 2.0f, hud_layout::Screen);
  // The game's name, the same in every language.
  Label(engine, canvas, "Title", Title, {500, 90}, Bold(64, 4), LoadingTitleGold).SetText("SQUADRON");

  // The node gives the overlay one transform for all three planes. Their centres are still screen
  // points, which is why Formation is added again for each wingman. The lead comes last and so
  // lies over the wingmen.
  engine::Transform& formation = Node(engine, canvas, "Formation", Formation).transform();
  Plane(engine, formation, LeftWingmanLevel, Formation + Vec2{-WingmanOffset.x, WingmanOffset.y}, WingmanSize);
  Plane(engine, formation, RightWingmanLevel, Formation + WingmanOffset, WingmanSize);
  Plane(engine, formation, LeadLevel, Formation, LeadSize);
  parts.formation = &formation;

  parts.information_text = &Label(engine, canvas, "Information", Information, {480, 30}, Bold(20, 2), LoadingCaption);
  Picture(engine, canvas, "Progress Groove", hud_art::BarBack, Bar, LoadingBarSize);
  // Same centre and size as the groove, and made after it, so the fill covers the groove from the
  // left as the amount grows.
  engine::Image& fill = Picture(engine, canvas, "Progress", hud_art::BarFill, Bar, LoadingBarSize);
  fill.fillMethod = engine::Fill::FromLeft;
  fill.SetFillAmount(0.0f);
  parts.progress_bar = &fill;
  parts.progress_text = &Label(engine, canvas, "Percent", Percent, {120, 30}, Bold(20, 2), LoadingCaption);
  // Added only once parts is complete, because the overlay receives it on construction.
  root.AddComponent<UILoadingOverlay>(loader, parts);
  // The group's alpha hides the whole tree at once, so no piece has to be hidden on its own.
  parts.group->SetAlpha(0.0f);
  return loader;
}

void RegisterLoadingArt(engine::ArtCache& art) {
  art.Register(Sky, SkyShape());
  art.Register(Trail, TrailShape());
}
